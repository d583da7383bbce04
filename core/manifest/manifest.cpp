/*
 * Looks up a brand entry by kind with a linear scan, returning the first match.
 */
#include "manifest/manifest.hpp"

namespace tarven {

const BrandInfo* Manifest::find_brand_entry(std::int32_t kind) const {
    for (const BrandInfo& brand : brands) {
        if (brand.kind == kind) return &brand;
    }
    return nullptr;
}

}  // namespace tarven
