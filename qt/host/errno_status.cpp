/*
 * Turns the errno of a failed system call into one of the host-service status codes, grouping
 * related errors; every errno not listed falls to the I/O error status.
 */
#include "qt/host/errno_status.hpp"

#include <cerrno>

#include <tarven/host_services.h>

namespace tarven::host {

std::int32_t status_from_errno(int error_number) noexcept {
    switch (error_number) {
        case EPERM:
        case EACCES:
        case EROFS: return TARVEN_SERVICE_ACCESS_DENIED;
        case ENOENT:
        case ENOTDIR: return TARVEN_SERVICE_NOT_FOUND;
        case EEXIST: return TARVEN_SERVICE_EXISTS;
        case ENOSPC:
        case EDQUOT: return TARVEN_SERVICE_NO_SPACE;
        default: return TARVEN_SERVICE_IO_ERROR;
    }
}

}  // namespace tarven::host
