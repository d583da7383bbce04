/*
 * Turns a keyring value into "b64:" followed by standard Base64, and turns that text back into
 * bytes. The encoder sizes a SecretBuffer exactly and writes four characters for each started
 * group of three bytes. The decoder checks the prefix and length first, then reads four characters
 * at a time, writing up to three bytes per group, and finally trims the buffer to the bytes it
 * produced. sextet gives each character its six-bit value and gives "=" a separate marker, so the
 * decoder can tell padding from data.
 */
#include "qt/host/vault_text.hpp"

#include <cstring>
#include <string_view>

namespace tarven::host::detail {
namespace {

constexpr std::string_view prefix = "b64:";
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside 0..63, so no data character can be taken for "=".
constexpr int padding = 64;
constexpr int invalid = -1;

int sextet(char c) noexcept {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    if (c == '=') return padding;
    return invalid;
}

}  // namespace

SecretBuffer encode_vault_text(const unsigned char* value, std::size_t length) {
    // Worked size: 5 bytes give (5 + 2) / 3 * 4 = 8 characters, plus the 4-byte prefix, so 12
    // bytes, with the second group ending in "=".
    SecretBuffer text(prefix.size() + (length + 2) / 3 * 4);
    unsigned char* out = text.data();
    std::memcpy(out, prefix.data(), prefix.size());
    out += prefix.size();
    for (std::size_t i = 0; i < length; i += 3) {
        const std::size_t left = length - i;
        // Bytes past the end count as zero. With left == 1 only the top two sextets carry data,
        // and both last positions become "=".
        const unsigned group = (unsigned{value[i]} << 16) |
                               (left > 1 ? unsigned{value[i + 1]} << 8 : 0u) |
                               (left > 2 ? unsigned{value[i + 2]} : 0u);
        *out++ = static_cast<unsigned char>(alphabet[(group >> 18) & 63]);
        *out++ = static_cast<unsigned char>(alphabet[(group >> 12) & 63]);
        *out++ = static_cast<unsigned char>(left > 1 ? alphabet[(group >> 6) & 63] : '=');
        *out++ = static_cast<unsigned char>(left > 2 ? alphabet[group & 63] : '=');
    }
    return text;
}

std::optional<SecretBuffer> decode_vault_text(const char* text, std::size_t length) {
    // The prefix is itself 4 bytes, so checking the whole length also makes the body a multiple of
    // 4. "b64:" alone passes and decodes to an empty value.
    if (length < prefix.size() || std::string_view(text, prefix.size()) != prefix ||
        length % 4 != 0) {
        return std::nullopt;
    }
    const char* body = text + prefix.size();
    const std::size_t body_length = length - prefix.size();
    // An upper bound. Each "=" removes one byte, and the surplus is trimmed at the end.
    SecretBuffer value(body_length / 4 * 3);
    std::size_t produced = 0;
    for (std::size_t i = 0; i < body_length; i += 4) {
        const bool last_group = i + 4 == body_length;
        int s[4];
        for (int k = 0; k < 4; ++k) s[k] = sextet(body[i + static_cast<std::size_t>(k)]);
        for (int k = 0; k < 4; ++k) {
            if (s[k] == invalid) return std::nullopt;
        }
        // Padding belongs only to the end: "xx==" or "xxx=" in the last group.
        const bool pad2 = s[2] == padding;
        const bool pad3 = s[3] == padding;
        // This refuses "=" in the first two places, "xx=y" (a third place padded but not the
        // fourth), and any padding before the last group.
        if (s[0] == padding || s[1] == padding || (pad2 && !pad3) ||
            ((pad2 || pad3) && !last_group)) {
            return std::nullopt;
        }
        // A padded position counts as zero, so it adds no bits to the bytes taken from the group.
        const unsigned group = (unsigned(s[0]) << 18) | (unsigned(s[1]) << 12) |
                               (pad2 ? 0u : unsigned(s[2]) << 6) | (pad3 ? 0u : unsigned(s[3]));
        // "xx==" yields one byte, "xxx=" yields two, and a full group yields three.
        value.data()[produced++] = static_cast<unsigned char>(group >> 16);
        if (!pad2) value.data()[produced++] = static_cast<unsigned char>(group >> 8);
        if (!pad3) value.data()[produced++] = static_cast<unsigned char>(group);
    }
    value.shrink_to(produced);
    return value;
}

}  // namespace tarven::host::detail
