/*
 * Stages and installs a newer agent jar in a server folder. stage_update checks the download,
 * unpacks its jar into a hidden .part file and renames that to tarven-agent.next.jar.
 * promote_staged runs later and compares the staged jar's manifest version with the installed one.
 * It deletes a staged jar that is unreadable or not newer; otherwise it backs up the installed jar
 * and renames the staged one over it. Each file reaches its final name only by a rename.
 */
#include "agentpackage/staging.hpp"

#include "agentpackage/download_check.hpp"
#include "agentpackage/jar_version.hpp"
#include "agentpackage/package_entries.hpp"
#include "agentpackage/part_files.hpp"
#include "fs/path.hpp"
#include "serverfolder/file_tests.hpp"
#include "version/version.hpp"

namespace tarven::inst::agentpackage {
namespace {

constexpr std::string_view kAgentJar = "tarven-agent.jar";
constexpr std::string_view kStagedJar = "tarven-agent.next.jar";
constexpr std::string_view kBackupJar = "tarven-agent.jar.bak";

// Writes the copy through its hidden ".part" file and renames it over the
// backup only when whole, so a backup is never partial.
void back_up(const Fs& fs, std::string_view folder, std::string_view jar) {
    const std::string part = part_path(folder, kBackupJar);
    try {
        OutputFile out = open_fresh_output(fs, part);
        fs.for_each_chunk(jar, [&](std::string_view chunk) { out.write(chunk); });
        out.flush();
        out.close();
        fs.move(part, path_join(folder, kBackupJar), true);
    } catch (...) {
        remove_quietly(fs, part);
        throw;
    }
}

}  // namespace

std::string stage_update(const Fs& fs, std::string_view server_folder, std::string_view package,
                         const AgentRelease& release) {
    // Verification comes before any write, so a package that is refused leaves the folder
    // untouched.
    verify_download(fs, package, release);
    const std::string part = part_path(server_folder, kStagedJar);
    const std::string target = path_join(server_folder, kStagedJar);
    try {
        unpack_jar(fs, package, release, part);
        fs.move(part, target, true);
    } catch (...) {
        remove_quietly(fs, part);
        throw;
    }
    // After a successful rename this usually finds nothing; errors are swallowed so that a
    // finished stage is never reported as failed.
    remove_quietly(fs, part);
    return target;
}

std::optional<std::string> promote_staged(const Fs& fs, std::string_view server_folder) {
    const std::string staged = path_join(server_folder, kStagedJar);
    if (!is_regular_file(fs, staged)) return std::nullopt;
    const std::optional<std::string> staged_version = jar_implementation_version(fs, staged);
    const std::optional<std::string> current_version = installed_version(fs, server_folder);
    // With no installed version, any readable staged jar goes through. A staged 1.4 against an
    // installed 1.4 is not newer and is deleted. is_newer_version may throw InvalidVersion here,
    // before anything is changed.
    if (!staged_version || (current_version && !is_newer_version(*staged_version, *current_version))) {
        fs.remove_file(staged);
        return std::nullopt;
    }
    const std::string jar = path_join(server_folder, kAgentJar);
    // The backup is complete before the rename, so a crash between the two leaves the installed
    // jar in place with a whole copy beside it.
    if (is_regular_file(fs, jar)) back_up(fs, server_folder, jar);
    fs.move(staged, jar, true);
    return staged_version;
}

}  // namespace tarven::inst::agentpackage
