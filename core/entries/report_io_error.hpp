// Reporting the file layer's errors through the C interface.
#pragma once

#include <tarven/tarven.h>

#include "capi/entry_point.hpp"
#include "capi/status.hpp"
#include "fs/io_error.hpp"

namespace tarven {

// Writes the error's own sentence with the status of its kind (1 not found,
// 2 no space, 3 locked, anything else input/output) and returns that status.
inline int report_io_error(const inst::IoError& caught, tarven_error* error) noexcept {
    const int status = status_for_io_kind(caught.kind());
    set_error(error, status, caught.what());
    return status;
}

// The clause of `run_entry_point` that reports any IoError by its kind.
inline auto on_io_error() { return on<inst::IoError>(&report_io_error); }

}  // namespace tarven
