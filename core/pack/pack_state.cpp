/*
 * Turns a PackState into its fixed JSON text and back. The writer builds the text by hand, one key
 * per line in a set order. It then creates the folder and writes atomically. The reader checks the
 * file kind, the size cap and UTF-8 before parsing, then takes each known member only when it has
 * the expected kind, so a file the writer made reads back as the same record.
 */
#include "pack/pack_state.hpp"

#include <cstdint>

#include "editjson/printer.hpp"
#include "fs/path.hpp"
#include "json/json_reader.hpp"
#include "text/utf.hpp"

namespace tarven::inst {
namespace {

// The 256 MiB cap that read_all applies to the state file.
constexpr std::uint64_t kPackStateMaxBytes = 268435456;

// One indented member line, where `last` drops the comma: key pack_path with value null, not last,
// gives two spaces, "pack_path": null, a comma and a newline.
void append_line(std::string& text, std::string_view key, std::string_view value, bool last) {
    text += "  \"";
    text += key;
    text += "\": ";
    text += value;
    text += last ? "\n" : ",\n";
}

}  // namespace

std::string json_quote_optional(const std::optional<std::string>& text) {
    // An absent text is written as a bare null, which json_optional_string reads back as absent.
    if (!text) return "null";
    return "\"" + editjson::json_escape(*text) + "\"";
}

std::optional<std::string> json_optional_string(const JsonValue& object, std::string_view name) {
    const JsonValue* member = json_object_get(object, name);
    if (member == nullptr || member->kind() != JsonKind::string) return std::nullopt;
    return std::string(member->text());
}

void write_pack_state(const Fs& fs, std::string_view path, const PackState& state) {
    // The file's key order is its own, not the record's: the flag stands fourth.
    std::string text = "{\n";
    append_line(text, "pack_path", json_quote_optional(state.pack_path), false);
    append_line(text, "installed_pack_version", json_quote_optional(state.installed_pack_version), false);
    append_line(text, "installed_launcher_version", json_quote_optional(state.installed_launcher_version), false);
    append_line(text, "auto_update_enabled", state.auto_update_enabled ? "true" : "false", false);
    append_line(text, "last_check_at", json_quote_optional(state.last_check_at), false);
    append_line(text, "last_backup_path", json_quote_optional(state.last_backup_path), true);
    text += "}\n";
    const std::string folder = parent_folder(path);
    if (!folder.empty()) fs.create_folder(folder);
    fs.write_atomically(path, text);
}

PackState read_pack_state(const Fs& fs, std::string_view path) {
    PackState state;
    if (fs.stat(path, true) != FileKind::file) {
        const std::string folder = parent_folder(path);
        // For example, root/pravine.json gives pack_path root, and a bare pravine.json gives
        // pravine.json itself.
        state.pack_path = folder.empty() ? std::string(path) : folder;
        return state;
    }
    const std::string bytes = fs.read_all(path, kPackStateMaxBytes);
    // Checked before parsing, so malformed bytes give this error and not a parse failure.
    if (!java::utf8_is_well_formed(bytes)) throw IoError(5, "Input length = 1");
    JsonValue object;
    try {
        object = parse_json_object_utf8(bytes);
    } catch (const JsonParseError& error) {
        throw IoError(5, "Failed to parse " + std::string(path) + ": " + error.what());
    }
    state.pack_path = json_optional_string(object, "pack_path");
    state.installed_pack_version = json_optional_string(object, "installed_pack_version");
    state.installed_launcher_version = json_optional_string(object, "installed_launcher_version");
    state.last_check_at = json_optional_string(object, "last_check_at");
    state.last_backup_path = json_optional_string(object, "last_backup_path");
    const JsonValue* flag = json_object_get(object, "auto_update_enabled");
    // Only a JSON true counts; a missing flag, the string "true" or a number all read as false.
    state.auto_update_enabled = flag != nullptr && flag->kind() == JsonKind::boolean && flag->boolean();
    return state;
}

}  // namespace tarven::inst
