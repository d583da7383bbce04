#pragma once

// Turns a downloaded brand package into installed jars. Under the mods-folder
// lock it repairs interrupted installs, checks the package against the
// manifest, unpacks it into a fresh work folder, checks what it unpacked,
// decides which jars to place, replace and keep, and hands that to the
// journaled commit.

#include <optional>
#include <string_view>

#include "brandinstall/install_types.hpp"
#include "fs/fs.hpp"
#include "manifest/brand_info.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::inst {

// `package_path` is a zip of the brand's jars, or for a single-jar brand the
// jar itself. `replacing` is the installed jar an update replaces (only its
// path is read); for a first install it is empty. Stages are reported through
// `options.on_stage`; the work folder is removed and the lock released
// whatever happens. Throws std::invalid_argument (no work_parent),
// LockedError, VerificationError, ConflictError, IoError, or what on_stage
// throws; every refusal made before the commit leaves the mods folder as it
// was and says so.
BrandInstallResult install_brand(const Fs& fs, std::string_view mods_folder, std::string_view package_path,
                                 const BrandInfo& brand, const std::optional<ModJar>& replacing,
                                 const InstallOptions& options);

}  // namespace tarven::inst
