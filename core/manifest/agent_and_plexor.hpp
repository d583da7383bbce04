// The two stand-alone downloads a manifest may offer: the dedicated-server
// agent's package and the Plexor tool's jar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

// The dedicated-server agent's package. Every text is trimmed.
struct AgentRelease {
    std::string latest;
    std::string download_url;  // absolute https
    std::string file_name;     // a plain name ending ".zip"
    std::int64_t file_size = 0;
    std::string sha256;        // 64 hex digits, letter case as written
};

// The Plexor tool's jar. Every text is trimmed.
struct PlexorRelease {
    std::string mod_id;
    std::string latest;
    std::string download_url;  // absolute https
    std::string file_name;     // a plain name ending ".jar", not beginning with '.'
    std::int64_t file_size = 0;
    std::string sha256;        // 64 hex digits, letter case as written
};

// Applies the agent block's rules to its members as read; throws RuleError
// with the first rule broken.
AgentRelease read_agent_block(std::string_view latest, std::string_view download_url,
                              std::string_view file_name, std::int64_t file_size,
                              std::string_view sha256);

// Applies the Plexor block's rules to its members as read; throws RuleError
// with the first rule broken.
PlexorRelease read_plexor_block(std::string_view mod_id, std::string_view latest,
                                std::string_view download_url, std::string_view file_name,
                                std::int64_t file_size, std::string_view sha256);

}  // namespace tarven
