// One brand's install state in a Minecraft folder, as the store shows it on
// the brand's row.
#pragma once

#include <string>
#include <string_view>

#include "fs/fs.hpp"
#include "manifest/brand_table.hpp"
#include "manifest/manifest.hpp"

namespace tarven::inst {

// The compact JSON of the brand of `row` in `pack_root` (empty when no folder
// is known), with the manifest's block of that brand when `manifest` is given.
// Only reads, and takes no lock: an install running meanwhile may make the
// answer stale, never wrong about what was there when it looked.
std::string brand_state_json(const Fs& fs, std::string_view pack_root, const Manifest* manifest,
                             const BrandBlockSpec& row);

}  // namespace tarven::inst
