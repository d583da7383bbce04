#pragma once

// Setting the agent up in a server folder: its configuration file with a new
// token and its two start scripts, each written only where nothing of that
// name exists yet.

#include <string>
#include <string_view>
#include <vector>

#include "agentsetup/random_source.hpp"
#include "fs/fs.hpp"

namespace tarven::inst {

struct AgentSetupResult {
    std::vector<std::string> written;  // in the order tarven-agent.json, .bat, .sh; only those created
    std::vector<std::string> brands;   // the brand keys of the configuration (or that it would have had)
    bool brands_found = false;         // the brands came from the server's mods folder
    std::vector<std::string> command;  // the server command
    std::string guess_note;            // where the command came from
    bool placeholder = false;          // the command is the placeholder
    bool config_kept = false;          // something named tarven-agent.json was there already
    std::vector<std::string> scripts_kept;  // start scripts left alone, .bat before .sh
};

// Detects the server command and the installed brands ("fennick" when none),
// then creates tarven-agent.json (owner-only, a new token from `random`, the
// server port) and the start scripts for `jar_name` where missing, each whole
// through a hidden temporary. Throws AgentSetupError for a server.properties
// that cannot be read as properties, what `random` throws (both before
// anything is written) and IoError; what was created before a failure stays.
AgentSetupResult setup_agent_folder(const Fs& fs, std::string_view folder, std::string_view jar_name,
                                    const RandomSource& random);

// Throws IoError, having changed nothing, when setup_agent_folder would need
// of the host what it does not offer: owner-only files, for a configuration
// that is not there yet. Callers that change the folder before the set-up
// ask this first.
void check_host_can_set_up(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
