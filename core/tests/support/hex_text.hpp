// Bytes and UTF-16 units written as lowercase hex, the plain form in which
// tests hand texts of any content to an oracle program and show them in
// failure messages.
#pragma once

#include <string>
#include <string_view>

namespace tarven::test {

// Two lowercase hex digits for each byte of `bytes`.
inline std::string hex_of(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

// Four lowercase hex digits for each UTF-16 unit of `units`.
inline std::string utf16_hex(std::u16string_view units) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(units.size() * 4);
    for (const char16_t unit : units) {
        for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(unit >> shift) & 0xF];
    }
    return hex;
}

}  // namespace tarven::test
