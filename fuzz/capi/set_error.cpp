// Any bytes given to set_error come out as well-formed UTF-8 of at most 511
// bytes, NUL-terminated, and a well-formed message without NUL is kept as a
// prefix cut on a character boundary.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "capi/error.hpp"

namespace {

// Strict UTF-8 check (no surrogates, no overlong forms, nothing above U+10FFFF).
bool well_formed(std::string_view text, bool allow_nul) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t value = 0;
        if (b < 0x80) {
            if (b == 0 && !allow_nul) return false;
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) { length = 2; value = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) { length = 3; value = b & 0x0F; }
        else if (b >= 0xF0 && b <= 0xF4) { length = 4; value = b & 0x07; }
        else return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            value = (value << 6) | (c & 0x3F);
        }
        const std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < minimum[length] || value > 0x10FFFF) return false;
        if (value >= 0xD800 && value <= 0xDFFF) return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tarven_error error;
    tarven_error_init(&error);
    tarven::set_error(&error, 6, input);
    const std::size_t length = ::strnlen(error.message, sizeof error.message);
    if (length > 511 || error.code != 6) std::abort();
    const std::string_view written(error.message, length);
    if (!well_formed(written, false)) std::abort();
    if (well_formed(input, false)) {
        if (input.substr(0, length) != written) std::abort();
        if (length < input.size() && length + 4 <= 511) std::abort();  // cut too early
    }
    return 0;
}
