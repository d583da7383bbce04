// How a JSON value reads as plain text where the release notes (and the
// agent's event fields) show it: Java's way of printing values.
#pragma once

#include <string>
#include <string_view>

#include "json/json_value.hpp"

namespace tarven {

// null (also for no value at all), true, false, numbers by Java's
// Double.toString (1 reads 1.0), strings unquoted and unescaped, arrays as
// [a, b], objects as {k=v, k2=v2} in stored order.
std::string json_to_display_text(const JsonValue* value);

inline std::string json_to_display_text(const JsonValue& value) { return json_to_display_text(&value); }

}  // namespace tarven

namespace tarven::changelog {

// The display text of the member `name` of `object`, or the empty text when
// there is no such member, its value is null, or `object` is no object.
std::string string_member(const JsonValue& object, std::string_view name);

}  // namespace tarven::changelog
