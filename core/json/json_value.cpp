#include "json/json_value.hpp"

#include <utility>

namespace tarven {

const JsonValue* json_object_get(const JsonValue& value, std::string_view key) {
    if (value.kind != JsonKind::object) return nullptr;
    for (const JsonMember& member : value.members) {
        if (member.key == key) return member.value.kind == JsonKind::null ? nullptr : &member.value;
    }
    return nullptr;
}

void json_object_set(JsonValue& object, std::string key, JsonValue value) {
    for (JsonMember& member : object.members) {
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    object.members.push_back(JsonMember{std::move(key), std::move(value)});
}

JsonValue json_string_value(std::string text) {
    JsonValue value;
    value.kind = JsonKind::string;
    value.text = std::move(text);
    return value;
}

JsonValue json_number_value(double x) {
    JsonValue value;
    value.kind = JsonKind::number;
    value.number = x;
    return value;
}

JsonValue json_empty_object() {
    JsonValue value;
    value.kind = JsonKind::object;
    return value;
}

JsonValue json_copy(const JsonValue& value) { return value; }

}  // namespace tarven
