#pragma once

// The checks a brand package must pass before the mods folder is touched: its
// jar list must claim no other product's mods, every listed jar must be in the
// package exactly as published and nothing unlisted may ride along, and the
// brand's own jar must not break a mod that is installed. Every refusal says
// that nothing in the mods folder was changed.

#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"
#include "manifest/brand_info.hpp"
#include "mods/brand_mod_ids.hpp"

namespace tarven::inst {

// Throws VerificationError when a listed jar carries another brand's mod id,
// or bundles one of the brand's own ids (`own_ids`) as a dependency.
void check_jar_ownership(const BrandInfo& brand, const ModIdList& own_ids, std::string_view mods_folder);

// Throws VerificationError when a listed jar path would not name a plain file
// in the package's mods folder and in the mods folder.
void check_jar_names(const BrandInfo& brand, std::string_view mods_folder);

// The first listed jar whose mod id is the brand's own (ASCII case ignored).
// Throws VerificationError "<block>.mod_id has no jar of its own".
const JarEntry& main_jar(const BrandInfo& brand);

// Every listed jar is a regular file in `staging_folder` with the published
// size, SHA-256, mod id and version, and the package's mods folder holds no
// unlisted jar. Throws VerificationError, or the file layer's IoError when a
// staged jar cannot be read.
void verify_contents(const Fs& fs, const BrandInfo& brand, std::string_view staging_folder,
                     std::string_view mods_folder);

// Throws ConflictError listing the installed jars of `mods_folder` that the
// brand's own staged jar declares it breaks at every version.
void check_breaks_conflicts(const Fs& fs, const BrandInfo& brand, std::string_view staging_folder,
                            std::string_view mods_folder);

// The regular files below `folder` (links followed), as `prefix` + "/" +
// their path relative to it, walking folders in byte order.
std::vector<std::string> list_package_files(const Fs& fs, std::string_view folder, std::string_view prefix);

}  // namespace tarven::inst
