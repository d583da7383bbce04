/*
 * Lays out an order-keeping tree as indented JSON text. write_pretty starts write_value at depth 0
 * and adds the final line feed; write_value recurses, indenting members and elements one level
 * deeper than their container and closing each bracket at the container's own depth. json_escape
 * supplies the body of every key and string.
 */
#include "editjson/printer.hpp"

namespace tarven::editjson {

namespace {

void append_indent(std::string& out, std::int32_t depth) {
    // Two spaces per level, so depth 3 gives six spaces.
    out.append(2 * static_cast<std::size_t>(depth), ' ');
}

void append_quoted(std::string& out, std::string_view bytes) {
    out += '"';
    out += json_escape(bytes);
    out += '"';
}

}  // namespace

std::string json_escape(std::string_view bytes) {
    static constexpr char hex_digits[] = "0123456789abcdef";
    std::string escaped;
    // Reserves a little over the input size, since most bytes copy through unchanged.
    escaped.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        default:
            if (byte < 0x20) {
                escaped += "\\u00";
                escaped += hex_digits[byte >> 4];
                escaped += hex_digits[byte & 0x0F];
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

void write_value(std::string& out, const Value& node, std::int32_t depth) {
    switch (node.kind) {
    case Kind::object:
        if (node.members.empty()) {
            out += "{}";
            return;
        }
        // At depth 0 an object with one member a set to 1 prints as "{", a line feed, two spaces,
        // "a": 1, a line feed and "}".
        out += "{\n";
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            const Member& member = node.members[i];
            append_indent(out, depth + 1);
            append_quoted(out, member.key);
            out += ": ";
            write_value(out, member.value, depth + 1);
            // Every member but the last is followed by a comma and line feed, the last only by a
            // line feed, so no trailing comma appears.
            out += i + 1 < node.members.size() ? ",\n" : "\n";
        }
        append_indent(out, depth);
        out += '}';
        return;
    case Kind::array:
        if (node.elements.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < node.elements.size(); ++i) {
            append_indent(out, depth + 1);
            write_value(out, node.elements[i], depth + 1);
            out += i + 1 < node.elements.size() ? ",\n" : "\n";
        }
        append_indent(out, depth);
        out += ']';
        return;
    case Kind::string:
        append_quoted(out, node.text);
        return;
    case Kind::number:
        // The node's own text, never one made from the double: that is what
        // keeps 1.50 and 1E2 as they were written.
        out += node.text;
        return;
    case Kind::boolean:
        out += node.boolean ? "true" : "false";
        return;
    case Kind::null:
        out += "null";
        return;
    }
}

std::string write_pretty(const Value& node) {
    std::string out;
    write_value(out, node, 0);
    out += '\n';
    return out;
}

}  // namespace tarven::editjson
