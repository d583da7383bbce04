/*
 * Works out the server agent's install state in a folder and writes it as a five-member JSON
 * object. status_of picks the status from the manifest's agent block, the folder's presence and
 * the installed jar's version. staged_version reads the version of a jar waiting beside it as
 * tarven-agent.next.jar. agent_status_json writes status, installed, latest, folder and staged in
 * that fixed order.
 */
#include "entries/agent_status.hpp"

#include "agentpackage/jar_version.hpp"
#include "fs/path.hpp"
#include "json/json_writer.hpp"
#include "serverfolder/file_tests.hpp"
#include "version/version.hpp"

namespace tarven {
namespace {

constexpr std::string_view kStagedJar = "tarven-agent.next.jar";

struct AgentStatus {
    std::string_view status;
    std::optional<std::string> installed;
    std::optional<std::string> latest;
    std::optional<std::string> staged;
};

// The staged jar's version; a file error here only leaves it unknown.
std::optional<std::string> staged_version(const inst::Fs& fs, std::string_view folder) {
    const std::string staged = inst::path_join(folder, kStagedJar);
    try {
        // Anything but a plain file, a missing one included, means there is no staged jar.
        if (fs.stat(staged, true) != inst::FileKind::file) return std::nullopt;
    } catch (const inst::IoError&) {
        return std::nullopt;
    }
    return inst::agentpackage::jar_implementation_version(fs, staged);
}

AgentStatus status_of(const inst::Fs& fs, std::string_view folder, const std::optional<AgentRelease>& agent) {
    // Without an agent block nothing is known, not even the latest version.
    if (!agent) return {"UNAVAILABLE", std::nullopt, std::nullopt, std::nullopt};
    AgentStatus status{"NOT_SET_UP", std::nullopt, agent->latest, std::nullopt};
    // An empty folder means none was chosen: the status stays NOT_SET_UP, but the latest version
    // is still reported.
    if (folder.empty()) return status;
    if (fs.stat(folder, true) != inst::FileKind::folder) {
        status.status = "FOLDER_MISSING";
        return status;
    }
    status.installed = inst::agentpackage::installed_version(fs, folder);
    // An installed version that can't be read leaves NOT_SET_UP. For example, latest 1.4 against
    // installed 1.3 gives OUTDATED, and equal versions give CURRENT.
    if (status.installed) {
        status.status = is_newer_version(agent->latest, *status.installed) ? "OUTDATED" : "CURRENT";
    }
    status.staged = staged_version(fs, folder);
    return status;
}

}  // namespace

std::string agent_status_json(const inst::Fs& fs, std::string_view folder, const std::optional<AgentRelease>& agent) {
    const AgentStatus status = status_of(fs, folder, agent);
    std::string json = "{";
    json_append_string_member(json, "status", status.status);
    json += ',';
    json_append_key(json, "installed");
    json_append_optional_string(json, status.installed);
    json += ',';
    json_append_key(json, "latest");
    json_append_optional_string(json, status.latest);
    json += ',';
    json_append_key(json, "folder");
    // An empty folder is written through the optional-string writer as no value rather than as an
    // empty string.
    json_append_optional_string(json, folder.empty() ? std::nullopt : std::optional<std::string>(folder));
    json += ',';
    json_append_key(json, "staged");
    json_append_optional_string(json, status.staged);
    json += '}';
    return json;
}

}  // namespace tarven
