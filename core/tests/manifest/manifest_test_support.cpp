/*
 * Implements the manifest test helpers. It converts test text strictly from UTF-8 before
 * parse_json, writes JSON trees back as compact text, and loads fixtures from the test data
 * directory. mutated parses a manifest, walks a dotted path through nested objects, and then
 * replaces, adds or removes the last member before writing the whole tree back. Problems are
 * reported as non-fatal gtest failures, so each helper still returns a value and the calling test
 * keeps running.
 */
#include "manifest_test_support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "json/json_reader.hpp"
#include "json/json_writer.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"
#include "tests/text/oracle_run.hpp"

namespace tarven::test {
namespace {

JsonValue parse_any(std::string_view text) {
    std::u16string units;
    // parse_json takes UTF-16 units, so the text is converted strictly first; bad UTF-8 marks the
    // test failed, but parsing still goes ahead.
    EXPECT_TRUE(java::utf8_to_utf16_strict(text, units)) << "test JSON is not UTF-8";
    return parse_json(units);
}

void write_value(std::string& out, const JsonValue& value) {
    switch (value.kind()) {
        case JsonKind::null: out += "null"; break;
        case JsonKind::boolean: out += value.boolean() ? "true" : "false"; break;
        case JsonKind::number: out += java::format_double(value.number()); break;
        case JsonKind::string: json_append_string(out, value.text()); break;
        case JsonKind::array: {
            out += '[';
            for (std::size_t i = 0; i < value.elements().size(); ++i) {
                if (i != 0) out += ',';
                write_value(out, value.elements()[i]);
            }
            out += ']';
            break;
        }
        case JsonKind::object: {
            out += '{';
            // Members are written in their stored order, so an edited document keeps the fixture's
            // key order.
            for (std::size_t i = 0; i < value.members().size(); ++i) {
                if (i != 0) out += ',';
                json_append_string(out, value.members()[i].key);
                out += ':';
                write_value(out, value.members()[i].value);
            }
            out += '}';
            break;
        }
    }
}

// Returns the first member with the key. With duplicate keys only that first one is found, so
// mutated replaces the first occurrence.
JsonMember* find_member(JsonValue& object, std::string_view key) {
    for (JsonMember& member : object.members()) {
        if (member.key == key) return &member;
    }
    return nullptr;
}

}  // namespace

std::string read_data_file(std::string_view name) {
    // The path is TARVEN_TEST_DATA_DIR and the name joined by '/'; binary mode hands the bytes to
    // the parser unchanged.
    const std::string path = std::string(TARVEN_TEST_DATA_DIR) + "/" + std::string(name);
    std::ifstream file(path, std::ios::binary);
    // A missing file fails the test, but the function goes on and returns empty text.
    EXPECT_TRUE(file.good()) << "cannot open " << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

JsonValue json_object_from(std::string_view text) {
    JsonValue value = parse_any(text);
    EXPECT_EQ(value.kind(), JsonKind::object) << text;
    return value;
}

std::string json_text_of(const JsonValue& value) {
    std::string out;
    write_value(out, value);
    return out;
}

std::string valid_manifest_text() {
    // Read once into a function-local static; each call returns a copy, so a caller may edit its
    // text freely.
    static const std::string text = read_data_file("valid_manifest.json");
    return text;
}

std::string mutated(std::string_view manifest_text, std::string_view path,
                    std::optional<std::string_view> json_value) {
    JsonValue root = parse_any(manifest_text);
    JsonValue* object = &root;
    std::string_view rest = path;
    // Each pass splits off the key before the next dot. For example, "plumet.jars.plumet_ui.path"
    // descends through plumet, jars and plumet_ui, then edits path in that innermost object.
    for (;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view key = rest.substr(0, dot);
        if (dot == std::string_view::npos) {
            // Removal rebuilds the object without every member of that key, so duplicate keys are
            // removed too.
            if (!json_value) {
                JsonValue kept = json_empty_object();
                for (const JsonMember& m : object->members()) {
                    if (m.key != key) json_object_set(kept, m.key, m.value);
                }
                *object = std::move(kept);
            } else if (JsonMember* member = find_member(*object, key)) {
                member->value = parse_any(*json_value);
            } else {
                // An absent final key is added with json_object_set rather than failing, which
                // lets tests insert new members such as a blank jar key.
                json_object_set(*object, key, parse_any(*json_value));
            }
            // Whatever the depth, the whole root document is written back, not just the edited
            // object.
            return json_text_of(root);
        }
        JsonMember* member = find_member(*object, key);
        // An intermediate segment that is absent or not an object fails the test, and the document
        // is returned unchanged.
        if (member == nullptr || member->value.kind() != JsonKind::object) {
            ADD_FAILURE() << "no object at " << key << " in " << path;
            return json_text_of(root);
        }
        object = &member->value;
        rest = rest.substr(dot + 1);
    }
}

std::optional<std::string> run_python(std::string_view script, std::string_view input) {
    return test::run_python_script(script, input);
}

}  // namespace tarven::test
