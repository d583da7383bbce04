/*
 * Appends compact JSON text to a caller's std::string so that the output is pure ASCII whatever
 * bytes come in. json_append_string does all the escaping. The key, member, optional and array
 * helpers build on it and write no whitespace. They leave the outer braces, and the commas between
 * members, to the caller.
 */
#include "json/json_writer.hpp"

#include <algorithm>

#include "text/utf.hpp"

namespace tarven {
namespace {

template <typename Unit>
void append_escaped(std::string& out, Unit unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto u = static_cast<unsigned>(unit);
    switch (u) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    if (u >= 0x20 && u <= 0x7E) {
        out.push_back(static_cast<char>(u));
        return;
    }
    const char escape[6] = {'\\', 'u', kHex[u >> 12 & 15], kHex[u >> 8 & 15], kHex[u >> 4 & 15], kHex[u & 15]};
    out.append(escape, sizeof escape);
}

}  // namespace

void json_append_string(std::string& out, std::string_view text) {
    out.push_back('"');
    // The scan decides whether the UTF-16 conversion is needed at all. An empty text counts as
    // ASCII and gives a bare pair of quotes.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        // ASCII bytes are their own UTF-16 units.
        for (char c : text) append_escaped(out, static_cast<unsigned char>(c));
    } else {
        // A character outside the basic plane arrives as two surrogate units, and each is escaped
        // on its own.
        for (char16_t unit : java::utf8_to_utf16(text)) append_escaped(out, unit);
    }
    out.push_back('"');
}

void json_append_key(std::string& out, std::string_view name) {
    json_append_string(out, name);
    out.push_back(':');
}

void json_append_optional_string(std::string& out, const std::optional<std::string>& value) {
    if (value) {
        json_append_string(out, *value);
    } else {
        out += "null";
    }
}

void json_append_string_member(std::string& out, std::string_view name, std::string_view text) {
    json_append_key(out, name);
    json_append_string(out, text);
}

void json_append_bool_member(std::string& out, std::string_view name, bool value) {
    json_append_key(out, name);
    out += value ? "true" : "false";
}

void json_append_string_array(std::string& out, std::string_view name, std::span<const std::string> texts) {
    json_append_key(out, name);
    out.push_back('[');
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out.push_back(',');
        json_append_string(out, texts[i]);
    }
    out.push_back(']');
}

}  // namespace tarven
