#pragma once

// The command that starts a dedicated server: read from the folder's own
// start scripts, else built from its single server jar, else a placeholder
// the user must edit.

#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

struct ServerCommandGuess {
    std::vector<std::string> command;  // the first element is always "java"
    std::string guess_note;            // one sentence for the user: where the command came from
    bool placeholder = false;          // true when it must be edited before the agent starts the server

    friend bool operator==(const ServerCommandGuess&, const ServerCommandGuess&) = default;
};

// Unreadable scripts, the start scripts this program wrote for its agent
// (is_generated_start_script) and an unlistable folder are passed over.
ServerCommandGuess detect_server_command(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
