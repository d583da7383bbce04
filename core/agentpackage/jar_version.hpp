#pragma once

// The version an agent jar declares in its manifest, and the version of the
// agent installed in a server folder.

#include <optional>
#include <string>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst::agentpackage {

// The largest manifest entry read.
inline constexpr std::uint64_t kJarManifestMaxBytes = 16777216;

// The trimmed Implementation-Version of the jar's main manifest section.
// Never throws: a missing or unreadable jar or manifest gives none.
std::optional<std::string> jar_implementation_version(const Fs& fs, std::string_view jar) noexcept;

// The version of the folder's tarven-agent.jar; never throws.
std::optional<std::string> installed_version(const Fs& fs, std::string_view server_folder) noexcept;

}  // namespace tarven::inst::agentpackage
