/*
 * Writes the success JSON of a pack update member by member. Each helper writes a key with its
 * value, and this function adds the commas between them; the two string arrays end the object.
 */
#include "packupdateop/pack_update_result.hpp"

#include "json/json_writer.hpp"

namespace tarven {

std::string pack_update_result_json(const inst::PackUpdateResult& result) {
    std::string json = "{";
    json_append_key(json, "ok");
    // "ok" is written as its key followed by the raw text true and the comma, with no value
    // helper.
    json += "true,";
    json_append_string_member(json, "operation", "pack_update");
    json += ',';
    json_append_string_member(json, "new_version", result.new_version);
    json += ',';
    json_append_string_member(json, "backup_path", result.backup_path);
    json += ',';
    json_append_string_array(json, "player_backed_up", result.player_backed_up);
    json += ',';
    json_append_string_array(json, "removed_superseded", result.removed_superseded);
    json += '}';
    return json;
}

}  // namespace tarven
