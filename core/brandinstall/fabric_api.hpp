#pragma once

// Places the downloaded Fabric API jar into a mods folder unless a jar there
// already provides it. The placement is one new file, so it needs no journal:
// the download is copied into a part file beside its target, checked again and
// moved onto its name without replacing anything.

#include <string_view>
#include <vector>

#include "brandinstall/install_types.hpp"
#include "fs/fs.hpp"
#include "manifest/fabric_api.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::inst {

// Whether a jar of `mods_folder` declares the mod id "fabric-api" (ASCII case
// and surrounding blanks ignored); false when there is no mods folder.
bool has_fabric_api(const Fs& fs, std::string_view mods_folder);

// The same answer from a scan_mod_jars result of the folder.
bool has_fabric_api(const std::vector<ModJar>& scanned);

namespace fabricapi {

// True when the jar was placed; false when the folder already had Fabric API
// and nothing was done. Takes the mods-folder lock (only `options.lock_path`
// and `options.lock_timeout_ms` are read) and repairs interrupted installs
// first. Throws VerificationError when the download or the name it would take
// is not what the manifest describes, LockedError, or the file layer's
// IoError; every refusal says that Fabric API was not installed.
bool place_if_missing(const Fs& fs, std::string_view mods_folder, std::string_view downloaded_path,
                      const FabricApiInfo& fabric, const InstallOptions& options);

}  // namespace fabricapi
}  // namespace tarven::inst
