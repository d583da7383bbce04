/*
 * Turns host-service statuses into C statuses: OK and buffer too small are handled directly, and
 * every other status goes through status_for_io_kind, whose default turns any unlisted value into
 * TARVEN_E_IO.
 */
#include "capi/status.hpp"

#include <tarven/tarven.h>

namespace tarven {

int status_for_io_kind(int kind) noexcept {
    switch (kind) {
        case TARVEN_SERVICE_NOT_FOUND: return TARVEN_E_NOT_FOUND;
        case TARVEN_SERVICE_NO_SPACE: return TARVEN_E_NO_SPACE;
        case TARVEN_SERVICE_IN_USE: return TARVEN_E_LOCKED;
        default: return TARVEN_E_IO;
    }
}

int status_for_service(int service_status) noexcept {
    switch (service_status) {
        case TARVEN_SERVICE_OK: return TARVEN_OK;
        case TARVEN_SERVICE_BUFFER_TOO_SMALL: return TARVEN_E_BUFFER_TOO_SMALL;
        default: return status_for_io_kind(service_status);
    }
}

}  // namespace tarven
