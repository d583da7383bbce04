/*
 * Stores, looks up and deletes byte values in the desktop keyring through libsecret's synchronous
 * password calls. Each member first turns the service and account into an ItemKey of
 * NUL-terminated strings, then finds items of the single schema from vault_schema by those two
 * attributes. Values travel as vault text: secret_put encodes the bytes before storing, secret_get
 * decodes what it finds, and both hold these texts in SecretBuffer objects. Any GError is freed
 * unread and becomes TARVEN_SERVICE_IO_ERROR.
 */
#include "qt/host/linux_secret_service.hpp"

#include <cstring>
#include <string>

#include "qt/host/member_support.hpp"
#include "qt/host/secret_buffer.hpp"
#include "qt/host/vault_schema.hpp"
#include "qt/host/vault_text.hpp"

namespace tarven::host {
namespace detail {
namespace {

// Attribute values handed to libsecret must be NUL-terminated, and a value
// with a NUL inside would silently name another item.
struct ItemKey {
    std::string service;
    std::string account;
};

std::optional<ItemKey> item_key(const char* service, std::size_t service_length,
                                const char* account, std::size_t account_length) {
    // If either text cannot be made by path_text, the whole key fails, and each member reports
    // TARVEN_SERVICE_IO_ERROR without asking the keyring.
    auto service_text = path_text(service, service_length);
    auto account_text = path_text(account, account_length);
    if (!service_text || !account_text) return std::nullopt;
    return ItemKey{std::move(*service_text), std::move(*account_text)};
}

// libsecret reports every keyring failure as a GError; its text is dropped
// so that nothing about the keyring's content reaches a log.
bool take_error(GError* error) noexcept {
    // Returns whether a failure was reported, having freed it, so callers can branch and release
    // in one call.
    if (error == nullptr) return false;
    g_error_free(error);
    return true;
}

// libsecret's own copy of a looked-up text, released (and wiped) by
// secret_password_free.
struct LibsecretText {
    gchar* text = nullptr;
    // Runs on every return from secret_get, including early failures and thrown exceptions.
    ~LibsecretText() { secret_password_free(text); }
};

}  // namespace

const SecretSchema* vault_schema() noexcept {
    // A function-local static is initialized once, even when several threads arrive first at once,
    // so every call shares one schema object.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "net.tarven.vault";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        // The entry with a null name ends the attribute list for libsecret.
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

std::int32_t secret_get(void*, const char* service, std::size_t service_length,
                        const char* account, std::size_t account_length, void* buffer,
                        std::size_t capacity, std::size_t* out_length) {
    return without_exceptions([&]() -> std::int32_t {
        const auto key = item_key(service, service_length, account, account_length);
        if (!key) return TARVEN_SERVICE_IO_ERROR;
        GError* error = nullptr;
        LibsecretText found;
        found.text = secret_password_lookup_sync(vault_schema(), nullptr, &error, "service",
                                                 key->service.c_str(), "account",
                                                 key->account.c_str(), nullptr);
        if (take_error(error)) return TARVEN_SERVICE_IO_ERROR;
        // No error but no text means no item matches the two attributes.
        if (found.text == nullptr) return TARVEN_SERVICE_NOT_FOUND;

        const std::size_t text_length = std::strlen(found.text);
        // The looked-up text is copied into a SecretBuffer before decoding, so the copy handed to
        // decode_vault_text is held only in that buffer.
        SecretBuffer text(text_length);
        std::memcpy(text.data(), found.text, text_length);
        const auto value =
            decode_vault_text(reinterpret_cast<const char*>(text.data()), text.size());
        if (!value) return TARVEN_SERVICE_IO_ERROR;
        *out_length = value->size();
        if (capacity < value->size()) return TARVEN_SERVICE_BUFFER_TOO_SMALL;
        // An empty value copies nothing, so a null buffer with zero capacity is accepted.
        if (value->size() > 0) std::memcpy(buffer, value->data(), value->size());
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t secret_put(void*, const char* service, std::size_t service_length,
                        const char* account, std::size_t account_length, const void* value,
                        std::size_t value_length) {
    return without_exceptions([&]() -> std::int32_t {
        const auto key = item_key(service, service_length, account, account_length);
        if (!key) return TARVEN_SERVICE_IO_ERROR;
        const SecretBuffer encoded =
            encode_vault_text(static_cast<const unsigned char*>(value), value_length);
        // One extra byte for the terminating NUL, since libsecret takes the stored text as a C
        // string.
        SecretBuffer text(encoded.size() + 1);
        std::memcpy(text.data(), encoded.data(), encoded.size());
        text.data()[encoded.size()] = '\0';
        const std::string label = "Tarven " + key->service;
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(
            vault_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
            reinterpret_cast<const gchar*>(text.data()), nullptr, &error, "service",
            key->service.c_str(), "account", key->account.c_str(), nullptr);
        // Either a GError or a false return counts as failure.
        if (take_error(error) || !stored) return TARVEN_SERVICE_IO_ERROR;
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t secret_delete(void*, const char* service, std::size_t service_length,
                           const char* account, std::size_t account_length) {
    return without_exceptions([&]() -> std::int32_t {
        const auto key = item_key(service, service_length, account, account_length);
        if (!key) return TARVEN_SERVICE_IO_ERROR;
        GError* error = nullptr;
        const gboolean removed =
            secret_password_clear_sync(vault_schema(), nullptr, &error, "service",
                                       key->service.c_str(), "account", key->account.c_str(),
                                       nullptr);
        if (take_error(error)) return TARVEN_SERVICE_IO_ERROR;
        // A false result without an error means no item matched, reported as
        // TARVEN_SERVICE_NOT_FOUND.
        return removed ? TARVEN_SERVICE_OK : TARVEN_SERVICE_NOT_FOUND;
    });
}

}  // namespace detail

tarven_secret_service make_linux_secret_service() noexcept {
    return tarven_secret_service{TARVEN_SECRET_SERVICE_SIZE, nullptr, detail::secret_get,
                                 detail::secret_put, detail::secret_delete};
}

}  // namespace tarven::host
