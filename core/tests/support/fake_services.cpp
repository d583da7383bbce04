/*
 * Builds the C service records for the repeating random source and the in-memory keyring. Each
 * record carries the object as its user pointer. Its members are captureless lambdas, converted to
 * plain function pointers, that cast that pointer back, so the object must outlive the record.
 */
#include "support/fake_services.hpp"

#include <cstring>

namespace tarven::test {
namespace {

// Null data reads as empty whatever length comes with it, so a missing service or account name
// becomes the empty-string key.
std::string text_of(const char* data, std::size_t length) {
    return std::string(data == nullptr ? "" : data, data == nullptr ? 0 : length);
}

}  // namespace

tarven_crypto_service DeterministicRandom::record() {
    const auto fill = [](void* user, void* buffer, std::size_t count) -> std::int32_t {
        auto* random = static_cast<DeterministicRandom*>(user);
        // calls counts every request, failed ones included, because it is raised before the fail
        // check.
        ++random->calls;
        if (random->fail) return TARVEN_SERVICE_IO_ERROR;
        auto* bytes = static_cast<std::uint8_t*>(buffer);
        // Bytes count up from next_byte and wrap at 256 through uint8_t arithmetic, continuing
        // across calls. Asking for 3 bytes twice, starting from 254, gives 254, 255, 0 and then 1,
        // 2, 3.
        for (std::size_t i = 0; i < count; ++i) bytes[i] = random->next_byte++;
        return TARVEN_SERVICE_OK;
    };
    return {TARVEN_CRYPTO_SERVICE_SIZE, this, fill};
}

tarven_secret_service MemorySecrets::record() {
    const auto get = [](void* user, const char* service, std::size_t service_length,
                        const char* account, std::size_t account_length, void* buffer,
                        std::size_t capacity, std::size_t* out_length) -> std::int32_t {
        auto* secrets = static_cast<MemorySecrets*>(user);
        if (secrets->fail) return TARVEN_SERVICE_IO_ERROR;
        const auto found = secrets->values.find(
            {text_of(service, service_length), text_of(account, account_length)});
        if (found == secrets->values.end()) return TARVEN_SERVICE_NOT_FOUND;
        *out_length = found->second.size();
        if (capacity < found->second.size()) return TARVEN_SERVICE_BUFFER_TOO_SMALL;
        // For an empty value the buffer is never touched, so a null buffer with zero capacity is
        // not written to.
        if (!found->second.empty()) std::memcpy(buffer, found->second.data(), found->second.size());
        return TARVEN_SERVICE_OK;
    };
    const auto put = [](void* user, const char* service, std::size_t service_length,
                        const char* account, std::size_t account_length, const void* value,
                        std::size_t value_length) -> std::int32_t {
        auto* secrets = static_cast<MemorySecrets*>(user);
        if (secrets->fail) return TARVEN_SERVICE_IO_ERROR;
        // Putting a pair that already exists replaces its value.
        secrets->values[{text_of(service, service_length), text_of(account, account_length)}] =
            text_of(static_cast<const char*>(value), value_length);
        return TARVEN_SERVICE_OK;
    };
    const auto remove = [](void* user, const char* service, std::size_t service_length,
                           const char* account, std::size_t account_length) -> std::int32_t {
        auto* secrets = static_cast<MemorySecrets*>(user);
        if (secrets->fail) return TARVEN_SERVICE_IO_ERROR;
        const bool erased = secrets->values.erase({text_of(service, service_length),
                                                   text_of(account, account_length)}) > 0;
        return erased ? TARVEN_SERVICE_OK : TARVEN_SERVICE_NOT_FOUND;
    };
    return {TARVEN_SECRET_SERVICE_SIZE, this, get, put, remove};
}

}  // namespace tarven::test
