#pragma once

// The journaled commit: the last step of a brand install, which changes the
// mods folder all or nothing. Staged jars are copied into part files, the jars
// they replace are moved aside, the parts are moved onto their names without
// replacing anything and the result is checked; only then is the journal
// rewritten with its commit point. A failure before that point puts the folder
// back; a crash before it is undone, and one after it finished, by the next
// recover_interrupted_commits.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brandinstall/install_types.hpp"
#include "fs/fs.hpp"
#include "manifest/brand_info.hpp"
#include "mods/brand_mod_ids.hpp"

namespace tarven::inst {

// Where the manifest's jar `jar`, unpacked into `staging_folder`, goes in
// `mods_folder`: mods/x.jar becomes <mods>/x.jar.
Placement make_placement(std::string_view staging_folder, std::string_view mods_folder, const JarEntry& jar);

// Places `placements` (never empty, the brand's own jar first) and moves the
// installed jars `stale` (full paths, all existing) out of the way. The caller
// holds the mods-folder lock, has run recovery and has made the mods folder.
// Of `options` only `on_stage` ("commit", before anything is written) and
// `after_renames` are used. Before the first part is copied, failures pass
// through unchanged; from there on, every failure is rolled back and raised as
// IoError (kind 5) saying either that the folder was put back exactly as it
// was or which files could not be put back. In the latter case the journal is
// kept, so the next recovery finishes the undo.
BrandInstallResult commit(const Fs& fs, std::string_view mods_folder, const ModIdList& own_ids,
                          const BrandInfo& brand, const std::vector<Placement>& placements,
                          const std::vector<std::string>& stale, const std::vector<KeptJar>& kept,
                          const InstallOptions& options);

struct MovedAside {
    std::string stale;
    std::string aside;
};

// Deletes the placed targets (last first), then moves every aside back onto its
// stale path without replacing (first first). Returns the file names that could
// not be deleted or moved back, in that order; empty when all was put back.
std::vector<std::string> undo_commit(const Fs& fs, const std::vector<std::string>& placed_targets,
                                     const std::vector<MovedAside>& moved_asides);

}  // namespace tarven::inst
