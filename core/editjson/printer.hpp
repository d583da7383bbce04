#pragma once
// Prints an order-keeping tree in one fixed layout: two-space indents, ": "
// after keys, empty containers as "{}" and "[]", UTF-8 left readable.

#include <cstdint>
#include <string>
#include <string_view>

#include "editjson/value.hpp"

namespace tarven::editjson {

// The escaped body of a JSON string, without its quotes. Only bytes below
// 0x20, the double quote and the backslash are escaped; every other byte,
// 0x7F and all of UTF-8 included, passes unchanged.
std::string json_escape(std::string_view bytes);

// The whole document, ending in one line feed.
std::string write_pretty(const Value& node);

// Appends the node's text laid out for the given depth (0 at the top), with
// no final line feed.
void write_value(std::string& out, const Value& node, std::int32_t depth);

}  // namespace tarven::editjson
