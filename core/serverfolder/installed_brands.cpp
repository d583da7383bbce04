/*
 * Walks the brand table in order, skips client-only rows, and counts a brand as installed when
 * listing the mods folder for that brand's mod ids finds at least one jar.
 */
#include "serverfolder/installed_brands.hpp"

#include "manifest/brand_table.hpp"
#include "mods/brand_mod_ids.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::inst {

std::vector<std::string> installed_brands(const Fs& fs, std::string_view folder) {
    const std::string mods_folder = mods_folder_of(folder);
    std::vector<std::string> brands;
    for (const BrandBlockSpec& row : manifest_brand_table()) {
        if (row.client_only) continue;
        // One matching jar is enough, and a brand is added once however many of its jars are
        // found.
        if (!list_mod_jars(fs, mods_folder, brand_mod_ids(row.key, std::nullopt)).empty()) {
            brands.emplace_back(row.key);
        }
    }
    return brands;
}

}  // namespace tarven::inst
