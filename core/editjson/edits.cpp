/*
 * Carries out the editjson apply call: decodes and parses the document into an order-keeping tree,
 * parses the edit list, applies each edit in turn to that tree, then pretty-prints the result into
 * the caller's buffer. Every failure sets the error record and returns its status before copy_out
 * runs, so out_text is written only when the whole list applied. The edits share one tree in
 * memory, so a later edit sees what earlier ones set or removed.
 */
#include "editjson/edits.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "capi/buffer.hpp"
#include "capi/error.hpp"
#include "capi/lone_surrogate.hpp"
#include "editjson/printer.hpp"
#include "editjson/reader.hpp"
#include "json/json_reader.hpp"
#include "json/json_value.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"

namespace tarven {

namespace {

using editjson::Kind;
using Refusal = std::optional<std::string>;  // the sentence when an edit is refused

// Builds the node that a "set" edit puts in place. member_path names the
// member being set, for the one message that names it.
Refusal make_node(const std::string& type, const JsonValue* value, const std::string& member_path,
                  editjson::Value& node) {
    // A missing value and a value of the wrong kind get the same refusal.
    const bool is_number = value != nullptr && value->kind() == JsonKind::number;
    if (type == "int") {
        if (!is_number) {
            return "an int edit needs a number";
        }
        // The number is narrowed through java::double_to_long, so a fractional value still makes
        // an int node instead of refusing the edit.
        node = editjson::number_from_int(java::double_to_long(value->number()));
    } else if (type == "double") {
        if (!is_number) {
            return "a double edit needs a number";
        }
        // Infinity has no JSON text: writing it would leave a file that no
        // reader, this one included, could read back.
        if (!std::isfinite(value->number())) {
            return "a double edit needs a finite number for " + member_path + "; nothing was changed";
        }
        node = editjson::number_from_double(value->number());
    } else if (type == "string") {
        if (value == nullptr || value->kind() != JsonKind::string) {
            return "a string edit needs a string";
        }
        node.kind = Kind::string;
        node.text = std::string(value->text());
    } else if (type == "bool") {
        if (value == nullptr || value->kind() != JsonKind::boolean) {
            return "a bool edit needs true or false";
        }
        node.kind = Kind::boolean;
        node.boolean = value->boolean();
    } else if (type == "null") {
        // For null, object and array the edit's value is never read; object and array start as
        // empty containers.
        node.kind = Kind::null;
    } else if (type == "object") {
        node.kind = Kind::object;
    } else if (type == "array") {
        node.kind = Kind::array;
    } else {
        return "unknown edit type " + type;
    }
    return std::nullopt;
}

// Applies one edit to the document in memory. Objects on the way are never
// created: every name but the last must lead to an existing object.
Refusal apply_edit(editjson::Value& document, const JsonValue& edit) {
    const JsonValue* op = json_object_get(edit, "op");
    const JsonValue* path = json_object_get(edit, "path");
    // Each of these shapes gives the same sentence, so the caller cannot tell which part was
    // missing.
    if (edit.kind() != JsonKind::object || op == nullptr || op->kind() != JsonKind::string || path == nullptr ||
        path->kind() != JsonKind::array || path->elements().empty()) {
        return "each edit needs an op and a non-empty path array";
    }
    const auto names = path->elements();
    editjson::Value* parent = &document;
    std::string path_text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].kind() != JsonKind::string) {
            return "path entries must be strings";
        }
        // Checked for every name, the last included, so even a one-name path needs the document
        // itself to be an object; the refusal then names the empty path_text, reading "no object
        // at ".
        if (parent->kind != Kind::object) {
            return "no object at " + path_text;
        }
        // The last name is the member to set or remove, not a step to walk through, so the walk
        // stops before it.
        if (i + 1 == names.size()) {
            break;
        }
        // For the path ["a","b","c"] path_text grows to "/a/b", naming each object reached for the
        // refusal messages.
        path_text += '/';
        path_text += names[i].text();
        editjson::Value* next = editjson::find_member(*parent, names[i].text());
        if (next == nullptr || next->kind != Kind::object) {
            return "no object at " + path_text;
        }
        parent = next;
    }
    const std::string name(names.back().text());

    // remove is decided before any set requirement, so a remove edit needs neither type nor value.
    if (op->text() == "remove") {
        editjson::remove_member(*parent, name);
        return std::nullopt;
    }
    if (op->text() != "set") {
        return "op must be set or remove";
    }
    const JsonValue* type = json_object_get(edit, "type");
    if (type == nullptr || type->kind() != JsonKind::string) {
        return "a set edit needs a type";
    }
    editjson::Value node;
    // The full member path, such as "/a/b/c", goes to make_node only for its finite-number
    // message.
    if (Refusal refusal = make_node(std::string(type->text()), json_object_get(edit, "value"), path_text + '/' + name, node)) {
        return refusal;
    }
    editjson::set_member(*parent, name, std::move(node));
    return std::nullopt;
}

