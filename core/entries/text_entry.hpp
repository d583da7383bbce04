// The guarded region of the entry points that only convert text (launcher
// configuration, languages and messages, release notes and catalogue): a
// refused argument is status 1, a malformed release-notes document 14, a
// file error goes by its kind, and the common
// tail of run_entry_point covers the rest.
#pragma once

#include <stdexcept>
#include <utility>

#include <tarven/tarven.h>

#include "capi/entry_point.hpp"
#include "entries/report_io_error.hpp"
#include "changelog/changelog_error.hpp"

namespace tarven {

template <class Body>
int run_text_entry(tarven_error* error, Body&& body) noexcept {
    return run_entry_point(error, std::forward<Body>(body),
                           on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT),
                           on<changelog::ChangelogError>(TARVEN_E_PARSE), on_io_error());
}

}  // namespace tarven
