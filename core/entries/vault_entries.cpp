// The secret-vault entry points over the host's keyring.
#include <tarven/tarven.h>

#include "capi/context.hpp"
#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "entries/service_report.hpp"

namespace {

// Fills the missing-service sentence: "the host did not provide the secret vault service".
constexpr std::string_view vault_name = "secret vault";

// A service or account name: 1 to 1024 bytes behind a pointer.
bool name_ok(const char* text, std::uint64_t length) {
    return tarven::text_present(text, length) && length <= TARVEN_VAULT_NAME_MAX;
}

// The vault's record, or null after the refusal has been written.
const tarven_secret_service* vault_of(const tarven_context* ctx, tarven_error* error, int& status) {
    // A null context is refused as an invalid argument, and a context without a secret service as
    // unsupported.
    status = tarven::require_service(ctx, tarven::secret_service(ctx) != nullptr, error, vault_name);
    return status == TARVEN_OK ? tarven::secret_service(ctx) : nullptr;
}

// Adds no exception handlers of its own, so the vault entries rely only on run_entry_point's
// common handling.
template <class Body>
int run_vault_entry(tarven_error* error, Body&& body) noexcept {
    return tarven::run_entry_point(error, std::forward<Body>(body));
}

}  // namespace

extern "C" {

// Checks run in a fixed order: the vault record, then the arguments, then the host's get member.
// An argument refusal is therefore reported before a missing get.
TARVEN_API int tarven_vault_get(tarven_context* ctx, const char* service, uint64_t service_length,
                                const char* account, uint64_t account_length, void* buffer,
                                uint64_t capacity, uint64_t* out_length, tarven_error* error) {
    return run_vault_entry(error, [&] {
        int status = TARVEN_OK;
        const tarven_secret_service* vault = vault_of(ctx, error, status);
        if (vault == nullptr) return status;
        // buffer may be null only when capacity is 0, and names outside name_ok's range are
        // refused before the host sees them.
        if (!name_ok(service, service_length) || !name_ok(account, account_length) ||
            out_length == nullptr || !tarven::text_given(buffer, capacity)) {
            return tarven::refuse_argument(
                error,
                "service, account and out_length are required; buffer needs a pointer unless capacity is 0");
        }
        // Each member of the service record can be null on its own, so get is tested even though
        // the record exists.
        if (vault->get == nullptr) return tarven::report_missing_service(error, vault_name);
        *out_length = 0;
        // Starts at 0, so the caller reads 0 if the host leaves it untouched.
        std::size_t length = 0;
        const int host_status = vault->get(vault->user, service, service_length, account, account_length,
                                           buffer, capacity, &length);
        *out_length = length;
        // The host's length has already been copied out, whatever host_status is. With
        // TARVEN_SERVICE_BUFFER_TOO_SMALL the caller gets both that length and "vault get: buffer
        // too small".
        return tarven::report_fs_status(host_status, error, "vault get");
    });
}

TARVEN_API int tarven_vault_put(tarven_context* ctx, const char* service, uint64_t service_length,
                                const char* account, uint64_t account_length, const void* value,
                                uint64_t value_length, tarven_error* error) {
    return run_vault_entry(error, [&] {
        int status = TARVEN_OK;
        const tarven_secret_service* vault = vault_of(ctx, error, status);
        if (vault == nullptr) return status;
        if (!name_ok(service, service_length) || !name_ok(account, account_length) ||
            !tarven::text_given(value, value_length)) {
            return tarven::refuse_argument(
                error, "service and account are required; value needs a pointer unless its length is 0");
        }
        // The size limit is tested only after the names and the value pointer have passed.
        if (value_length > TARVEN_VAULT_VALUE_MAX) {
            return tarven::refuse_argument(error, "a vault value may hold at most 2048 bytes");
        }
        if (vault->put == nullptr) return tarven::report_missing_service(error, vault_name);
        // Gives a non-null pointer for an empty value, so the host never receives null for value
        // even when value_length is 0.
        static constexpr char empty[1] = {};
        const int host_status = vault->put(vault->user, service, service_length, account, account_length,
                                           value != nullptr ? value : empty, value_length);
        return tarven::report_fs_status(host_status, error, "vault put");
    });
}

TARVEN_API int tarven_vault_delete(tarven_context* ctx, const char* service, uint64_t service_length,
                                   const char* account, uint64_t account_length, tarven_error* error) {
    return run_vault_entry(error, [&] {
        int status = TARVEN_OK;
        const tarven_secret_service* vault = vault_of(ctx, error, status);
        if (vault == nullptr) return status;
        if (!name_ok(service, service_length) || !name_ok(account, account_length)) {
            return tarven::refuse_argument(error, "service and account are required");
        }
        if (vault->delete_ == nullptr) return tarven::report_missing_service(error, vault_name);
        // delete_ takes no buffer; its outcome is mapped as for get and put, under the label
        // "vault delete".
        const int host_status = vault->delete_(vault->user, service, service_length, account, account_length);
        return tarven::report_fs_status(host_status, error, "vault delete");
    });
}

}  // extern "C"
