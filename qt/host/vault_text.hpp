// The form in which the keyring holds a value: "b64:" followed by the
// standard Base64 text (RFC 4648, "=" filling the last group) of its bytes.
#pragma once

#include <cstddef>
#include <optional>

#include "qt/host/secret_buffer.hpp"

namespace tarven::host::detail {

// "b64:" and the Base64 text of the value; an empty value gives "b64:".
SecretBuffer encode_vault_text(const unsigned char* value, std::size_t length);

// The value behind a vault text, or nothing when the text is not in that
// form: shorter than 4 bytes, without the prefix, a length that is not a
// multiple of 4, a character outside the alphabet, or "=" anywhere but at
// the very end ("x=" or "==" closing the last group).
std::optional<SecretBuffer> decode_vault_text(const char* text, std::size_t length);

}  // namespace tarven::host::detail
