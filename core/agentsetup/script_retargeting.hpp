#pragma once

// Start scripts this program wrote for an older agent jar name (one that
// begins with "tarven-agent") rewritten for "tarven-agent.jar", and the ones
// the user must edit by hand.

#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

inline constexpr std::string_view kAgentJarName = "tarven-agent.jar";
inline constexpr std::string_view kWindowsScriptName = "start-with-tarven.bat";
inline constexpr std::string_view kPosixScriptName = "start-with-tarven.sh";

struct ScriptRetargeting {
    std::vector<std::string> scripts_migrated;  // names rewritten for tarven-agent.jar
    std::vector<std::string> scripts_to_edit;   // names that do not run tarven-agent.jar and were left alone

    friend bool operator==(const ScriptRetargeting&, const ScriptRetargeting&) = default;
};

// Looks at start-with-tarven.bat, then start-with-tarven.sh. With `allowed`,
// a script that is exactly this program's own for another jar name is
// rewritten whole (hidden temporary, sync, replacing rename) and keeps its
// permission bits; any other script that never mentions tarven-agent.jar is
// listed to edit. Throws the file layer's IoError, and IoError(5, "Input
// length = 1") for a script that is not UTF-8; a script already rewritten
// stays rewritten.
ScriptRetargeting retarget_start_scripts(const Fs& fs, std::string_view folder, bool allowed);

}  // namespace tarven::inst
