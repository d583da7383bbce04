#pragma once
// Reads JSON into the order-keeping tree. The grammar, whitespace class,
// nesting limit, repeated-key rule and messages are those of the core's JSON
// value reader; input is UTF-16, and every position a message names is a
// count of UTF-16 units. Every failure throws SyntaxError.

#include <cstdint>
#include <string>
#include <string_view>

#include "editjson/cursor.hpp"
#include "editjson/syntax_error.hpp"
#include "editjson/value.hpp"

namespace tarven::editjson {

// The one JSON value of any kind that the whole text holds.
Value parse(std::u16string_view text);

// As parse, but the value must be an object.
Value parse_object_text(std::u16string_view text);

// The value at the cursor, leading whitespace included; the cursor moves past
// it. The top-level value has depth 0, and a depth above 1024 is refused.
Value parse_value(Cursor& cursor, std::int32_t depth);

// The object whose '{' is at the cursor. A repeated key keeps its first place
// and takes the last value.
Value parse_object(Cursor& cursor, std::int32_t depth);

// The UTF-8 text of the string literal whose opening quote is at the cursor;
// a lone surrogate comes out in its three-byte form.
std::string parse_string(Cursor& cursor);

}  // namespace tarven::editjson
