/*
 * Parses JSON text, given as UTF-16 units, into an order-keeping tree by recursive descent over
 * one shared Cursor. parse reads one value and refuses anything after it; parse_value dispatches
 * on the first unit to the string, array, object, literal or number reader, and the container
 * readers call back into parse_value with depth + 1. Every failure goes through throw_syntax_error
 * with a message naming a unit position. Numbers keep their source text beside the parsed double,
 * and objects keep first-seen key order.
 */
#include "editjson/reader.hpp"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "json/json_parse_error.hpp"
#include "json/json_reader.hpp"
#include "text/java_chars.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"

namespace tarven::editjson {

namespace {

std::string unit_text(char16_t unit) {
    return java::utf16_to_utf8(std::u16string_view(&unit, 1));
}

[[noreturn]] void fail_at(std::string_view what, std::size_t pos) {
    throw_syntax_error(std::string(what) + " at " + json_position_text(pos));
}

[[noreturn]] void fail_end_of_input() {
    throw_syntax_error("Unexpected end of input");
}

// Used wherever the grammar needs another token, so running out of input there reports end of
// input rather than a position past the text.
void skip_whitespace_before_more(Cursor& cursor) {
    cursor.skip_whitespace();
    if (cursor.at_end()) {
        fail_end_of_input();
    }
}

bool is_decimal_digit(char16_t unit) {
    return java::digit10(unit, nullptr);
}

void skip_digits(Cursor& cursor) {
    while (!cursor.at_end() && is_decimal_digit(cursor.peek())) {
        ++cursor.pos;
    }
}

bool skip_if(Cursor& cursor, char16_t unit) {
    if (!cursor.at_end() && cursor.peek() == unit) {
        ++cursor.pos;
        return true;
    }
    return false;
}

// Finds the number's extent by a loose scan and leaves the verdict to the
// Java number rules, which refuse "-", "1e" and non-ASCII digits.
Value parse_number(Cursor& cursor) {
    const std::size_t start = cursor.pos;
    // The scan accepts shapes JSON forbids: a lone "-" scans as one unit and is then refused by
    // parse_double, so parse_double alone decides what is a number.
    skip_if(cursor, u'-');
    skip_digits(cursor);
    if (skip_if(cursor, u'.')) {
        skip_digits(cursor);
    }
    // Only one of e or E is consumed, then at most one sign, so "1e+5" takes all four units.
    if (skip_if(cursor, u'e') || skip_if(cursor, u'E')) {
        if (!skip_if(cursor, u'+')) {
            skip_if(cursor, u'-');
        }
        skip_digits(cursor);
    }
    // The exact source text is stored beside the double, which is what lets 1.50 print back as
    // 1.50.
    std::string text = java::utf16_to_utf8(cursor.units.substr(start, cursor.pos - start));
    const auto number = java::parse_double(text);
    if (!number) {
        throw_syntax_error("Invalid number literal '" + text + "'");
    }
    Value node;
    node.kind = Kind::number;
    node.number = *number;
    node.text = std::move(text);
    return node;
}

Value parse_array(Cursor& cursor, std::int32_t depth) {
    cursor.expect(u'[');
    Value node;
    node.kind = Kind::array;
    skip_whitespace_before_more(cursor);
    // An immediate ']' gives an empty array; "[1,]" instead reaches parse_value after the comma
    // and fails on the unexpected ']'.
    if (skip_if(cursor, u']')) {
        return node;
    }
    while (true) {
        node.elements.push_back(parse_value(cursor, depth + 1));
        skip_whitespace_before_more(cursor);
        if (skip_if(cursor, u',')) {
            continue;
        }
        if (skip_if(cursor, u']')) {
            return node;
        }
        fail_at("Expected ',' or ']'", cursor.pos);
    }
}

Value literal_node(Cursor& cursor) {
    Value node;
    // Only the first unit picks the literal; parse_value routes here only for 't', 'f' and 'n', so
    // the default case is the null check.
    switch (cursor.peek()) {
    case u't':
        cursor.expect_literal("true");
        node.kind = Kind::boolean;
        node.boolean = true;
        break;
    case u'f':
        cursor.expect_literal("false");
        node.kind = Kind::boolean;
        break;
    default:
        cursor.expect_literal("null");
        node.kind = Kind::null;
        break;
    }
    return node;
}

// Java's Integer.parseInt(four units, 16): an optional sign, then digits by
// the wide hexadecimal class. Only the low 16 bits are kept.
char16_t parse_unit_escape(Cursor& cursor) {
    const std::size_t start = cursor.pos;
    // Fewer than four units left means no complete escape can follow, so this fails before reading
    // any.
    if (cursor.units.size() - start < 4) {
        throw_syntax_error("Truncated unicode escape");
    }
    const std::u16string_view four = cursor.units.substr(start, 4);
    const bool negative = four[0] == u'-';
    // As in Java's parseInt, a sign takes one of the four units: "-001" gives -1, kept as 0xFFFF,
    // and "+00A" gives 0x000A.
    const std::size_t first_digit = (negative || four[0] == u'+') ? 1 : 0;
    std::int32_t value = 0;
    for (std::size_t i = first_digit; i < four.size(); ++i) {
        const int digit = java::digit16(four[i]);
        if (digit < 0) {
            // The reported position is where the four units begin, not the bad digit.
            fail_at("Invalid unicode escape", start);
        }
        value = value * 16 + digit;
    }
    cursor.pos = start + 4;
    return static_cast<char16_t>(static_cast<std::uint32_t>(negative ? -value : value) & 0xFFFF);
}

char16_t parse_escape(Cursor& cursor) {
    if (cursor.at_end()) {
        throw_syntax_error("Unterminated escape sequence");
    }
    const char16_t selector = cursor.units[cursor.pos++];
    switch (selector) {
    case u'"': return u'"';
    case u'/': return u'/';
    case u'\\': return u'\\';
    case u'b': return u'\b';
    case u'f': return u'\f';
    case u'n': return u'\n';
    case u'r': return u'\r';
    case u't': return u'\t';
    case u'u': return parse_unit_escape(cursor);
    default: throw_syntax_error("Invalid escape character '\\" + unit_text(selector) + "'");
    }
}

}  // namespace

std::string parse_string(Cursor& cursor) {
    cursor.expect(u'"');
    std::u16string collected;
    while (true) {
        if (cursor.at_end()) {
            throw_syntax_error("Unterminated string");
        }
        const char16_t unit = cursor.units[cursor.pos++];
        if (unit == u'"') {
            return java::utf16_to_utf8(collected);
        }
        collected += unit == u'\\' ? parse_escape(cursor) : unit;
    }
}

Value parse_object(Cursor& cursor, std::int32_t depth) {
    cursor.expect(u'{');
    Value node;
    node.kind = Kind::object;
    skip_whitespace_before_more(cursor);
    if (skip_if(cursor, u'}')) {
        return node;
    }
    // Lives only while this object is read, so a repeated key is found
    // without walking the members.
    std::unordered_map<std::string, std::size_t> index_of_key;
    while (true) {
        skip_whitespace_before_more(cursor);
        // Checked before parse_string so a missing key reports "Expected string key" instead of
        // parse_string's own message.
        if (cursor.peek() != u'"') {
            fail_at("Expected string key", cursor.pos);
        }
        std::string key = parse_string(cursor);
        cursor.skip_whitespace();
        if (cursor.at_end() || cursor.peek() != u':') {
            fail_at("Expected ':'", cursor.pos);
        }
        ++cursor.pos;
        Value value = parse_value(cursor, depth + 1);
        // A repeated key keeps its first position but takes the last value: {"a":1,"b":2,"a":3}
        // reads as a=3 then b=2.
        const auto [entry, is_new] = index_of_key.try_emplace(key, node.members.size());
        if (is_new) {
            node.members.push_back(Member{std::move(key), std::move(value)});
        } else {
            node.members[entry->second].value = std::move(value);
        }
        skip_whitespace_before_more(cursor);
        if (skip_if(cursor, u',')) {
            continue;
        }
        if (skip_if(cursor, u'}')) {
            return node;
        }
        fail_at("Expected ',' or '}'", cursor.pos);
    }
}

Value parse_value(Cursor& cursor, std::int32_t depth) {
    // Depth counts the containers entered; a value nested past kJsonMaxDepth is refused before any
    // further recursion, which bounds stack use.
    if (depth > kJsonMaxDepth) {
        fail_at("Nesting is too deep", cursor.pos);
    }
    skip_whitespace_before_more(cursor);
    const char16_t unit = cursor.peek();
    switch (unit) {
    case u'"': {
        Value node;
        node.kind = Kind::string;
        node.text = parse_string(cursor);
        return node;
    }
    case u'[':
        return parse_array(cursor, depth);
    case u'{':
        return parse_object(cursor, depth);
    case u't':
    case u'f':
    case u'n':
        return literal_node(cursor);
    default:
        if (unit == u'-' || is_decimal_digit(unit)) {
            return parse_number(cursor);
        }
        // fail_at never returns, so no value is needed after the switch.
        fail_at("Unexpected character '" + unit_text(unit) + "'", cursor.pos);
    }
}

Value parse(std::u16string_view text) {
    Cursor cursor{text};
    cursor.skip_whitespace();
    Value node = parse_value(cursor, 0);
    cursor.skip_whitespace();
    // Only whitespace may follow the value: "{} x" fails with trailing content at the position of
    // the x.
    if (!cursor.at_end()) {
        fail_at("Unexpected trailing content", cursor.pos);
    }
    return node;
}

Value parse_object_text(std::u16string_view text) {
    Value node = parse(text);
    // parse accepts any value at the top, so arrays, strings, numbers and literals are refused
    // here.
    if (node.kind != Kind::object) {
        throw_syntax_error("Expected a JSON object at the top level");
    }
    return node;
}

}  // namespace tarven::editjson
