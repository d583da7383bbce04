/*
 * Percent-encodes bytes in form style. ASCII letters, digits and -._* are copied as they are, a
 * space becomes '+', and every other byte becomes %XX in uppercase hex. The one exception is a
 * three-byte sequence that starts with 0xED and has a second byte of at least 0xA0, which becomes
 * a single %3F.
 */
#include "agent/agent_request.hpp"

namespace tarven {
namespace {

bool is_kept(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '*';
}

}  // namespace

std::string percent_encode(std::string_view bytes) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::string encoded;
    // Each input byte yields at most three output bytes, so this one reservation covers the worst
    // case.
    encoded.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (is_kept(byte)) {
            encoded += static_cast<char>(byte);
        } else if (byte == ' ') {
            encoded += '+';
        } else if (byte == 0xED && i + 2 < bytes.size() &&
                   static_cast<unsigned char>(bytes[i + 1]) >= 0xA0) {
            // A lone UTF-16 surrogate: the encoder replaces it with '?'.
            encoded += "%3F";
            // Skips the two bytes after the 0xED lead; the loop's ++i then moves past the
            // sequence. Example: ED A0 80 becomes %3F. When fewer than two bytes follow, the 0xED
            // is written as %ED instead.
            i += 2;
        } else {
            encoded += '%';
            // High nibble first, then low: 0xC3 becomes %C3.
            encoded += hex_digits[byte >> 4];
            encoded += hex_digits[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace tarven
