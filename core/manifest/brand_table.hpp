// The seven brand blocks an update manifest may carry, with the flags that
// decide how each brand is packaged and installed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarven {

// One row of the manifest's brand-block table.
struct BrandBlockSpec {
    std::int32_t kind;         // 0 to 6; BrandInfo entries carry it
    std::string_view key;      // the block's key in the manifest, lower case
    std::string_view display;  // the brand's name in user-facing sentences
    bool single_jar;           // the package is one .jar; otherwise a .zip carrying the jars
    bool client_only;          // never listed among the brands of a server folder
    bool third_party;          // made by someone else: the user accepts a notice before the first install
    bool needs_fabric_api;     // installing the brand places the Fabric API first
};

inline constexpr std::size_t kManifestBrandCount = 7;

// The seven rows in kind order (plumet, zenth, quorine, fennick, merrin,
// vobble, tamsel). Constant for the life of the program.
std::span<const BrandBlockSpec, kManifestBrandCount> manifest_brand_table();

// The row whose key equals `key` once trimmed (bytes up to 0x20) and with its
// ASCII letters lower-cased; null when none does.
const BrandBlockSpec* manifest_brand_by_key(std::string_view key);

}  // namespace tarven
