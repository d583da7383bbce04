/*
 * Keeps the nine catalogue rows in one constant table and serves it three ways: the whole table as
 * a fixed-size span, a row found by its key, and the text for a kind value.
 */
#include "catalog/builtin_brands.hpp"

#include <algorithm>
#include <array>

namespace tarven {
namespace {

// block_kind is the row's kind in the manifest's brand-block table, whose key
// is the row's own key.
constexpr std::array<BuiltinBrand, kBuiltinBrandCount> kBuiltinBrands = {{
    {"merrin", "Merrin", CatalogKind::BRAND, 4, true},
    {"vobble", "Vobble!", CatalogKind::BRAND, 5, true},
    {"zenth", "ZENTH", CatalogKind::BRAND, 1, true},
    {"quorine", "QUORINE", CatalogKind::BRAND, 2, true},
    {"plumet", "Plumet", CatalogKind::BRAND, 0, true},
    {"fennick", "Fennick", CatalogKind::BRAND, 3, true},
    {"nivlen", "Nivlen", CatalogKind::ON_SITE, 0, false},
    {"tamsel", "Tamsel", CatalogKind::TAMSEL, 0, false},
    {"varro", "Varro", CatalogKind::RETIRED, 0, false},
}};

}  // namespace

std::string_view catalog_kind_name(std::uint32_t kind) {
    switch (kind) {
        case 0: return "BRAND";
        case 1: return "TAMSEL";
        case 2: return "RETIRED";
        case 4: return "ON_SITE";
        case 5: return "SELF";
        case 6: return "AGENT";
        // 3 and every value not listed, including all above 6, land here.
        default: return "ANNOUNCED";
    }
}

std::span<const BuiltinBrand, kBuiltinBrandCount> builtin_brands() { return kBuiltinBrands; }

// A linear search in table order; the table's keys are all distinct, so at most one row can match.
const BuiltinBrand* find_catalog_row(std::string_view key) {
    const auto row = std::find_if(kBuiltinBrands.begin(), kBuiltinBrands.end(),
                                  [&](const BuiltinBrand& brand) { return brand.key == key; });
    // The pointer is into the static table, so it stays valid for the life of the program.
    return row == kBuiltinBrands.end() ? nullptr : &*row;
}

}  // namespace tarven
