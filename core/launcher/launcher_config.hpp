// The launcher configuration: the store's small settings record, its file
// form (launcher-config.json) and its state JSON for the host. The core owns
// both texts and every conversion; none of these functions touches a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "launcher/update_addresses.hpp"

namespace tarven {

struct LauncherConfig {
    std::optional<std::string> pack_path;  // the chosen Minecraft folder
    std::string manifest_url{default_update_address};
    bool auto_update = true;
    // A retired address was read and replaced; travels in the state JSON only.
    bool manifest_url_migrated = false;
    std::optional<std::string> language;
    bool island_enabled = true;
    bool linked_server_enabled = false;
    std::string linked_server_url;
    // Carried in the state JSON, never written to the file.
    std::string linked_server_token;
    std::string agent_folder;
    bool agent_autostart = false;
    bool agent_stop_on_quit = false;
};

// Reads the file's bytes. Never fails on content: bytes that are not UTF-8,
// not JSON or not an object give the defaults, and a member of the wrong
// type keeps its default. A retired update address becomes the default one.
LauncherConfig config_parse_file(std::string_view bytes);

// Whether reading `bytes` as file text takes its members: they are UTF-8 JSON
// whose top level is an object. False when reading gives the whole defaults.
bool config_file_holds_object(std::string_view bytes);

// Reads the host's state JSON, as forgivingly, taking texts exactly as given.
LauncherConfig config_from_state_json(std::string_view bytes);

// The compact, pure-ASCII state JSON of the record.
std::string config_to_state_json(const LauncherConfig& config);

// The file's 13 lines; "linked_server_token" is always written empty. Texts
// stay UTF-8, so a lone surrogate that the record may hold stays in its
// three-byte form: test the result with has_lone_surrogate before storing it.
std::string config_file_text(const LauncherConfig& config);

}  // namespace tarven
