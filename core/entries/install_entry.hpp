// What every install, folder, server and tool entry point shares: the check
// that the host's file service can carry the install engine, and the guarded
// region that turns the engine's exceptions into statuses and sentences.
#pragma once

#include <utility>

#include <tarven/tarven.h>

#include "capi/entry_point.hpp"
#include "entries/report_io_error.hpp"
#include "fs/io_error.hpp"

namespace tarven {

// TARVEN_OK when the context has a file service with the interface-0.3
// members; otherwise writes the refusal and returns its status:
// TARVEN_E_INVALID_ARGUMENT "ctx is required" for a null context,
// TARVEN_E_UNSUPPORTED when the file service or its 0.3 members are missing.
int require_install_fs(const tarven_context* context, tarven_error* error) noexcept;

// Runs `body` with the install row's clauses: LockedError 10 with its
// sentence, any other IoError by its kind, then the common tail. Clauses an
// entry point adds come first.
template <class Body, class... Clauses>
int run_install_entry(tarven_error* error, Body&& body, const Clauses&... extra) noexcept {
    return run_entry_point(error, std::forward<Body>(body), extra...,
                           on<inst::LockedError>(TARVEN_E_LOCKED), on_io_error());
}

}  // namespace tarven
