/*
 * Renders a parsed JSON value as the plain text the release notes show, building one growing
 * string. json_to_display_text starts an empty buffer and append_display_text recurses through
 * arrays and objects into it; string_member looks up one member and renders it, giving empty text
 * when the lookup finds nothing.
 */
#include "changelog/display_text.hpp"

#include "text/number_text.hpp"

namespace tarven {
namespace {

void append_display_text(std::string& out, const JsonValue* value) {
    if (value == nullptr) {
        out += "null";
        return;
    }
    switch (value->kind()) {
        case JsonKind::null: out += "null"; return;
        case JsonKind::boolean: out += value->boolean() ? "true" : "false"; return;
        case JsonKind::number: out += java::format_double(value->number()); return;
        // Strings are appended raw, so the array ["a", 1] renders as [a, 1.0]: no quotes or
        // escapes ever appear.
        case JsonKind::string: out += value->text(); return;
        case JsonKind::array: {
            out.push_back('[');
            // The separator starts empty and becomes ", " after the first element, so only the
            // gaps between elements get one, and an empty array yields [].
            const char* separator = "";
            for (const JsonValue& element : value->elements()) {
                out += separator;
                append_display_text(out, &element);
                separator = ", ";
            }
            out.push_back(']');
            return;
        }
        case JsonKind::object: {
            out.push_back('{');
            const char* separator = "";
            for (const JsonMember& member : value->members()) {
                out += separator;
                out += member.key;
                out.push_back('=');
                append_display_text(out, &member.value);
                separator = ", ";
            }
            out.push_back('}');
            return;
        }
    }
}

}  // namespace

std::string json_to_display_text(const JsonValue* value) {
    std::string out;
    append_display_text(out, value);
    return out;
}

}  // namespace tarven

namespace tarven::changelog {

std::string string_member(const JsonValue& object, std::string_view name) {
    const JsonValue* member = json_object_get(object, name);
    return member == nullptr ? std::string() : json_to_display_text(member);
}

}  // namespace tarven::changelog
