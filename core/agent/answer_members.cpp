/*
 * Implements the member writers behind the header's rules. Lookups take nullable pointers, so a
 * missing object, a missing member and a value of the wrong kind all end up on the same fallback
 * path. Every writer starts with open_member, which decides on the comma from the last byte of
 * `out`. Members must therefore be appended right after the opening brace or right after a
 * previous member. Numbers go through java_int_cast. Instants are parsed by java::parse_instant
 * and written as a two-member object.
 */
#include "agent/answer_members.hpp"

#include <cmath>
#include <limits>

#include "json/json_writer.hpp"
#include "time/instant.hpp"

namespace tarven {

const JsonValue& shared_json_null() {
    // Built once on first call; C++ makes the initialisation of a function-local static
    // thread-safe. Every caller gets a reference to this same value.
    static const JsonValue null_value;
    return null_value;
}

const JsonValue* member_of(const JsonValue* object, std::string_view key) {
    // A null `object` is swapped for the shared null, so json_object_get always receives a
    // reference. What it returns for an absent key is passed through unchanged.
    return json_object_get(object == nullptr ? shared_json_null() : *object, key);
}

std::optional<std::string_view> json_text_of(const JsonValue* value) {
    if (value == nullptr || value->kind() != JsonKind::string) return std::nullopt;
    return std::string_view(value->text());
}

std::span<const JsonValue> json_elements_of(const JsonValue* value) {
    if (value == nullptr) return {};
    return value->elements();
}

bool is_filled_object(const JsonValue* value) {
    return value != nullptr && value->kind() == JsonKind::object && !value->members().empty();
}

std::int32_t java_int_cast(double x) noexcept {
    // NaN is handled first because every comparison with NaN is false, so it would slip past both
    // limit checks into the cast.
    if (std::isnan(x)) return 0;
    // The limits are tested before casting because converting an out-of-range double to int is
    // undefined behaviour. Examples: 3e9 gives 2147483647, -1e10 gives -2147483648, and -2.7
    // truncates to -2.
    if (x >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (x <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(x);
}

void open_member(std::string& out, std::string_view key) {
    // Only the last byte is checked. For "{" the first member gets no comma; after {"a":1 the next
    // member gets one.
    if (!out.empty() && out.back() != '{') out += ',';
    json_append_key(out, key);
}

void write_text_or_null(std::string& out, std::string_view key, const JsonValue* value) {
    open_member(out, key);
    if (const auto text = json_text_of(value)) {
        json_append_string(out, *text);
    } else {
        out += "null";
    }
}

void write_text_or(std::string& out, std::string_view key, const JsonValue* value,
                   std::string_view fallback) {
    open_member(out, key);
    json_append_string(out, json_text_of(value).value_or(fallback));
}

void write_bool(std::string& out, std::string_view key, const JsonValue* value, bool fallback) {
    open_member(out, key);
    // Anything other than a boolean, nullptr included, writes `fallback`.
    const bool flag = value != nullptr && value->kind() == JsonKind::boolean ? value->boolean() : fallback;
    out += flag ? "true" : "false";
}

void write_bool_or_null(std::string& out, std::string_view key, const JsonValue* value) {
    open_member(out, key);
    if (value == nullptr || value->kind() != JsonKind::boolean) {
        out += "null";
    } else {
        out += value->boolean() ? "true" : "false";
    }
}

void write_int(std::string& out, std::string_view key, const JsonValue* value,
               std::int32_t fallback) {
    open_member(out, key);
    const bool number = value != nullptr && value->kind() == JsonKind::number;
    // A number such as 7.9 is written as 7; any other kind writes `fallback`.
    out += std::to_string(number ? java_int_cast(value->number()) : fallback);
}

void write_int_or_null(std::string& out, std::string_view key, const JsonValue* value) {
    open_member(out, key);
    if (value == nullptr || value->kind() != JsonKind::number) {
        out += "null";
    } else {
        out += std::to_string(java_int_cast(value->number()));
    }
}

void write_instant(std::string& out, std::string_view key, const JsonValue* value) {
    open_member(out, key);
    const auto text = json_text_of(value);
    // A non-string and a string that does not parse as an instant both lead to null.
    const auto instant = text ? java::parse_instant(*text) : std::nullopt;
    if (!instant) {
        out += "null";
        return;
    }
    out += "{\"epoch_seconds\":";
    out += std::to_string(instant->epoch_seconds);
    out += ",\"nano\":";
    out += std::to_string(instant->nanoseconds);
    out += '}';
}

}  // namespace tarven
