#include "json/json_string_reader.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarven::json_detail {
namespace {

// The four units after a \u and the cursor position after them; false when
// fewer are left.
bool four_units_at(const JsonCursor& c, char16_t (&four)[4], std::uint64_t& end) {
    if (c.count - c.pos < 4) return false;
    for (std::size_t i = 0; i < 4; ++i) four[i] = c.units[c.pos + i];
    end = c.pos + 4;
    return true;
}

bool four_units_at(const Utf8Cursor& c, char16_t (&four)[4], std::uint64_t& end) {
    std::size_t n = 0;
    std::uint64_t p = c.pos;
    while (n < 4 && p < c.count) {
        std::size_t length = 0;
        const char32_t code_point = decode_at(c.units + p, length);
        p += length;
        if (code_point <= 0xFFFF) {
            four[n++] = static_cast<char16_t>(code_point);
        } else {
            four[n++] = high_surrogate_of(code_point);
            if (n < 4) four[n++] = low_surrogate_of(code_point);
        }
    }
    // A pair cut by the fourth unit is no hex digit: the read fails there.
    end = p;
    return n == 4;
}

// The unit of a \u escape whose four units start at the cursor; Java's
// Integer.parseInt(text, 16) rules, a sign included.
template <typename Cursor>
char16_t read_unit_escape(Cursor& c) {
    char16_t four[4];
    std::uint64_t end = 0;
    if (!four_units_at(c, four, end)) throw_json_parse_error("Truncated unicode escape");
    std::size_t i = 0;
    bool negative = false;
    if (four[0] == u'+' || four[0] == u'-') {
        negative = four[0] == u'-';
        i = 1;
    }
    std::int32_t value = 0;
    for (; i < 4; ++i) {
        const int digit = java::digit16(four[i]);
        if (digit < 0) {
            throw JsonParseError("Invalid unicode escape at " + json_position_text(unit_position(c, c.pos)),
                                 "For input string: \"" + java::utf16_to_utf8(std::u16string_view(four, 4)) +
                                     "\" under radix 16");
        }
        value = value * 16 + digit;
    }
    c.pos = end;
    if (negative) value = -value;
    return static_cast<char16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

char16_t escaped_unit(char16_t u) {
    switch (u) {
        case u'"': return u'"';
        case u'\\': return u'\\';
        case u'/': return u'/';
        case u'b': return 0x08;
        case u'f': return 0x0C;
        case u'n': return 0x0A;
        case u'r': return 0x0D;
        case u't': return 0x09;
        default: return 0;
    }
}

// Writes UTF-8 into a buffer that is only ever grown, so that one buffer
// serves every string of a document; the text is its first length() bytes.
// The bytes are those of converting the whole string's units at once: a high
// surrogate followed by a low one, raw or escaped, joins into one four-byte
// sequence, and a lone one takes three bytes.
class Utf8Writer {
public:
    explicit Utf8Writer(std::string& buffer) : buffer_(buffer) {}

    std::size_t length() const { return length_; }

    // Room for `units` more units (three bytes each at most).
    void make_room(std::size_t units) {
        const std::size_t needed = length_ + 3 * units;
        if (buffer_.size() < needed) buffer_.resize(std::max<std::size_t>(needed, 2 * buffer_.size()));
    }

    char* end() { return buffer_.data() + length_; }

    // Bytes that are already UTF-8 and hold no surrogate.
    void write_bytes(const unsigned char* bytes, std::size_t n) {
        if (n == 0) return;
        make_room(n);
        std::memcpy(buffer_.data() + length_, bytes, n);
        length_ += n;
        after_high_ = false;
    }

    // Keeps `n` ASCII bytes written at end().
    void wrote_ascii(std::size_t n) {
        length_ += n;
        if (n != 0) after_high_ = false;
    }

    void write_unit(char16_t u) {
        auto* w = reinterpret_cast<unsigned char*>(buffer_.data() + length_);
        if (after_high_ && u >= 0xDC00 && u <= 0xDFFF) {
            const std::uint32_t c = 0x10000u + ((high_ - 0xD800u) << 10) + (u - 0xDC00u);
            w -= 3;  // the lone form written for the high surrogate
            w[0] = static_cast<unsigned char>(0xF0u | c >> 18);
            w[1] = static_cast<unsigned char>(0x80u | (c >> 12 & 0x3Fu));
            w[2] = static_cast<unsigned char>(0x80u | (c >> 6 & 0x3Fu));
            w[3] = static_cast<unsigned char>(0x80u | (c & 0x3Fu));
            length_ += 1;
            after_high_ = false;
            return;
        }
        after_high_ = false;
        if (u < 0x80) {
            w[0] = static_cast<unsigned char>(u);
            length_ += 1;
        } else if (u < 0x800) {
            w[0] = static_cast<unsigned char>(0xC0u | u >> 6);
            w[1] = static_cast<unsigned char>(0x80u | (u & 0x3Fu));
            length_ += 2;
        } else {
            w[0] = static_cast<unsigned char>(0xE0u | u >> 12);
            w[1] = static_cast<unsigned char>(0x80u | (u >> 6 & 0x3Fu));
            w[2] = static_cast<unsigned char>(0x80u | (u & 0x3Fu));
            length_ += 3;
            if (u >= 0xD800 && u <= 0xDBFF) {
                after_high_ = true;
                high_ = u;
            }
        }
    }

private:
    std::string& buffer_;
    std::size_t length_ = 0;
    bool after_high_ = false;
    std::uint32_t high_ = 0;
};

// The number of leading units at `units` (at most eight, all of them there)
// that are ASCII and neither '"' nor '\\'; their bytes are stored at `out`,
// which has room for eight.
std::size_t copy_plain_ascii(const char16_t* units, char* out) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(block, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                          _mm_setzero_si128());
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(block, _mm_set1_epi16(u'"')),
                                         _mm_cmpeq_epi16(block, _mm_set1_epi16(u'\\')));
    const auto plain = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(special, ascii)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(block, block));
    return plain == 0xFFFFu ? 8 : static_cast<std::size_t>(std::countr_one(plain)) / 2;
