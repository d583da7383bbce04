/*
 * Reads one JSON value by recursive descent over either cursor kind. parse_whole skips whitespace,
 * reads one value and then requires the end of input. read_value dispatches on the first token and
 * recurses with depth + 1 for container children. Arrays and objects park their children on the
 * shared ReadStacks above a base mark, then take them back as one block at the closing bracket.
 * Every string is decoded into the single stacks.text buffer, so a string view stays valid only
 * until the next string is read. The public entry points add the top-level object check and
 * non-throwing UTF-8 variants.
 */
#include "json/json_reader.hpp"

#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "json/json_child_stack.hpp"
#include "json/json_string_reader.hpp"
#include "json/json_units.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

using namespace json_detail;

// The scanned number text as UTF-8: the bytes themselves, `ascii` holding
// narrowed ASCII units, or `converted` holding the units' encoding.
std::string_view number_text(const JsonCursor& c, std::uint64_t begin, std::string& converted, char (&ascii)[64]) {
    const std::u16string_view scanned = slice(c, begin, c.pos);
    // A slice longer than the 64-byte array starts out as not ASCII, so it is always converted;
    // "-1.5e3" (6 units) is narrowed into `ascii` without allocating.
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
    // The bytes are already UTF-8, so the view points straight into the input and both scratch
    // arguments go unused.
    return {reinterpret_cast<const char*>(c.units + begin), static_cast<std::size_t>(c.pos - begin)};
}

template <typename Cursor>
[[gnu::noinline]] double read_number(Cursor& c) {
    // Only the shape is scanned here: an optional '-', digits (non-ASCII decimal digits included),
    // an optional fraction and an optional exponent. Rules such as empty digit runs are left to
    // the conversions below. read_value calls this only after next_token, so the first peek is in
    // range.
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
    // Non-ASCII digits, as multi-byte UTF-8 or converted text, would stop from_chars early, so
    // such text goes straight to java::parse_double.
    bool all_ascii = true;
    for (const char ch : text) all_ascii = all_ascii && static_cast<unsigned char>(ch) < 0x80;
    if (all_ascii) {
        // The common case: the library's correctly rounded conversion gives
        // the same double; anything it refuses or finds out of range takes
        // the general rules below.
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A partial parse or an error such as result_out_of_range falls through, rather than being
        // trusted.
        if (error == std::errc{} && end == text.data() + text.size()) return value;
    }
    const auto number = java::parse_double(text);
    // The message quotes the whole scanned text, for example "Invalid number literal '-'" for a
    // lone minus sign.
    if (!number) throw_json_parse_error("Invalid number literal '" + std::string(text) + "'");
    return *number;
}

// Children of the containers being read wait here until their closing
// bracket, which then moves them into one block of exactly their number.
// The stacks are reused across the whole document.
struct ReadStacks {
    json_detail::ChildStack<JsonValue> values;
    json_detail::ChildStack<JsonMember> members;
    std::string text;  // the string being read, as UTF-8 (see read_string)
};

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
    // Nested containers push above this mark and take their own block before returning. At the
    // closing bracket, everything from base up is exactly this array's elements.
    const std::size_t base = stacks.values.size();
    while (true) {
        JsonValue element;
        // The element is read into a local and pushed only once complete, because nested reads
        // push onto the same stack.
        read_value(c, depth + 1, stacks, element);
        stacks.values.push(std::move(element));
        const char16_t after = next_token(c);
        ++c.pos;
        if (after == u']') break;
        // c.pos - 1 points back at the unit just consumed. For "[1,]" the ']' is instead refused
        // by read_value as an unexpected character.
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
        // The count of members before the new one, which is also the new member's own index.
        const std::size_t earlier = members.size() - 1;
        const std::string_view key = members.back().key;
        // With at most 16 earlier keys, a linear scan is cheaper than building a map.
        if (earlier <= kScanLimit) {
            for (std::size_t i = 0; i < earlier; ++i) {
                if (members[i].key == key) return i;
            }
            return earlier;
        }
        // The map is built once, from all earlier keys, when the 18th member arrives. Earlier keys
        // are distinct because duplicates are folded before the next member is pushed.
        if (!index_) {
            index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < earlier; ++i) index_->emplace(std::string(members[i].key), i);
        }
        // A new key is recorded at `earlier`, the slot it keeps. A repeated key leaves the map
        // unchanged, since the duplicate member is popped.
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
    // Each object gets its own index, and the map is allocated only for objects past the scan
    // limit.
    MemberIndex index;
    while (true) {
        if (next_token(c) != u'"') fail_at("Expected string key", c, c.pos);
        // The key is built from the view before read_value runs, because reading the value reuses
        // stacks.text.
        JsonMember member{JsonKey(read_string_view(c, stacks.text)), JsonValue()};
        skip_whitespace(c);
        expect_unit(c, u':');
        read_value(c, depth + 1, stacks, member.value);
        stacks.members.push(std::move(member));
        // Taken after the push, so the span ends with the new member.
        const auto members = stacks.members.items().subspan(base);
        const std::size_t at = index.find_last_key(members);
        // For {"a":1,"b":2,"a":3} the third member finds index 0, its value 3 replaces 1, and the
        // result is a:3, b:2 in that order.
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
    // For "null" out is left as the caller passed it; every caller here passes a freshly
    // default-constructed JsonValue.
    if (literal[0] != 'n') out = JsonValue::make_boolean(literal[0] == 't');
}

template <typename Cursor>
void read_value(Cursor& c, std::int32_t depth, ReadStacks& stacks, JsonValue& out) {
    // The check comes before the token is looked at, so even a scalar at depth 1025 fails.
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
            // A '-' or any decimal digit, ASCII or not, starts a number.
            if (first == u'-' || digit_width(c) != 0) {
                out = JsonValue::make_number(read_number(c));
                return;
            }
            // first_unit gives the UTF-16 unit, so both cursors name the same character in the
            // message.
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
    // Text such as "1 2" fails here at the position of the '2'.
    if (!at_end(cursor)) fail_at("Unexpected trailing content", cursor, cursor.pos);
    return value;
}

JsonValue require_object(JsonValue value) {
    // The kind is checked only after a full parse, so syntax errors are reported first.
    if (value.kind() != JsonKind::object) throw_json_parse_error("Expected a JSON object at the top level");
    return value;
}

}  // namespace

JsonValue parse_json_object(std::u16string_view units) {
    return require_object(parse_whole(JsonCursor{units.size(), units.data(), 0}));
}

JsonValue parse_json(std::u16string_view units) { return parse_whole(JsonCursor{units.size(), units.data(), 0}); }

JsonValue parse_json_object_utf8(std::string_view bytes) { return require_object(parse_json_utf8(bytes)); }

JsonValue parse_json_utf8(std::string_view bytes) {
    return parse_whole(Utf8Cursor{bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()), 0});
}

std::optional<JsonValue> try_parse_json_object_utf8(std::string_view bytes) {
    // The UTF-8 cursor decodes on the assumption of well-formed sequences, so this check must run
    // before the parse.
    if (!java::utf8_is_well_formed(bytes)) return std::nullopt;
    try {
        return parse_json_object_utf8(bytes);
    } catch (const JsonParseError&) {
        return std::nullopt;
    }
}

std::optional<JsonValue> try_parse_json_utf8(std::string_view bytes) {
    if (!java::utf8_is_well_formed(bytes)) return std::nullopt;
    try {
        return parse_json_utf8(bytes);
    } catch (const JsonParseError&) {
        return std::nullopt;
    }
}

}  // namespace tarven
