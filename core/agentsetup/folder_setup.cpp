/*
 * Prepares a server folder for the agent. It gathers the server command, the installed brands and
 * the port, then creates the configuration file and the two start scripts, each only where the
 * name is free. The result records what was written and what was kept. check_host_can_set_up is
 * the check to make first: it tests the one host requirement, owner-only file creation, that a
 * configuration not yet present needs.
 */
#include "agentsetup/folder_setup.hpp"

#include <tarven/host_services.h>

#include "agentsetup/agent_config_text.hpp"
#include "agentsetup/agent_token.hpp"
#include "agentsetup/owner_only_files.hpp"
#include "agentsetup/script_retargeting.hpp"
#include "agentsetup/whole_file_write.hpp"
#include "fs/path.hpp"
#include "serverfolder/installed_brands.hpp"
#include "serverfolder/server_command.hpp"
#include "serverfolder/server_port.hpp"
#include "serverfolder/start_script_text.hpp"

namespace tarven::inst {
namespace {

constexpr std::string_view kDefaultBrand = "fennick";
constexpr std::string_view kNoOwnerOnlyFiles =
    "the host's file service cannot create owner-only files (TARVEN_OPEN_CREATE_PRIVATE), which the agent's "
    "configuration needs for its token, so nothing was changed";

bool name_taken(const Fs& fs, std::string_view folder, std::string_view name) {
    // Any kind of entry other than missing, a folder included, counts as taken, so nothing already
    // at that name is overwritten.
    return fs.stat(path_join(folder, name), true) != FileKind::missing;
}

}  // namespace

AgentSetupResult setup_agent_folder(const Fs& fs, std::string_view folder, std::string_view jar_name,
                                    const RandomSource& random) {
    AgentSetupResult result;
    ServerCommandGuess guess = detect_server_command(fs, folder);
    result.command = std::move(guess.command);
    result.guess_note = std::move(guess.guess_note);
    result.placeholder = guess.placeholder;

    result.brands = installed_brands(fs, folder);
    result.brands_found = !result.brands.empty();
    // The default brand goes only into the configuration's list; brands_found stays false so
    // callers can tell that no brand was found.
    if (!result.brands_found) result.brands.emplace_back(kDefaultBrand);

    if (name_taken(fs, folder, kAgentConfigName)) {
        result.config_kept = true;
    } else {
        // The port and the token are made before the file is created, so a bad server.properties
        // or a failing random source leaves nothing written.
        const std::int32_t port = read_server_port(fs, folder);
        const std::string token = make_agent_token(random);
        create_whole_file(fs, folder, kAgentConfigName,
                          agent_config_text(result.command, result.brands, token, port), open_private);
        result.written.emplace_back(kAgentConfigName);
    }

    for (const std::string_view name : {kWindowsScriptName, kPosixScriptName}) {
        if (name_taken(fs, folder, name)) {
            result.scripts_kept.emplace_back(name);
            continue;
        }
        const bool windows = name == kWindowsScriptName;
        create_whole_file(fs, folder, name, windows ? windows_start_script(jar_name) : posix_start_script(jar_name),
                          open_exclusive);
        result.written.emplace_back(name);
    }
    return result;
}

void check_host_can_set_up(const Fs& fs, std::string_view folder) {
    if (name_taken(fs, folder, kAgentConfigName)) return;  // kept as it is, never written
    if (!host_offers_owner_only_files(fs, folder)) {
        throw IoError(TARVEN_SERVICE_IO_ERROR, std::string(kNoOwnerOnlyFiles));
    }
}

}  // namespace tarven::inst
