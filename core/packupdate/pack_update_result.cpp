/*
 * Builds the compact success JSON of a pack update by hand, appending each key, its value and the
 * comma after it, so the members always come in a fixed order: ok, operation, new_version,
 * backup_path, then the two arrays.
 */
#include "packupdate/pack_update_result.hpp"

#include "json/json_writer.hpp"

namespace tarven {

std::string pack_update_result_json(const inst::PackUpdateResult& result) {
    std::string json = "{";
    json_append_key(json, "ok");
    // "ok" is the literal true here.
    json += "true,";
    json_append_key(json, "operation");
    json_append_string(json, "pack_update");
    json += ',';
    json_append_key(json, "new_version");
    json_append_string(json, result.new_version);
    json += ',';
    json_append_key(json, "backup_path");
    json_append_string(json, result.backup_path);
    json += ',';
    // The array helper takes its key, so no separate json_append_key precedes it.
    json_append_string_array(json, "player_backed_up", result.player_backed_up);
    json += ',';
    json_append_string_array(json, "removed_superseded", result.removed_superseded);
    json += '}';
    return json;
}

}  // namespace tarven
