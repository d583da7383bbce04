// The core's JSON value: null, boolean, number (a double), string (UTF-8),
// array, or object whose members keep document order and have unique keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {

enum class JsonKind : std::int32_t {
    null = 0,
    boolean = 1,
    number = 2,
    string = 3,
    array = 4,
    object = 5,
};

struct JsonMember;

// Fields that do not belong to the value's kind hold false, 0.0 or empty.
// Copying is deep; moving is cheap.
struct JsonValue {
    JsonKind kind = JsonKind::null;
    bool boolean = false;
    double number = 0.0;  // may be infinite: "1e400" reads as +infinity
    std::string text;     // UTF-8; a lone surrogate is kept in its three-byte form
    std::vector<JsonValue> elements;
    std::vector<JsonMember> members;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

// The value of the member with exactly this key (bytes compared, case
// matters), or nullptr when `value` is no object, has no such member, or the
// member's value is null: a null member counts as absent. The pointer stays
// valid while `value` lives unchanged.
const JsonValue* json_object_get(const JsonValue& value, std::string_view key);

// Moves `value` into the member named `key` of `object`, keeping its place,
// or appends a new member at the end. `object` must be an object value.
void json_object_set(JsonValue& object, std::string key, JsonValue value);

JsonValue json_string_value(std::string text);
JsonValue json_number_value(double x);
JsonValue json_empty_object();

// A deep copy of every field.
JsonValue json_copy(const JsonValue& value);

}  // namespace tarven
