/*
 * Carries out the Cursor's consuming steps: each checks the units at pos, advances pos only on
 * success, and on failure throws a syntax error naming where the expected text should start.
 */
#include "editjson/cursor.hpp"

#include <algorithm>
#include <string>

#include "editjson/syntax_error.hpp"
#include "json/json_parse_error.hpp"
#include "text/java_chars.hpp"
#include "text/utf.hpp"

namespace tarven::editjson {

void Cursor::expect(char16_t unit) {
    if (at_end() || peek() != unit) {
        throw_syntax_error("Expected '" + java::utf16_to_utf8(std::u16string_view(&unit, 1)) +
                           "' at " + json_position_text(pos));
    }
    ++pos;
}

void Cursor::expect_literal(std::string_view literal) {
    // The length check runs first so the comparison never reads past the end; each ASCII letter is
    // compared as one UTF-16 unit.
    const bool fits = units.size() - pos >= literal.size() &&
                      std::equal(literal.begin(), literal.end(), units.begin() + pos,
                                 [](char letter, char16_t unit) { return unit == static_cast<char16_t>(letter); });
    if (!fits) {
        throw_syntax_error("Expected literal '" + std::string(literal) + "' at " + json_position_text(pos));
    }
    pos += literal.size();
}

void Cursor::skip_whitespace() {
    while (!at_end() && java::is_whitespace(peek())) {
        ++pos;
    }
}

}  // namespace tarven::editjson
