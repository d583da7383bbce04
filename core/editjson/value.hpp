#pragma once
// The order-keeping JSON tree: members stay in the order the text gave them,
// and every number keeps the exact text it was written with, so a file can be
// changed in place without disturbing what the change does not touch.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::editjson {

enum class Kind : std::uint32_t {
    object = 0,
    array = 1,
    string = 2,
    number = 3,
    boolean = 4,
    null = 5,
};

struct Member;

// One node. Only the fields of its kind mean anything; the others stay empty,
// zero or false. A node owns its elements and members outright.
struct Value {
    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0.0;
    std::string text;  // a string's UTF-8 text, or a number's text as written
    std::vector<Value> elements;
    std::vector<Member> members;
};

struct Member {
    std::string key;
    Value value;
};

// A number node whose text is the integer's plain decimal form.
Value number_from_int(std::int64_t integer);

// A number node whose text is the double in Java's Double.toString form.
Value number_from_double(double number);

// The value of the first member whose key matches byte for byte, or null.
Value* find_member(Value& object, std::string_view key);
const Value* find_member(const Value& object, std::string_view key);

// Replaces the value of the member with this key in its place, or appends a
// new member at the end.
void set_member(Value& object, std::string key, Value value);

// Removes the first member with this key; a missing key changes nothing.
void remove_member(Value& object, std::string_view key);

}  // namespace tarven::editjson
