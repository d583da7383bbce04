#pragma once

// Checks a downloaded agent package against the update manifest's agent
// block before anything of it reaches a server folder.

#include <string_view>

#include "fs/fs.hpp"
#include "manifest/agent_and_plexor.hpp"

namespace tarven::inst::agentpackage {

// Size first, then SHA-256 (the published digest trimmed, letter case
// ignored). Throws AgentPackageError for a difference, IoError (kind 1 for a
// path that is not a regular file) for the file itself.
void verify_download(const Fs& fs, std::string_view package, const AgentRelease& release);

}  // namespace tarven::inst::agentpackage
