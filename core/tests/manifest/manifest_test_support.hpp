// Helpers shared by the manifest tests: fixtures, small JSON objects, a
// JSON text writer for mutated documents, and the Python oracle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json/json_value.hpp"

namespace tarven::test {

// The bytes of a file under this test folder's data directory.
std::string read_data_file(std::string_view name);

// Parses a JSON object from UTF-8 text; the test fails on bad text.
JsonValue json_object_from(std::string_view text);

// Writes a JsonValue back as compact JSON text (numbers by Java's rules), so
// that a mutated document can be handed to parse_manifest as bytes.
std::string json_text_of(const JsonValue& value);

// Runs `python3 -c <script>` with `input` on standard input and gives its
// standard output, or nothing when Python is not on this machine.
std::optional<std::string> run_python(std::string_view script, std::string_view input);

}  // namespace tarven::test

namespace tarven::test {

// The realistic valid manifest with all seven brand blocks and every
// optional block.
std::string valid_manifest_text();

// The manifest text with the member at a dotted path replaced by (or, when
// missing, set to) the JSON value `json_value`; with no value, the member is
// removed. Path segments are member keys.
std::string mutated(std::string_view manifest_text, std::string_view path,
                    std::optional<std::string_view> json_value);

}  // namespace tarven::test
