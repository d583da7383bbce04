#include "json/json_reader.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <span>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "json/json_child_stack.hpp"
#include "text/java_chars.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

// The reader runs over UTF-16 units (JsonCursor) or over well-formed UTF-8
// bytes (Utf8Cursor). Both read the same documents the same way: a non-ASCII
// character is looked at as the UTF-16 units it stands for, and every
// position in a message counts UTF-16 units.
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
char32_t decode_at(const unsigned char* p, std::size_t& length) {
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

char16_t high_surrogate_of(char32_t code_point) { return static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10)); }

char16_t low_surrogate_of(char32_t code_point) {
    return static_cast<char16_t>(0xDC00 + ((code_point - 0x10000) & 0x3FF));
}

// The first UTF-16 unit of the character at the cursor.
char16_t first_unit(const JsonCursor& c) { return c.units[c.pos]; }

char16_t first_unit(const Utf8Cursor& c) {
    std::size_t length = 0;
    const char32_t code_point = decode_at(c.units + c.pos, length);
    return code_point > 0xFFFF ? high_surrogate_of(code_point) : static_cast<char16_t>(code_point);
}

// How far the character at the cursor reaches when it stands for one UTF-16
// unit; 0 when it stands for a pair.
std::size_t single_unit_width(const JsonCursor&) { return 1; }

std::size_t single_unit_width(const Utf8Cursor& c) {
    std::size_t length = 0;
    decode_at(c.units + c.pos, length);
    return length == 4 ? 0 : length;
}

// The UTF-16 position of a cursor position.
std::uint64_t unit_position(const JsonCursor&, std::uint64_t pos) { return pos; }

std::uint64_t unit_position(const Utf8Cursor& c, std::uint64_t pos) {
    std::uint64_t units = 0;
    for (std::uint64_t i = 0; i < pos && i < c.count; ++i) {
        const unsigned char byte = c.units[i];
        if ((byte & 0xC0u) != 0x80u) ++units;
        if (byte >= 0xF0u) ++units;  // a pair
    }
    return units;
}

std::u16string_view slice(const JsonCursor& c, std::uint64_t from, std::uint64_t to) {
    return {c.units + from, static_cast<std::size_t>(to - from)};
}

std::string quote_unit(char16_t unit) { return java::utf16_to_utf8(std::u16string_view(&unit, 1)); }

// Failures are built out of line so that the recursive readers keep small
// stack frames: the deepest legal document recurses over a thousand times.
[[noreturn, gnu::noinline, gnu::cold]] void fail_at_unit_position(const char* what, std::uint64_t position) {
    throw_json_parse_error(std::string(what) + " at " + json_position_text(position));
}

template <typename Cursor>
[[noreturn]] void fail_at(const char* what, const Cursor& c, std::uint64_t pos) {
    fail_at_unit_position(what, unit_position(c, pos));
}

[[noreturn, gnu::noinline, gnu::cold]] void fail_with_unit_at(const char* before, char16_t unit, const char* after,
                                                              std::uint64_t position) {
    throw_json_parse_error(before + quote_unit(unit) + after + " at " + json_position_text(position));
}

template <typename Cursor>
[[noreturn]] void fail_with_unit(const char* before, char16_t unit, const char* after, const Cursor& c,
                                 std::uint64_t pos) {
    fail_with_unit_at(before, unit, after, unit_position(c, pos));
}

