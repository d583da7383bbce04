// The host's secret service on Linux: the desktop's Secret Service keyring
// through libsecret. Each value is one item of the schema "net.tarven.vault"
// with the attributes "service" and "account", in the collection "default",
// labelled "Tarven " and the service, holding the value as a vault text
// ("b64:" and Base64). The members block until the keyring answers; they may
// run on any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include <tarven/host_services.h>

namespace tarven::host {

// A complete secret-service record (struct size 40, null user).
tarven_secret_service make_linux_secret_service() noexcept;

namespace detail {

std::int32_t secret_get(void* user, const char* service, std::size_t service_length,
                        const char* account, std::size_t account_length, void* buffer,
                        std::size_t capacity, std::size_t* out_length);
std::int32_t secret_put(void* user, const char* service, std::size_t service_length,
                        const char* account, std::size_t account_length, const void* value,
                        std::size_t value_length);
std::int32_t secret_delete(void* user, const char* service, std::size_t service_length,
                           const char* account, std::size_t account_length);

}  // namespace detail
}  // namespace tarven::host
