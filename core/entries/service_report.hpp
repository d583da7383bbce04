// The checks and sentences that stand between the C interface and the host's
// own services.
#pragma once

#include <string_view>

#include <tarven/tarven.h>

namespace tarven {

// TARVEN_OK when the call may go on. Otherwise the status to return, with
// its sentence written: TARVEN_E_INVALID_ARGUMENT "ctx is required" for a
// null context, TARVEN_E_UNSUPPORTED "the host did not provide the <name>
// service" when `present` is false.
int require_service(const tarven_context* context, bool present, tarven_error* error,
                    std::string_view name) noexcept;

// TARVEN_E_UNSUPPORTED with the missing-service sentence, for a member that
// the host left null.
int report_missing_service(tarven_error* error, std::string_view name) noexcept;

// The C status for a host-service status; unless it is 0, writes the label
// followed by the reason ("vault get: not found").
int report_fs_status(int service_status, tarven_error* error, std::string_view label) noexcept;

}  // namespace tarven