[[noreturn, gnu::noinline, gnu::cold]] void fail_end_of_input() {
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

// The scanned number text as UTF-8: the bytes themselves, `ascii` holding
// narrowed ASCII units, or `converted` holding the units' encoding.
std::string_view number_text(const JsonCursor& c, std::uint64_t begin, std::string& converted, char (&ascii)[64]) {
    const std::u16string_view scanned = slice(c, begin, c.pos);
    bool all_ascii = scanned.size() <= sizeof ascii;
    for (std::size_t i = 0; all_ascii && i < scanned.size(); ++i) {
        if (scanned[i] >= 0x80) {
            all_ascii = false;
        } else {
            ascii[i] = static_cast<char>(scanned[i]);
        }
    }
    if (all_ascii) return {ascii, scanned.size()};
    converted = java::utf16_to_utf8(scanned);
    return converted;
}

std::string_view number_text(const Utf8Cursor& c, std::uint64_t begin, std::string&, char (&)[64]) {
    return {reinterpret_cast<const char*>(c.units + begin), static_cast<std::size_t>(c.pos - begin)};
}

template <typename Cursor>
[[gnu::noinline]] double read_number(Cursor& c) {
    const std::uint64_t begin = c.pos;
    if (peek(c) == u'-') ++c.pos;
    skip_digits(c);
    if (!at_end(c) && peek(c) == u'.') {
        ++c.pos;
        skip_digits(c);
    }
    if (!at_end(c) && (peek(c) == u'e' || peek(c) == u'E')) {
        ++c.pos;
        if (!at_end(c) && (peek(c) == u'+' || peek(c) == u'-')) ++c.pos;
        skip_digits(c);
    }
    char ascii[64];
    std::string converted;
    const std::string_view text = number_text(c, begin, converted, ascii);
    bool all_ascii = true;
    for (const char ch : text) all_ascii = all_ascii && static_cast<unsigned char>(ch) < 0x80;
    if (all_ascii) {
        // The common case: the library's correctly rounded conversion gives
        // the same double; anything it refuses or finds out of range takes
        // the general rules below.
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc{} && end == text.data() + text.size()) return value;
    }
    const auto number = java::parse_double(text);
    if (!number) throw_json_parse_error("Invalid number literal '" + std::string(text) + "'");
    return *number;
}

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

// Children of the containers being read wait here until their closing
// bracket, which then moves them into one block of exactly their number.
// The stacks are reused across the whole document.
struct ReadStacks {
    json_detail::ChildStack<JsonValue> values;
    json_detail::ChildStack<JsonMember> members;
    std::string text;  // the string being read, as UTF-8 (see read_string)
};

// Reads the string literal whose opening quote is at the cursor into the
// start of `buffer` as UTF-8 and gives its length in bytes; the buffer only
// grows.
std::size_t read_string(JsonCursor& cursor, std::string& buffer);
std::size_t read_string(Utf8Cursor& cursor, std::string& buffer);

template <typename Cursor>
std::string_view read_string_view(Cursor& cursor, std::string& buffer) {
    const std::size_t length = read_string(cursor, buffer);
    return {buffer.data(), length};
}

template <typename Cursor>
void read_value(Cursor& c, std::int32_t depth, ReadStacks& stacks, JsonValue& out);

template <typename Cursor>
[[gnu::noinline]] void read_array(Cursor& c, std::int32_t depth, ReadStacks& stacks, JsonValue& array) {
    ++c.pos;  // '['
    if (next_token(c) == u']') {
        ++c.pos;
        array = JsonValue::make_array();
        return;
    }
    const std::size_t base = stacks.values.size();
    while (true) {
        JsonValue element;
        read_value(c, depth + 1, stacks, element);
        stacks.values.push(std::move(element));
        const char16_t after = next_token(c);
        ++c.pos;
        if (after == u']') break;
        if (after != u',') fail_at("Expected ',' or ']'", c, c.pos - 1);
    }
    array = JsonValue::adopt_block(JsonKind::array, stacks.values.take_block(base));
}

// Repeated keys are found by scanning while an object is small and through a
// hash index once it grows, so reading stays linear in the member count.
class MemberIndex {
public:
    static constexpr std::size_t kScanLimit = 16;

    // Position of the last member's key among the members before it, or the
    // last member's own position when the key is new.
    std::size_t find_last_key(std::span<const JsonMember> members) {
        const std::size_t earlier = members.size() - 1;
        const std::string_view key = members.back().key;
        if (earlier <= kScanLimit) {
            for (std::size_t i = 0; i < earlier; ++i) {
                if (members[i].key == key) return i;
            }
            return earlier;
        }
        if (!index_) {
            index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < earlier; ++i) index_->emplace(std::string(members[i].key), i);
        }
        const auto [it, added] = index_->emplace(std::string(key), earlier);
        return added ? earlier : it->second;
    }

private:
    // Made only for large objects; kept out of the recursive frame.
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> index_;
};

template <typename Cursor>
[[gnu::noinline]] void read_object(Cursor& c, std::int32_t depth, ReadStacks& stacks, JsonValue& object) {
    ++c.pos;  // '{'
    if (next_token(c) == u'}') {
        ++c.pos;
        object = JsonValue::make_object();
        return;
    }
    const std::size_t base = stacks.members.size();
    MemberIndex index;
    while (true) {
        if (next_token(c) != u'"') fail_at("Expected string key", c, c.pos);
        JsonMember member{JsonKey(read_string_view(c, stacks.text)), JsonValue()};
        skip_whitespace(c);
        expect_unit(c, u':');
        read_value(c, depth + 1, stacks, member.value);
        stacks.members.push(std::move(member));
        const auto members = stacks.members.items().subspan(base);
        const std::size_t at = index.find_last_key(members);
        if (at + 1 < members.size()) {
            members[at].value = std::move(members.back().value);
            stacks.members.pop();
        }
        const char16_t after = next_token(c);
        ++c.pos;
        if (after == u'}') break;
        if (after != u',') fail_at("Expected ',' or '}'", c, c.pos - 1);
    }
    object = JsonValue::adopt_block(JsonKind::object, stacks.members.take_block(base));
}

