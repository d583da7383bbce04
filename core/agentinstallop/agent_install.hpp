#pragma once

// The two flows that put the server agent into a server folder from a
// downloaded package: a first install (jar, README, configuration and start
// scripts) and an update of an installed agent (the jar alone). Both end by
// re-targeting this program's own older start scripts.
//
// Callers tell failures apart by class: AgentInstallError (the folder or the
// installed version; nothing changed), FileInUseError (a child of it: the
// jar could not be replaced; test it first), AgentPackageError (the package;
// nothing changed), AgentSetupError, InvalidVersion, IoError, and what the
// random source throws.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "agentinstallop/agent_install_error.hpp"
#include "agentsetup/random_source.hpp"
#include "fs/fs.hpp"
#include "manifest/agent_and_plexor.hpp"

namespace tarven::inst {

struct AgentInstallResult {
    std::vector<std::string> written;
    std::vector<std::string> brands;
    bool brands_found = false;
    std::vector<std::string> command;
    std::string guess_note;
    bool placeholder = false;
    bool config_kept = false;
    std::vector<std::string> scripts_kept;
    std::vector<std::string> scripts_to_edit;
    std::vector<std::string> scripts_migrated;
};

struct AgentUpdateResult {
    std::string jar;  // always "tarven-agent.jar"
    std::string previous_version;
    std::string version;  // the agent block's latest; not read back from the new jar
    std::vector<std::string> scripts_to_edit;
    std::vector<std::string> scripts_migrated;
};

// Puts the unpacked jar (first path) in place of tarven-agent.jar (second).
using ReplaceFile = std::function<void(const std::string& unpacked_jar, const std::string& installed_jar)>;

// Refuses a folder that is not a server folder before the package is read;
// verifies the package; refuses a host that cannot finish the set-up
// (check_host_can_set_up); puts tarven-agent.jar and tarven-agent-README.md
// in place through their hidden ".part" files; sets the folder up;
// re-targets the scripts unless `keep_scripts`. Any other set-up failure
// comes after jar and README are in place. No ".part" survives.
AgentInstallResult install_agent(const Fs& fs, std::string_view folder, std::string_view package,
                                 const AgentRelease& release, const RandomSource& random, bool keep_scripts);

namespace agentpackage {

// Refuses a vanished folder, a folder without a readable agent jar and an
// agent that is not older than the block's latest; verifies the package;
// replaces tarven-agent.jar through its hidden ".part" file (by
// `replace_file` when given, else a replacing rename; an IoError there
// becomes FileInUseError); re-targets the scripts unless `keep_scripts`.
AgentUpdateResult update_agent(const Fs& fs, std::string_view folder, std::string_view package,
                               const AgentRelease& release, bool keep_scripts, const ReplaceFile& replace_file = {});

}  // namespace agentpackage
}  // namespace tarven::inst
