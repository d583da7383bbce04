#pragma once

// A newer agent jar staged beside the running one, and put in place once the
// server is stopped. Both steps survive a crash at any file call: the pair
// tarven-agent.jar / tarven-agent.next.jar is wholly as before or wholly as
// after, tarven-agent.jar.bak is absent or a whole copy of an installed jar,
// and running the step again finishes it.

#include <optional>
#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "manifest/agent_and_plexor.hpp"

namespace tarven::inst::agentpackage {

// Verifies the package and puts its jar at the folder's
// tarven-agent.next.jar (replacing one staged earlier) through its hidden
// ".part" file; gives that path. Throws AgentPackageError, ZipFormatError or
// IoError, and then leaves no ".part" and any earlier staged jar as it was.
std::string stage_update(const Fs& fs, std::string_view server_folder, std::string_view package,
                         const AgentRelease& release);

// Puts a staged jar that is newer than the installed one (or any readable one
// when none is installed) in place, after copying the installed jar to
// tarven-agent.jar.bak; gives its version. A staged jar that is unreadable or
// not newer is deleted and gives none, as does a folder with nothing staged.
// Throws IoError, and InvalidVersion when a version is not a list of numbers
// (both jars then stay as they were).
std::optional<std::string> promote_staged(const Fs& fs, std::string_view server_folder);

}  // namespace tarven::inst::agentpackage
