// The one table by which every Linux service member turns a failed system
// call into a host-service status.
#pragma once

#include <cstdint>

namespace tarven::host {

// EPERM, EACCES, EROFS give access denied; ENOENT, ENOTDIR not found; EEXIST
// already exists; ENOSPC, EDQUOT no space; anything else an I/O error.
std::int32_t status_from_errno(int error_number) noexcept;

}  // namespace tarven::host
