#pragma once

// The agent package's layout and the safe taking-out of its two files: the
// jar "tarven-agent-V/tarven-agent-V.jar" and "tarven-agent-V/README.md",
// where V is the agent block's version text byte for byte.

#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "manifest/agent_and_plexor.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst::agentpackage {

// The largest package entry copied.
inline constexpr std::uint64_t kPackageEntryMaxBytes = std::uint64_t{1} << 40;

// Refuses an empty name, a leading '/', any backslash or ':', and a ".."
// segment. Empty and "." segments are allowed.
bool is_safe_entry_name(std::string_view name);

std::string jar_entry_name(const AgentRelease& release);
std::string readme_entry_name(const AgentRelease& release);

// Streams the entry named `name` (a folder entry does not count) into a
// freshly created `destination`, synced and closed. Throws AgentPackageError
// "the archive has no <name>", ZipFormatError or IoError; a partial
// destination is left for the caller to remove.
void copy_entry(const Fs& fs, const ZipArchive& archive, std::string_view name, std::string_view destination);

// Checks every entry name, then copies the jar and the README. Nothing is
// written when a name is unsafe.
void unpack(const Fs& fs, std::string_view package, const AgentRelease& release, std::string_view jar_destination,
            std::string_view readme_destination);

// As unpack, for the jar alone.
void unpack_jar(const Fs& fs, std::string_view package, const AgentRelease& release,
                std::string_view jar_destination);

}  // namespace tarven::inst::agentpackage
