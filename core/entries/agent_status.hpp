// The server agent's install state in a folder against the manifest's agent
// block, as the JSON of tarven_agent_status.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "manifest/agent_and_plexor.hpp"

namespace tarven {

// {"status":…,"installed":…,"latest":…,"folder":…,"staged":…}. Throws
// InvalidVersion for versions that cannot be compared and the file layer's
// IoError for a folder that cannot be inspected.
std::string agent_status_json(const inst::Fs& fs, std::string_view folder, const std::optional<AgentRelease>& agent);

}  // namespace tarven