// A zero length gives an empty view without reading data, which the argument check allows to be
// null in that case.
std::string_view bytes_of(const char* data, std::uint64_t length) {
    return length == 0 ? std::string_view() : std::string_view(data, length);
}

}  // namespace

int apply_json_edits(const char* json, std::uint64_t json_length, const char* edits_json,
                     std::uint64_t edits_json_length, tarven_buffer* out_text, tarven_error* error) {
    const auto refuse = [error](int status, std::string_view message) {
        set_error(error, status, message);
        return status;
    };
    // A null pointer is accepted only together with length zero, standing for empty input.
    if ((json == nullptr && json_length != 0) || (edits_json == nullptr && edits_json_length != 0) ||
        out_text == nullptr) {
        return refuse(TARVEN_E_INVALID_ARGUMENT, "json, edits_json and out_text are required");
    }

    std::u16string units;
    // The document is checked as strict UTF-8 and read as UTF-16 units, so positions in its syntax
    // errors count units.
    if (!java::utf8_to_utf16_strict(bytes_of(json, json_length), units)) {
        return refuse(TARVEN_E_ENCODING, "json is not valid UTF-8");
    }
    editjson::Value document;
    try {
        document = editjson::parse(units);
    } catch (const editjson::SyntaxError& failure) {
        return refuse(TARVEN_E_PARSE, failure.what());
    }

    const std::string_view edits_bytes = bytes_of(edits_json, edits_json_length);
    // Checked before parsing so that bad bytes get an encoding status instead of a JSON one.
    if (!java::utf8_is_well_formed(edits_bytes)) {
        return refuse(TARVEN_E_ENCODING, "edits_json is not valid UTF-8");
    }
    JsonValue edits;
    try {
        edits = parse_json_utf8(edits_bytes);
    } catch (const JsonParseError& failure) {
        return refuse(TARVEN_E_INVALID_ARGUMENT, std::string("edits_json is not valid JSON: ") + failure.what());
    }
    // A single edit object that is not wrapped in an array is refused here.
    if (edits.kind() != JsonKind::array) {
        return refuse(TARVEN_E_INVALID_ARGUMENT, "edits_json must be an array");
    }
    for (const JsonValue& edit : edits.elements()) {
        // The first refused edit ends the call; edits before it changed only the tree in memory,
        // so nothing reaches out_text.
        if (Refusal refusal = apply_edit(document, edit)) {
            return refuse(TARVEN_E_INVALID_ARGUMENT, *refusal);
        }
    }

    const std::string printed = editjson::write_pretty(document);
    if (has_lone_surrogate(printed)) {
        return refuse(TARVEN_E_ENCODING, "the result holds a lone UTF-16 surrogate and cannot be written as UTF-8");
    }
    return copy_out(printed, out_text);
}

}  // namespace tarven
