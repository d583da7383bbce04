/*
 * Rewrites a settings body as compact JSON. The bytes are converted from UTF-8 to UTF-16, parsed
 * with editjson, and written back with no whitespace, keeping the order the parsed value holds. A
 * syntax error becomes std::invalid_argument carrying the parser's message.
 */
#include <stdexcept>

#include "agent/agent_request.hpp"
#include "editjson/printer.hpp"
#include "editjson/reader.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    // Keys and string values both go through editjson::json_escape, so escaping follows that
    // library's rules.
    out += editjson::json_escape(text);
    out += '"';
}

void write_compact(std::string& out, const editjson::Value& node) {
    switch (node.kind) {
    case editjson::Kind::object: {
        out += '{';
        bool first = true;
        // Members are written in the order the parsed object stores them.
        for (const editjson::Member& member : node.members) {
            if (!first) out += ',';
            first = false;
            append_quoted(out, member.key);
            out += ':';
            write_compact(out, member.value);
        }
        out += '}';
        break;
    }
    case editjson::Kind::array: {
        out += '[';
        bool first = true;
        for (const editjson::Value& element : node.elements) {
            if (!first) out += ',';
            first = false;
            write_compact(out, element);
        }
        out += ']';
        break;
    }
    case editjson::Kind::string: append_quoted(out, node.text); break;
    // A number is written from the text the value holds, not from a converted double.
    case editjson::Kind::number: out += node.text; break;
    case editjson::Kind::boolean: out += node.boolean ? "true" : "false"; break;
    case editjson::Kind::null: out += "null"; break;
    }
}

}  // namespace

std::string normalise_settings_body(std::string_view bytes) {
    editjson::Value document;
    try {
        document = editjson::parse(java::utf8_to_utf16(bytes));
    } catch (const editjson::SyntaxError& error) {
        // Only SyntaxError is translated; any other exception thrown by the conversion or the
        // parser passes through unchanged.
        throw std::invalid_argument(std::string("the JSON is not valid: ") + error.what());
    }
    std::string compact;
    // The input size is only a starting capacity; the string grows if escaping makes the output
    // longer.
    compact.reserve(bytes.size());
    write_compact(compact, document);
    return compact;
}

}  // namespace tarven
