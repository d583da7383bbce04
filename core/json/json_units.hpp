// The JSON reader's view of its input: UTF-16 units (JsonCursor) or
// well-formed UTF-8 bytes (Utf8Cursor), and the few steps that differ
// between them. Both read the same documents the same way: a non-ASCII
// character is looked at as the UTF-16 units it stands for, and every
// position in a message counts UTF-16 units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/json_parse_error.hpp"
#include "json/json_reader.hpp"
#include "text/java_chars.hpp"
#include "text/utf.hpp"

namespace tarven::json_detail {

struct Utf8Cursor {
    std::uint64_t count = 0;
    const unsigned char* units = nullptr;
    std::uint64_t pos = 0;
};

template <typename Cursor>
bool at_end(const Cursor& c) {
    return c.pos >= c.count;
}

// The unit at the cursor, or for UTF-8 its byte (a non-ASCII byte never
// equals a unit the grammar looks for).
template <typename Cursor>
char16_t peek(const Cursor& c) {
    return c.units[c.pos];
}

// The code point of the well-formed UTF-8 sequence at `p`, and its length.
inline char32_t decode_at(const unsigned char* p, std::size_t& length) {
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    if (lead < 0xE0) {
        length = 2;
        return static_cast<char32_t>((lead & 0x1Fu) << 6 | (p[1] & 0x3Fu));
    }
    if (lead < 0xF0) {
        length = 3;
        return static_cast<char32_t>((lead & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu));
    }
    length = 4;
    return static_cast<char32_t>((lead & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu));
}

inline char16_t high_surrogate_of(char32_t code_point) {
    return static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10));
}

inline char16_t low_surrogate_of(char32_t code_point) {
    return static_cast<char16_t>(0xDC00 + ((code_point - 0x10000) & 0x3FF));
}

// The first UTF-16 unit of the character at the cursor.
inline char16_t first_unit(const JsonCursor& c) { return c.units[c.pos]; }

inline char16_t first_unit(const Utf8Cursor& c) {
    std::size_t length = 0;
    const char32_t code_point = decode_at(c.units + c.pos, length);
    return code_point > 0xFFFF ? high_surrogate_of(code_point) : static_cast<char16_t>(code_point);
}

// How far the character at the cursor reaches when it stands for one UTF-16
// unit; 0 when it stands for a pair.
inline std::size_t single_unit_width(const JsonCursor&) { return 1; }

inline std::size_t single_unit_width(const Utf8Cursor& c) {
    std::size_t length = 0;
    decode_at(c.units + c.pos, length);
    return length == 4 ? 0 : length;
}

// The UTF-16 position of a cursor position.
inline std::uint64_t unit_position(const JsonCursor&, std::uint64_t pos) { return pos; }

inline std::uint64_t unit_position(const Utf8Cursor& c, std::uint64_t pos) {
    std::uint64_t units = 0;
    for (std::uint64_t i = 0; i < pos && i < c.count; ++i) {
        const unsigned char byte = c.units[i];
        if ((byte & 0xC0u) != 0x80u) ++units;
        if (byte >= 0xF0u) ++units;  // a pair
    }
    return units;
}

inline std::u16string_view slice(const JsonCursor& c, std::uint64_t from, std::uint64_t to) {
    return {c.units + from, static_cast<std::size_t>(to - from)};
}

inline std::string quote_unit(char16_t unit) { return java::utf16_to_utf8(std::u16string_view(&unit, 1)); }

// Failures are built out of line so that the recursive readers keep small
// stack frames: the deepest legal document recurses over a thousand times.
[[noreturn, gnu::noinline, gnu::cold]] inline void fail_at_unit_position(const char* what, std::uint64_t position) {
    throw_json_parse_error(std::string(what) + " at " + json_position_text(position));
}

template <typename Cursor>
[[noreturn]] void fail_at(const char* what, const Cursor& c, std::uint64_t pos) {
    fail_at_unit_position(what, unit_position(c, pos));
}

[[noreturn, gnu::noinline, gnu::cold]] inline void fail_with_unit_at(const char* before, char16_t unit,
                                                                     const char* after, std::uint64_t position) {
    throw_json_parse_error(before + quote_unit(unit) + after + " at " + json_position_text(position));
}

template <typename Cursor>
[[noreturn]] void fail_with_unit(const char* before, char16_t unit, const char* after, const Cursor& c,
                                 std::uint64_t pos) {
    fail_with_unit_at(before, unit, after, unit_position(c, pos));
}

[[noreturn, gnu::noinline, gnu::cold]] inline void fail_end_of_input() {
    throw_json_parse_error("Unexpected end of input");
}

// Consumes `unit` or throws "Expected 'C' at position N".
template <typename Cursor>
void expect_unit(Cursor& c, char16_t unit) {
    if (c.pos < c.count && c.units[c.pos] == unit) {
        ++c.pos;
        return;
    }
    fail_with_unit("Expected '", unit, "'", c, c.pos);
}

// Consumes the ASCII literal or throws "Expected literal 'L' at position N".
template <typename Cursor>
void expect_literal_text(Cursor& c, const char* literal, std::size_t length) {
    bool matches = c.count - c.pos >= length;
    for (std::size_t i = 0; matches && i < length; ++i) {
        matches = c.units[c.pos + i] == static_cast<unsigned char>(literal[i]);
    }
    if (!matches) fail_at(("Expected literal '" + std::string(literal, length) + "'").c_str(), c, c.pos);
    c.pos += length;
}

template <typename Cursor>
void skip_whitespace(Cursor& c) {
    while (c.pos < c.count) {
        const char16_t u = c.units[c.pos];
        if (u == u' ' || u == u'\n' || u == u'\r' || u == u'\t') {
            ++c.pos;
        } else if (u < 0x20 && java::is_whitespace(u)) {
            ++c.pos;
        } else if (u >= 0x80) {
            // Java's whitespace above ASCII starts at U+1680; none needs a pair.
            const std::size_t width = single_unit_width(c);
            if (width == 0) return;
            const char16_t unit = first_unit(c);
            if (unit < 0x1680 || !java::is_whitespace(unit)) return;
            c.pos += width;
        } else {
            return;
        }
    }
}

// Skips whitespace and fails when nothing follows.
template <typename Cursor>
char16_t next_token(Cursor& c) {
    skip_whitespace(c);
    if (at_end(c)) fail_end_of_input();
    return peek(c);
}

// How far the decimal digit at the cursor reaches, or 0 for anything else.
template <typename Cursor>
std::size_t digit_width(const Cursor& c) {
    const char16_t u = c.units[c.pos];
    if (u >= u'0' && u <= u'9') return 1;
    if (u < 0x80) return 0;
    const std::size_t width = single_unit_width(c);
    return width != 0 && java::digit10(first_unit(c)) ? width : 0;
}

template <typename Cursor>
void skip_digits(Cursor& c) {
    while (!at_end(c)) {
        const std::size_t width = digit_width(c);
        if (width == 0) return;
        c.pos += width;
    }
}

}  // namespace tarven::json_detail
