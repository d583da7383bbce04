/*
 * Checks the members of the agent block and the Plexor block, already read from the manifest, and
 * copies them into an AgentRelease or a PlexorRelease. Each reader runs its checks in member order
 * and throws RuleError at the first rule broken, so a later member is never looked at once an
 * earlier one fails. The texts stored are the check helpers' results rather than the raw
 * arguments, and the file-name and digest rules run on those results.
 */
#include "manifest/agent_and_plexor.hpp"

#include "manifest/errors.hpp"
#include "manifest/rule_checks.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// Unlike check_sha256, these two blocks word the failure without the value.
std::string checked_sha256(std::string_view text, std::string_view name) {
    // The digest is trimmed before the length test, so surrounding blanks pass, but letter case is
    // kept as written.
    std::string trimmed = java::trim(text);
    if (!is_hex_of_length(trimmed, 64)) throw RuleError(join_text(name, " must be a 64-character hex SHA-256"));
    return trimmed;
}

}  // namespace

AgentRelease read_agent_block(std::string_view latest, std::string_view download_url,
                              std::string_view file_name, std::int64_t file_size,
                              std::string_view sha256) {
    AgentRelease release;
    release.latest = check_not_blank(latest, "agent.latest");
    release.download_url = check_https(download_url, "agent.download_url");
    release.file_name = check_not_blank(file_name, "agent.file_name");
    // The name rules run on the checked name in `release.file_name`, not on the raw `file_name`.
    if (!is_plain_file_name(release.file_name) || !ends_with_ignore_case(release.file_name, ".zip")) {
        throw RuleError("agent.file_name must be a plain .zip file name");
    }
    // The size is stored only once it is known not to be negative.
    check_not_negative(file_size, "agent.file_size");
    release.file_size = file_size;
    release.sha256 = checked_sha256(sha256, "agent.sha256");
    return release;
}

PlexorRelease read_plexor_block(std::string_view mod_id, std::string_view latest,
                                std::string_view download_url, std::string_view file_name,
                                std::int64_t file_size, std::string_view sha256) {
    PlexorRelease release;
    release.mod_id = check_not_blank(mod_id, "plexor.mod_id");
    release.latest = check_not_blank(latest, "plexor.latest");
    release.download_url = check_https(download_url, "plexor.download_url");
    release.file_name = check_not_blank(file_name, "plexor.file_name");
    // Unlike the agent's rule, a Plexor name beginning with '.' is refused, for example
    // ".hidden.jar".
    if (!is_plain_file_name(release.file_name) || release.file_name.starts_with('.') ||
        !ends_with_ignore_case(release.file_name, ".jar")) {
        throw RuleError("plexor.file_name must be a plain .jar file name");
    }
    check_not_negative(file_size, "plexor.file_size");
    release.file_size = file_size;
    release.sha256 = checked_sha256(sha256, "plexor.sha256");
    return release;
}

}  // namespace tarven
