/*
 * Checks, before any install-engine work, that a context exists and that its file service carries
 * the 0.3 members. The null context is tested first, so fs_service never sees null.
 */
#include "entries/install_entry.hpp"

#include "capi/context.hpp"
#include "capi/error.hpp"

namespace tarven {

int require_install_fs(const tarven_context* context, tarven_error* error) noexcept {
    if (context == nullptr) {
        set_error(error, TARVEN_E_INVALID_ARGUMENT, "ctx is required");
        return TARVEN_E_INVALID_ARGUMENT;
    }
    if (fs_service(context) != nullptr && has_fs_0_3(context)) return TARVEN_OK;
    set_error(error, TARVEN_E_UNSUPPORTED,
              "the host's file service does not provide the 0.3 members the install engine needs");
    return TARVEN_E_UNSUPPORTED;
}

}  // namespace tarven
