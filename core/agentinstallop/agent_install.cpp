/*
 * Carries out the first-install and update flows on a server folder through the Fs service. Each
 * flow checks the folder first, then verifies the package's size and digest. It unpacks into
 * hidden ".part" files beside the destination and moves them over the final names.
 * with_parts_removed guards those steps so the parts are deleted after success and after any
 * exception. install_agent then sets the folder up and merges the set-up and retargeting results;
 * update_agent replaces only the jar. Both finish by retargeting the start scripts.
 */
#include "agentinstallop/agent_install.hpp"

#include "agentpackage/download_check.hpp"
#include "agentpackage/jar_version.hpp"
#include "agentpackage/package_entries.hpp"
#include "agentpackage/part_files.hpp"
#include "agentsetup/folder_setup.hpp"
#include "agentsetup/script_retargeting.hpp"
#include "fs/path.hpp"
#include "serverfolder/file_tests.hpp"
#include "serverfolder/server_folder.hpp"
#include "version/version.hpp"

namespace tarven::inst {
namespace {

constexpr std::string_view kReadmeName = "tarven-agent-README.md";

// Runs `body`; the listed hidden ".part" files are removed afterwards,
// whether it succeeded or not.
template <class Body>
void with_parts_removed(const Fs& fs, std::initializer_list<std::string_view> parts, Body&& body) {
    // On a throw, the parts are removed and `throw;` rethrows the same exception object. Callers
    // therefore still tell failures apart by their original class.
    try {
        body();
    } catch (...) {
        for (const std::string_view part : parts) remove_quietly(fs, part);
        throw;
    }
    for (const std::string_view part : parts) remove_quietly(fs, part);
}

}  // namespace

AgentInstallResult install_agent(const Fs& fs, std::string_view folder, std::string_view package,
                                 const AgentRelease& release, const RandomSource& random, bool keep_scripts) {
    // Checked before the package is read, so a refusal here touches nothing.
    if (!is_server_folder(fs, folder)) {
        throw AgentInstallError("this folder is not a server folder, so nothing was changed");
    }
    agentpackage::verify_download(fs, package, release);
    // The jar and README go in before the set-up: a host that cannot finish
    // it must be found out first, or the folder is left half set up.
    check_host_can_set_up(fs, folder);
    const std::string jar_part = part_path(folder, kAgentJarName);
    const std::string readme_part = part_path(folder, kReadmeName);
    AgentSetupResult setup;
    with_parts_removed(fs, {jar_part, readme_part}, [&] {
        agentpackage::unpack(fs, package, release, jar_part, readme_part);
        // The third argument true makes the move replace an existing file of that name.
        fs.move(jar_part, path_join(folder, kAgentJarName), true);
        fs.move(readme_part, path_join(folder, kReadmeName), true);
        // The set-up runs inside the guard but after both moves, so a set-up failure leaves the
        // jar and README in place.
        setup = setup_agent_folder(fs, folder, kAgentJarName, random);
    });
    // Runs outside the guard and after the set-up; `keep_scripts` is passed inverted. A failure
    // here leaves the jar, README and set-up as they are.
    ScriptRetargeting retargeting = retarget_start_scripts(fs, folder, !keep_scripts);

    AgentInstallResult result;
    // Fields are copied one by one. A new AgentSetupResult field must be added here or it never
    // reaches the result JSON.
    result.written = std::move(setup.written);
    result.brands = std::move(setup.brands);
    result.brands_found = setup.brands_found;
    result.command = std::move(setup.command);
    result.guess_note = std::move(setup.guess_note);
    result.placeholder = setup.placeholder;
    result.config_kept = setup.config_kept;
    result.scripts_kept = std::move(setup.scripts_kept);
    result.scripts_to_edit = std::move(retargeting.scripts_to_edit);
    result.scripts_migrated = std::move(retargeting.scripts_migrated);
    return result;
}

namespace agentpackage {

AgentUpdateResult update_agent(const Fs& fs, std::string_view folder, std::string_view package,
                               const AgentRelease& release, bool keep_scripts, const ReplaceFile& replace_file) {
    if (!is_directory(fs, folder)) {
        throw AgentInstallError("the server folder is no longer there, so nothing was changed");
    }
    // No value means no agent jar whose version could be read.
    const std::optional<std::string> installed = installed_version(fs, folder);
    if (!installed) throw AgentInstallError("no Tarven agent jar that can be read is installed in this folder");
    // Only a strictly newer release passes; an installed version that is equal or newer is refused
    // with its own number.
    if (!is_newer_version(release.latest, *installed)) {
        throw AgentInstallError("the installed agent is already " + *installed);
    }
    verify_download(fs, package, release);
    const std::string jar_part = part_path(folder, kAgentJarName);
    const std::string jar = path_join(folder, kAgentJarName);
    with_parts_removed(fs, {jar_part}, [&] {
        unpack_jar(fs, package, release, jar_part);
        try {
            // An empty std::function falls back to the Fs replacing move.
            if (replace_file) {
                replace_file(jar_part, jar);
            } else {
                fs.move(jar_part, jar, true);
            }
        } catch (const IoError&) {
            // Only IoError is translated; the guard still removes the unpacked ".part" as the
            // FileInUseError leaves.
            throw FileInUseError("Close the Tarven server window once, then press Update again.");
        }
    });
    ScriptRetargeting retargeting = retarget_start_scripts(fs, folder, !keep_scripts);
    // previous_version is the one read before the swap; version is the release's latest.
    return {std::string(kAgentJarName), *installed, release.latest, std::move(retargeting.scripts_to_edit),
            std::move(retargeting.scripts_migrated)};
}

}  // namespace agentpackage
}  // namespace tarven::inst