template <typename Cursor>
[[gnu::noinline]] void read_literal(Cursor& c, const char* literal, std::size_t length, JsonValue& out) {
    expect_literal_text(c, literal, length);
    if (literal[0] != 'n') out = JsonValue::make_boolean(literal[0] == 't');
}

template <typename Cursor>
void read_value(Cursor& c, std::int32_t depth, ReadStacks& stacks, JsonValue& out) {
    if (depth > kJsonMaxDepth) fail_at("Nesting is too deep", c, c.pos);
    const char16_t first = next_token(c);
    switch (first) {
        case u'"':
            out = JsonValue::make_string(read_string_view(c, stacks.text));
            return;
        case u'[': return read_array(c, depth, stacks, out);
        case u'{': return read_object(c, depth, stacks, out);
        case u't': return read_literal(c, "true", 4, out);
        case u'f': return read_literal(c, "false", 5, out);
        case u'n': return read_literal(c, "null", 4, out);
        default:
            if (first == u'-' || digit_width(c) != 0) {
                out = JsonValue::make_number(read_number(c));
                return;
            }
            fail_with_unit("Unexpected character '", first_unit(c), "'", c, c.pos);
    }
}

template <typename Cursor>
JsonValue parse_whole(Cursor cursor) {
    skip_whitespace(cursor);
    ReadStacks stacks;
    JsonValue value;
    read_value(cursor, 0, stacks, value);
    skip_whitespace(cursor);
    if (!at_end(cursor)) fail_at("Unexpected trailing content", cursor, cursor.pos);
    return value;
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
        if (at_end(cursor)) throw_json_parse_error("Unterminated escape sequence");
        const char16_t kind = peek(cursor);
        ++cursor.pos;
        if (kind == u'u') {
            writer.write_unit(read_unit_escape(cursor));
        } else {
            const char16_t unit = escaped_unit(kind);
            if (unit == 0) throw_json_parse_error("Invalid escape character '\\" + quote_unit(kind) + "'");
            writer.write_unit(unit);
        }
        p = cursor.pos;
    }
}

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
        if (at_end(cursor)) throw_json_parse_error("Unterminated escape sequence");
        const char16_t kind = first_unit(cursor);
        ++cursor.pos;
        writer.make_room(1);
        if (kind == u'u') {
            writer.write_unit(read_unit_escape(cursor));
        } else {
            const char16_t unit = escaped_unit(kind);
            if (unit == 0) throw_json_parse_error("Invalid escape character '\\" + quote_unit(kind) + "'");
            writer.write_unit(unit);
        }
        p = cursor.pos;
    }
}

JsonValue require_object(JsonValue value) {
    if (value.kind() != JsonKind::object) throw_json_parse_error("Expected a JSON object at the top level");
    return value;
}

}  // namespace

void JsonCursor::expect(char16_t unit) { expect_unit(*this, unit); }

void JsonCursor::expect_literal(const char* literal, std::size_t length) { expect_literal_text(*this, literal, length); }

JsonValue parse_json_object(std::u16string_view units) {
    return require_object(parse_whole(JsonCursor{units.size(), units.data(), 0}));
}

JsonValue parse_json(std::u16string_view units) { return parse_whole(JsonCursor{units.size(), units.data(), 0}); }

JsonValue parse_json_object_utf8(std::string_view bytes) { return require_object(parse_json_utf8(bytes)); }

JsonValue parse_json_utf8(std::string_view bytes) {
    return parse_whole(Utf8Cursor{bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()), 0});
}

JsonValue parse_json_value(JsonCursor& cursor, std::int32_t depth) {
    ReadStacks stacks;
    JsonValue value;
    read_value(cursor, depth, stacks, value);
    return value;
}

std::string parse_json_string(JsonCursor& cursor) {
    std::string text;
    text.resize(read_string(cursor, text));
    return text;
}

}  // namespace tarven
