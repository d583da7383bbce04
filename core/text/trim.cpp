/*
 * Trims, strips and blank-tests UTF-8 text, and folds ASCII case. trim works on raw bytes. strip
 * and is_blank decode with the lenient decoder and walk code points with the pair-aware helpers
 * below, testing each one with is_whitespace. strip then re-encodes only the span it kept. The
 * case helpers touch bytes 'A'..'Z' only, so multibyte sequences pass through unchanged.
 */
#include "text/trim.hpp"

#include <cstddef>

#include "text/java_chars.hpp"
#include "text/utf.hpp"

namespace tarven::java {
namespace {

constexpr bool is_high(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool is_low(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Width in units of the code point that starts at `i` (a pair counts once).
std::size_t width_at(std::u16string_view units, std::size_t i) {
    // The caller must keep i below the size. A high surrogate that is last, or not followed by a
    // low one, counts as width 1, so a lone surrogate is stepped over as a code point of its own.
    return is_high(units[i]) && i + 1 < units.size() && is_low(units[i + 1]) ? 2 : 1;
}

char32_t code_point_at(std::u16string_view units, std::size_t i) {
    if (width_at(units, i) == 2) {
        // For example, units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(units[i]) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
    }
    return units[i];
}

// Width in units of the code point that ends just before `end`.
std::size_t width_before(std::u16string_view units, std::size_t begin, std::size_t end) {
    // Because the pair test needs two units at or after begin, the backward scan never steps below
    // begin.
    return end - begin >= 2 && is_low(units[end - 1]) && is_high(units[end - 2]) ? 2 : 1;
}

// Adding 32 maps 'A' (0x41) to 'a' (0x61).
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string strip(std::string_view text) {
    const std::u16string units = utf8_to_utf16(text);
    const std::u16string_view view = units;
    std::size_t begin = 0;
    std::size_t end = view.size();
    while (begin < end && is_whitespace(code_point_at(view, begin))) begin += width_at(view, begin);
    // The scan steps back over a whole pair at a time, so end stays on a code point boundary and
    // the final substr never splits a pair.
    while (end > begin) {
        const std::size_t width = width_before(view, begin, end);
        if (!is_whitespace(code_point_at(view, end - width))) break;
        end -= width;
    }
    return utf16_to_utf8(view.substr(begin, end - begin));
}

bool is_blank(std::string_view text) {
    const std::u16string units = utf8_to_utf16(text);
    // Empty text gives true because the loop never runs.
    for (std::size_t i = 0; i < units.size(); i += width_at(units, i)) {
        if (!is_whitespace(code_point_at(units, i))) return false;
    }
    return true;
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
    // Lowering never changes the length, so different sizes settle the answer before any byte is
    // compared.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace tarven::java
