/*
 * Turns host-service outcomes into the C interface's statuses and error sentences. require_service
 * checks the context first and then whether the host supplied the service. report_fs_status passes
 * TARVEN_SERVICE_OK through as TARVEN_OK; any other code it maps with status_for_service and
 * describes as "label: reason".
 */
#include "entries/service_report.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "capi/error.hpp"
#include "capi/status.hpp"

namespace tarven {
namespace {

std::string_view reason_for(int service_status) noexcept {
    switch (service_status) {
        case TARVEN_SERVICE_NOT_FOUND: return "not found";
        case TARVEN_SERVICE_NO_SPACE: return "no space left";
        case TARVEN_SERVICE_IN_USE: return "locked by another holder";
        case TARVEN_SERVICE_ACCESS_DENIED: return "access denied";
        case TARVEN_SERVICE_EXISTS: return "already exists";
        case TARVEN_SERVICE_BUFFER_TOO_SMALL: return "buffer too small";
        // Every code not listed above, including unknown ones, reads as "I/O error".
        default: return "I/O error";
    }
}

// Joins the parts into a fixed buffer: these sentences are written even
// when memory has run out.
void set_joined(tarven_error* error, int status, std::string_view first, std::string_view second,
                std::string_view third) noexcept {
    std::array<char, TARVEN_ERROR_MESSAGE_CAPACITY> text{};
    std::size_t used = 0;
    for (std::string_view part : {first, second, third}) {
        // count never exceeds the room left, so used stays within the array. Once the array is
        // full, later parts copy nothing and the sentence is cut short.
        const std::size_t count = std::min(part.size(), text.size() - used);
        std::memcpy(text.data() + used, part.data(), count);
        used += count;
    }
    set_error(error, status, std::string_view(text.data(), used));
}

}  // namespace

int require_service(const tarven_context* context, bool present, tarven_error* error,
                    std::string_view name) noexcept {
    if (context == nullptr) {
        set_error(error, TARVEN_E_INVALID_ARGUMENT, "ctx is required");
        return TARVEN_E_INVALID_ARGUMENT;
    }
    return present ? TARVEN_OK : report_missing_service(error, name);
}

int report_missing_service(tarven_error* error, std::string_view name) noexcept {
    set_joined(error, TARVEN_E_UNSUPPORTED, "the host did not provide the ", name, " service");
    return TARVEN_E_UNSUPPORTED;
}

int report_fs_status(int service_status, tarven_error* error, std::string_view label) noexcept {
    // Success leaves error untouched.
    if (service_status == TARVEN_SERVICE_OK) return TARVEN_OK;
    const int status = status_for_service(service_status);
    // For TARVEN_SERVICE_IN_USE with the label "vault put", the sentence is "vault put: locked by
    // another holder".
    set_joined(error, status, label, ": ", reason_for(service_status));
    return status;
}

}  // namespace tarven
