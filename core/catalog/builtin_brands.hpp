// The maker's nine products as the store knows them, whether or not the
// current update manifest mentions them, in the store's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarven {

// What a catalogue row is; catalog_kind_name gives the text the catalogue writes.
enum class CatalogKind : std::int32_t {
    BRAND = 0,      // a mod published as a brand block of the manifest
    TAMSEL = 1,     // released through the manifest's own tamsel block
    RETIRED = 2,    // withdrawn; shows the pack's version and is listed last
    ANNOUNCED = 3,  // not yet released
    ON_SITE = 4,    // offered only through a page on the maker's web site
    SELF = 5,       // the store program itself
    AGENT = 6,      // the dedicated-server agent
};

// One catalogue row.
struct BuiltinBrand {
    std::string_view key;           // the app id; for a brand also its block key; lower-case ASCII
    std::string_view display_name;  // the product's name as shown
    CatalogKind kind = CatalogKind::BRAND;
    std::int32_t block_kind = 0;    // the kind of the row's brand block; 0 when it has none
    bool has_block = false;         // the row has a brand block in the manifest
};

inline constexpr std::size_t kBuiltinBrandCount = 9;

// "BRAND", "TAMSEL", "RETIRED", "ON_SITE", "SELF" or "AGENT" for 0, 1, 2, 4,
// 5 and 6; "ANNOUNCED" for 3 and for every value above 6.
std::string_view catalog_kind_name(std::uint32_t kind);

// The nine rows in store order: merrin, vobble, zenth, quorine, plumet,
// fennick, nivlen, tamsel, varro. Constant for the life of the program.
std::span<const BuiltinBrand, kBuiltinBrandCount> builtin_brands();

// The row whose key equals `key` byte for byte (no trimming, no case folding),
// or null. The store's and the agent's rows are not among them.
const BuiltinBrand* find_catalog_row(std::string_view key);

}  // namespace tarven
