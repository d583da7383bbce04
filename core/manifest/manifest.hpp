// The parsed update manifest: everything the update server says is currently
// published, with the warnings about blocks that could not be used. Built
// whole by parse_manifest (manifest/reader.hpp); its users only read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "manifest/agent_and_plexor.hpp"
#include "manifest/brand_info.hpp"
#include "manifest/creatures.hpp"
#include "manifest/fabric_api.hpp"
#include "manifest/holds.hpp"

namespace tarven {

// The whole pack's current release. Texts are kept as written, never blank.
struct PackRelease {
    std::string id;
    std::string latest;
    std::string published_at;          // as written; not parsed
    std::optional<std::string> title;  // absent when missing, not a string or blank
    std::string summary;
    std::string download_url;          // as written; not checked
    std::string file_name;             // as written; not checked
    std::int64_t file_size = 0;        // 0 or more
    std::string sha256;                // 64 hex digits as written
    std::string changelog_url;
};

// One platform build of the desktop launcher.
struct NativeBuild {
    std::string platform;  // "macos", "windows" or "linux"
    std::string download_url;
    std::string file_name;
    std::int64_t file_size = 0;
    std::string sha256;
    std::optional<std::string> min_os;
    std::optional<std::string> arch;
};

// The desktop launcher's current release.
struct LauncherRelease {
    std::string latest;
    std::string download_url;
    std::string file_name;
    std::int64_t file_size = 0;
    std::string sha256;
    std::string notes;
    std::vector<NativeBuild> native;  // at most one per platform, in the order macos, windows, linux
};

// The tamsel block read as a release of its own.
struct TamselRelease {
    std::optional<std::string> mod_id;
    std::string latest;
    std::string download_url;
    std::string file_name;
    std::int64_t file_size = 0;
    std::string sha256;
};

struct Manifest {
    PackRelease pack;
    std::optional<LauncherRelease> launcher;
    std::optional<TamselRelease> tamsel;
    std::vector<BrandInfo> brands;      // in kind order, at most one per kind
    std::vector<std::string> warnings;  // finished sentences, in reading order
    std::optional<AgentRelease> agent;
    std::optional<PlexorRelease> plexor;
    std::optional<DifficultyLock> difficulty_lock;
    std::optional<SpawnLock> spawn_lock;
    std::vector<CreatureEntry> creatures;  // never empty: the built-in list stands in
    std::optional<FabricApiInfo> fabric_api;

    // The brand entry of this kind, or null when the manifest has none.
    const BrandInfo* find_brand_entry(std::int32_t kind) const;
};

}  // namespace tarven
