/*
 * Sorts the two start scripts of a folder, the .bat first: a missing one is ignored, one that
 * already names tarven-agent.jar is left as it is, one this program generated is rewritten whole
 * when `allowed`, and any other is listed for hand editing.
 */
#include "agentsetup/script_retargeting.hpp"

#include "agentsetup/whole_file_write.hpp"
#include "fs/path.hpp"
#include "serverfolder/file_tests.hpp"
#include "serverfolder/start_script_text.hpp"
#include "serverfolder/start_scripts.hpp"

namespace tarven::inst {

ScriptRetargeting retarget_start_scripts(const Fs& fs, std::string_view folder, bool allowed) {
    ScriptRetargeting outcome;
    for (const std::string_view name : {kWindowsScriptName, kPosixScriptName}) {
        const std::string path = path_join(folder, name);
        if (!is_regular_file(fs, path)) continue;
        const std::string text = read_script_text(fs, path);
        const bool windows = name == kWindowsScriptName;
        // A plain substring search, so a script rewritten on an earlier run is skipped.
        const bool runs_current_jar = text.find(kAgentJarName) != std::string::npos;
        if (runs_current_jar) continue;
        if (allowed && is_generated_start_script(text, windows)) {
            replace_whole_file(fs, folder, name,
                               windows ? windows_start_script(kAgentJarName) : posix_start_script(kAgentJarName));
            outcome.scripts_migrated.emplace_back(name);
        } else {
            outcome.scripts_to_edit.emplace_back(name);
        }
    }
    return outcome;
}

}  // namespace tarven::inst
