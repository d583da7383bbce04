#pragma once

// Which jars a brand install places, which installed jars it moves aside and
// which installed dependency jars it keeps.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brandinstall/install_types.hpp"
#include "fs/fs.hpp"
#include "manifest/brand_info.hpp"
#include "mods/brand_mod_ids.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::inst {

struct InstallPlan {
    std::vector<Placement> placements;  // the brand's own jar first
    std::vector<std::string> stale;     // full paths of installed jars to move aside
    std::vector<KeptJar> kept;
};

// The brand's own installed jars are always replaced; a dependency is replaced
// only when every installed copy is older than the packaged one, kept when its
// single copy is not, and refused when several copies exist and one is not
// older. Also refuses an update whose jar is gone and a target name taken by a
// jar the install does not replace. Reads only; throws IoError (kind 5).
InstallPlan plan_install(const Fs& fs, std::string_view mods_folder, std::string_view staging_folder,
                         const BrandInfo& brand, const ModIdList& own_ids, const std::optional<ModJar>& replacing);

}  // namespace tarven::inst