#else
    std::size_t n = 0;
    while (n < 8 && units[n] < 0x80 && units[n] != u'"' && units[n] != u'\\') {
        out[n] = static_cast<char>(units[n]);
        ++n;
    }
    return n;
#endif
}

// Reads the escape after a backslash (the cursor just past it) and writes the
// unit it stands for.
template <typename Cursor>
void write_escape(Cursor& cursor, Utf8Writer& writer) {
    if (at_end(cursor)) throw_json_parse_error("Unterminated escape sequence");
    const char16_t kind = first_unit(cursor);
    ++cursor.pos;
    writer.make_room(1);
    if (kind == u'u') {
        writer.write_unit(read_unit_escape(cursor));
        return;
    }
    const char16_t unit = escaped_unit(kind);
    if (unit == 0) throw_json_parse_error("Invalid escape character '\\" + quote_unit(kind) + "'");
    writer.write_unit(unit);
}

}  // namespace

std::size_t read_string(JsonCursor& cursor, std::string& buffer) {
    expect_unit(cursor, u'"');
    Utf8Writer writer(buffer);
    const char16_t* const units = cursor.units;
    const std::uint64_t count = cursor.count;
    std::uint64_t p = cursor.pos;
    while (true) {
        // Plain ASCII goes over eight units at a time.
        while (count - p >= 8) {
            writer.make_room(8);
            const std::size_t plain = copy_plain_ascii(units + p, writer.end());
            writer.wrote_ascii(plain);
            p += plain;
            if (plain < 8) break;
        }
        if (p >= count) {
            cursor.pos = p;
            throw_json_parse_error("Unterminated string");
        }
        const char16_t u = units[p];
        if (u == u'"') {
            cursor.pos = p + 1;
            return writer.length();
        }
        writer.make_room(1);
        if (u != u'\\') {
            writer.write_unit(u);
            ++p;
            continue;
        }
        cursor.pos = p + 1;  // after the backslash
        write_escape(cursor, writer);
        p = cursor.pos;
    }
}

namespace {

// How many leading bytes at `bytes` (at most sixteen, all of them there) are
// neither '"' nor '\\'.
std::size_t plain_byte_run(const unsigned char* bytes) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')),
                                         _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
    return mask == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(mask));
#else
    std::size_t n = 0;
    while (n < 16 && bytes[n] != '"' && bytes[n] != '\\') ++n;
    return n;
#endif
}

}  // namespace

// Well-formed UTF-8 holds no surrogate, so its bytes go over as they are;
// only escapes are encoded.
std::size_t read_string(Utf8Cursor& cursor, std::string& buffer) {
    expect_unit(cursor, u'"');
    Utf8Writer writer(buffer);
    const unsigned char* const bytes = cursor.units;
    const std::uint64_t count = cursor.count;
    std::uint64_t p = cursor.pos;
    while (true) {
        const std::uint64_t run_begin = p;
        while (count - p >= 16) {
            const std::size_t plain = plain_byte_run(bytes + p);
            p += plain;
            if (plain < 16) break;
        }
        while (p < count && bytes[p] != '"' && bytes[p] != '\\') ++p;
        writer.write_bytes(bytes + run_begin, static_cast<std::size_t>(p - run_begin));
        if (p >= count) {
            cursor.pos = p;
            throw_json_parse_error("Unterminated string");
        }
        if (bytes[p] == '"') {
            cursor.pos = p + 1;
            return writer.length();
        }
        cursor.pos = p + 1;  // after the backslash
        write_escape(cursor, writer);
        p = cursor.pos;
    }
}

}  // namespace tarven::json_detail
