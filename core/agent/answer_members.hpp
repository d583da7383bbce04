// Member writers for the converted agent answers: each appends one member
// (a comma when the object already has one, the key, a colon, the value) to
// a compact JSON object, texts in pure ASCII. A missing value (nullptr, also
// for a JSON null member) and a value of the wrong kind give the member's
// default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "json/json_value.hpp"

namespace tarven {

// One JSON null value for the whole process: a missing object is read
// through it, so every lookup in it finds nothing.
const JsonValue& shared_json_null();

// The member `key` of `object` (nullptr when absent or null, or when
// `object` is no object).
const JsonValue* member_of(const JsonValue* object, std::string_view key);

// The text of a string value, else none.
std::optional<std::string_view> json_text_of(const JsonValue* value);
// The elements of an array value, else none.
std::span<const JsonValue> json_elements_of(const JsonValue* value);
// True for an object value with at least one member.
bool is_filled_object(const JsonValue* value);

// Java's (int) cast of a double: NaN 0, saturating, truncated toward zero.
std::int32_t java_int_cast(double x) noexcept;

// Appends the comma (unless `out` ends with '{') and "key":.
void open_member(std::string& out, std::string_view key);

void write_text_or_null(std::string& out, std::string_view key, const JsonValue* value);
// The value's text when a string, else `fallback`.
void write_text_or(std::string& out, std::string_view key, const JsonValue* value,
                   std::string_view fallback);
void write_bool(std::string& out, std::string_view key, const JsonValue* value, bool fallback);
void write_bool_or_null(std::string& out, std::string_view key, const JsonValue* value);
void write_int(std::string& out, std::string_view key, const JsonValue* value,
               std::int32_t fallback);
void write_int_or_null(std::string& out, std::string_view key, const JsonValue* value);
// {"epoch_seconds":S,"nano":N} for a string that reads as an instant, else null.
void write_instant(std::string& out, std::string_view key, const JsonValue* value);

}  // namespace tarven
