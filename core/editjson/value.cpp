/*
 * Builds and edits nodes of the order-keeping tree. Number nodes carry both a double and the text
 * they are written as. Member lookup, replacement and removal scan the members vector in order, so
 * edits keep the order the text gave.
 */
#include "editjson/value.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "text/number_text.hpp"

namespace tarven::editjson {

Value number_from_int(std::int64_t integer) {
    // 24 chars hold the longest int64, -9223372036854775808 (20 chars), so to_chars cannot run out
    // of room and its error is not checked.
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), integer).ptr;
    Value node;
    node.kind = Kind::number;
    node.number = static_cast<double>(integer);
    node.text.assign(digits, end);
    return node;
}

Value number_from_double(double number) {
    Value node;
    node.kind = Kind::number;
    node.number = number;
    node.text = java::format_double(number);
    return node;
}

namespace {

// Shared by the two forms of find_member; Node is Value or const Value.
template <typename Node>
auto* find_in(Node& object, std::string_view key) {
    const auto found = std::find_if(object.members.begin(), object.members.end(),
                                    [key](const Member& member) { return member.key == key; });
    return found == object.members.end() ? nullptr : &found->value;
}

}  // namespace

Value* find_member(Value& object, std::string_view key) {
    return find_in(object, key);
}

const Value* find_member(const Value& object, std::string_view key) {
    return find_in(object, key);
}

void set_member(Value& object, std::string key, Value value) {
    // Replacing in place keeps the member's position; only a key not yet present grows the list,
    // at its end.
    if (Value* existing = find_member(object, key)) {
        *existing = std::move(value);
        return;
    }
    object.members.push_back(Member{std::move(key), std::move(value)});
}

void remove_member(Value& object, std::string_view key) {
    // Only the first match is erased; any later member with the same key stays.
    const auto found = std::find_if(object.members.begin(), object.members.end(),
                                    [key](const Member& member) { return member.key == key; });
    if (found != object.members.end()) {
        object.members.erase(found);
    }
}

}  // namespace tarven::editjson
