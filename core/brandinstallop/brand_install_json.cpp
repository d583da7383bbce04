/*
 * Builds the success JSON of a brand install by direct string appends. After the opening
 * "ok":true, every member is added through a comma-first helper, so no member ever needs a
 * trailing comma. The kept jars become an array of objects whose version goes through
 * json_append_optional_string, because the jar may declare none.
 */
#include "brandinstallop/brand_install_json.hpp"

#include <vector>

#include "json/json_writer.hpp"

namespace tarven {
namespace {

// Writes the comma before the member, which only works because some member has already been
// written.
void append_member(std::string& out, std::string_view key, std::string_view value) {
    out += ',';
    json_append_string_member(out, key, value);
}

void append_string_array(std::string& out, std::string_view key,
                         const std::vector<std::string>& values) {
    out += ',';
    json_append_string_array(out, key, values);
}

// Inside each object the first member goes in without a comma and the later ones through the comma
// helpers.
void append_kept(std::string& out, const std::vector<inst::KeptJar>& kept) {
    out += ',';
    json_append_key(out, "kept");
    out += '[';
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const inst::KeptJar& jar = kept[i];
        if (i != 0) out += ',';
        out += '{';
        json_append_string_member(out, "mod_id", jar.mod_id);
        append_member(out, "file_name", jar.file_name);
        out += ',';
        json_append_key(out, "version");
        json_append_optional_string(out, jar.version);
        append_member(out, "bundled_version", jar.bundled_version);
        out += ',';
        json_append_bool_member(out, "comparable", jar.comparable);
        out += '}';
    }
    out += ']';
}

}  // namespace

// fabric_api_result is written as given, and display appears only in the message.
std::string brand_install_json(std::string_view block, std::string_view display,
                               const inst::BrandInstallResult& result,
                               std::string_view fabric_api_result) {
    std::string out = "{";
    json_append_key(out, "ok");
    out += "true";
    append_member(out, "operation", "brand_install");
    append_member(out, "block", block);
    append_member(out, "version", result.version);
    append_member(out, "own_jar", result.own_jar);
    append_string_array(out, "installed", result.installed);
    append_string_array(out, "removed", result.removed);
    append_kept(out, result.kept);
    append_string_array(out, "leftover", result.leftover);
    append_member(out, "fabric_api", fabric_api_result);
    // For example, display "Foo" with version "1.2" gives "Foo 1.2 is installed.".
    append_member(out, "message",
                  std::string(display) + " " + result.version + " is installed.");
    out += '}';
    return out;
}

}  // namespace tarven
