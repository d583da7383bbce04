// Reading the configuration forgivingly: no content is an error, a defect
// costs only the member it touches, or the whole record its defaults.
#include <algorithm>
#include <string>

#include "json/json_reader.hpp"
#include "json/json_value.hpp"
#include "launcher/launcher_config.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// An absent member, a null member and a member of another type all give nullopt, so callers keep
// their default. The view points into `object` and is valid only while `object` is.
std::optional<std::string_view> string_member(const JsonValue& object, std::string_view key) {
    const JsonValue* value = json_object_get(object, key);
    if (value == nullptr || value->kind() != JsonKind::string) return std::nullopt;
    return value->text();
}

std::optional<bool> bool_member(const JsonValue& object, std::string_view key) {
    const JsonValue* value = json_object_get(object, key);
    if (value == nullptr || value->kind() != JsonKind::boolean) return std::nullopt;
    return value->boolean();
}

// `target` changes only for a real boolean, so a string such as "true" leaves the default in
// place.
void take_bool(const JsonValue& object, std::string_view key, bool& target) {
    if (const auto value = bool_member(object, key)) target = *value;
}

void take_string(const JsonValue& object, std::string_view key, std::string& target) {
    if (const auto value = string_member(object, key)) target = *value;
}

// A text that only counts when it is not blank.
void take_non_blank(const JsonValue& object, std::string_view key, std::optional<std::string>& target) {
    const auto value = string_member(object, key);
    // A blank text leaves the earlier value, nullopt by default, untouched. A non-blank text is
    // stored as written, untrimmed.
    if (value && !java::is_blank(*value)) target = std::string(*value);
}

bool is_retired_address(std::string_view address) {
    return std::find(retired_update_addresses.begin(), retired_update_addresses.end(), address) !=
           retired_update_addresses.end();
}

void take_manifest_url(const JsonValue& object, LauncherConfig& config) {
    const auto value = string_member(object, "manifest_url");
    // A blank address keeps the built-in default rather than leaving the record without one.
    if (!value || java::is_blank(*value)) return;
    // Only the comparison uses the trimmed text. An address padded with spaces still counts as
    // retired, while a kept address is stored with its spaces.
    if (is_retired_address(java::trim(*value))) {
        config.manifest_url = std::string(default_update_address);
        // config_to_state_json carries this flag to the host; config_file_text never writes it.
        config.manifest_url_migrated = true;
    } else {
        config.manifest_url = *value;
    }
}

// The display switch had two earlier names; the first boolean among them wins.
void take_island_enabled(const JsonValue& object, bool& target) {
    // The list order is the priority. A boolean island_enabled hides both older names, while a
    // non-boolean island_enabled falls through to perch_enabled.
    for (std::string_view key : {"island_enabled", "perch_enabled", "lwindow_enabled"}) {
        if (const auto value = bool_member(object, key)) {
            target = *value;
            return;
        }
    }
}

// The linked-server and agent members, read alike from both forms.
void take_server_and_agent(const JsonValue& object, LauncherConfig& config) {
    // All six members default to false or empty, so taking an empty text here loses nothing.
    take_bool(object, "linked_server_enabled", config.linked_server_enabled);
    take_string(object, "linked_server_url", config.linked_server_url);
    take_string(object, "linked_server_token", config.linked_server_token);
    take_string(object, "agent_folder", config.agent_folder);
    take_bool(object, "agent_autostart", config.agent_autostart);
    take_bool(object, "agent_stop_on_quit", config.agent_stop_on_quit);
}

}  // namespace

// Parses once. Bytes that are no UTF-8 JSON object give the whole default record; otherwise each
// member is read on its own, so a bad member costs only itself.
LauncherConfig config_parse_file(std::string_view bytes) {
    LauncherConfig config;
    const std::optional<JsonValue> object = try_parse_json_object_utf8(bytes);
    if (!object) return config;
    take_non_blank(*object, "pack_path", config.pack_path);
    take_manifest_url(*object, config);
    take_bool(*object, "auto_update", config.auto_update);
    take_non_blank(*object, "language", config.language);
    take_island_enabled(*object, config.island_enabled);
    take_server_and_agent(*object, config);
    return config;
}

// Uses the same parse as config_parse_file, so the two agree on which bytes yield the default
// record.
bool config_file_holds_object(std::string_view bytes) { return try_parse_json_object_utf8(bytes).has_value(); }

// Unlike the file form, there is no blank check and no retired-address replacement: empty texts
// are taken as given. Only the current island_enabled name is read.
LauncherConfig config_from_state_json(std::string_view bytes) {
    LauncherConfig config;
    const std::optional<JsonValue> object = try_parse_json_object_utf8(bytes);
    if (!object) return config;
    if (const auto value = string_member(*object, "pack_path")) config.pack_path = *value;
    take_string(*object, "manifest_url", config.manifest_url);
    take_bool(*object, "auto_update", config.auto_update);
    if (const auto value = string_member(*object, "language")) config.language = *value;
    take_bool(*object, "island_enabled", config.island_enabled);
    take_server_and_agent(*object, config);
    // Read only here. config_parse_file sets the flag itself when it replaces an address, and the
    // file form never holds it.
    take_bool(*object, "manifest_url_migrated", config.manifest_url_migrated);
    return config;
}

}  // namespace tarven
