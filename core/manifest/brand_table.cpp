/*
 * Holds the constant brand-block table and finds a row by key, ignoring blanks at either end and
 * the case of ASCII letters.
 */
#include "manifest/brand_table.hpp"

#include <array>
#include <string>

#include "text/trim.hpp"

namespace tarven {
namespace {

// The rows are in kind order, so kRows[k].kind equals k for each k from 0 to 6.
constexpr std::array<BrandBlockSpec, kManifestBrandCount> kRows{{
    //  kind  key        display    single client third  fabric
    {0, "plumet", "Plumet", false, false, false, false},
    {1, "zenth", "ZENTH", false, false, false, false},
    {2, "quorine", "QUORINE", false, false, false, false},
    {3, "fennick", "Fennick", true, false, false, false},
    {4, "merrin", "Merrin", true, false, false, false},
    {5, "vobble", "Vobble!", true, true, true, true},
    {6, "tamsel", "Tamsel", true, true, false, false},
}};

}  // namespace

std::span<const BrandBlockSpec, kManifestBrandCount> manifest_brand_table() { return kRows; }

// For example, " Zenth " becomes "zenth" and matches the row of kind 1. The pointer returned
// points into the static table.
const BrandBlockSpec* manifest_brand_by_key(std::string_view key) {
    const std::string wanted = java::ascii_lower(java::trim(key));
    for (const BrandBlockSpec& row : kRows) {
        if (row.key == wanted) return &row;
    }
    return nullptr;
}

}  // namespace tarven
