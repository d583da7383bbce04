/*
 * Encodes bytes as lower-case hexadecimal, two digits per byte.
 */
#include "hash/hex.hpp"

namespace tarven {

std::string to_hex(const void* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    const auto* in = static_cast<const std::uint8_t*>(bytes);
    std::string text(count * 2, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        // High half first, so 0xA5 gives "a5"; the text is always twice count long.
        text[2 * i] = digits[in[i] >> 4];
        text[2 * i + 1] = digits[in[i] & 0x0F];
    }
    return text;
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
    return to_hex(bytes.data(), bytes.size());
}

}  // namespace tarven
