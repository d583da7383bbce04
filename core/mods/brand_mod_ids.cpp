/*
 * Maps brand keys to the mod ids that identify their jars. A fixed built-in table answers
 * exact-key lookups. brand_mod_ids puts a manifest-supplied id ahead of the built-in ones, and
 * other_brands_mod_ids gathers the built-in ids of every other row of the manifest brand table.
 * name_in_list_ci then matches a declared id against such a list.
 */
#include "mods/brand_mod_ids.hpp"

#include <algorithm>
#include <utility>

#include "text/trim.hpp"

namespace tarven::inst {
namespace {

struct BrandModIds {
    std::string_view key;
    ModIdList ids;
};

const std::vector<BrandModIds>& builtin_table() {
    // Built on first use; the initialisation of a local static is thread-safe.
    static const std::vector<BrandModIds> table = {
        {"plumet", {"plumet"}}, {"zenth", {"zenth"}},   {"quorine", {"quorine"}},
        {"fennick", {"fennick"}}, {"merrin", {"merrin"}}, {"vobble", {"vobble"}},
        {"tamsel", {"tamsel"}},
    };
    return table;
}

// Trims before lowering, so " Zenth " and "zenth" both fold to "zenth".
std::string folded(std::string_view text) { return java::ascii_lower(java::trim(text)); }

}  // namespace

const ModIdList& builtin_brand_mod_ids(std::string_view brand_key) {
    static const ModIdList none;
    for (const BrandModIds& row : builtin_table()) {
        // An exact byte match, so "Plumet" or " plumet" finds no row.
        if (row.key == brand_key) return row.ids;
    }
    return none;
}

ModIdList brand_mod_ids(std::string_view brand_key, std::optional<std::string_view> manifest_mod_id) {
    ModIdList ids;
    if (manifest_mod_id && !java::is_blank(*manifest_mod_id)) ids.push_back(java::trim(*manifest_mod_id));
    for (const std::string& id : builtin_brand_mod_ids(brand_key)) {
        // The duplicate check is byte-exact: a manifest id "plumet" drops the built-in "plumet",
        // but "Plumet" keeps both.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

ModIdList other_brands_mod_ids(std::string_view brand_key) {
    ModIdList ids;
    for (const BrandBlockSpec& row : manifest_brand_table()) {
        if (row.key == brand_key) continue;
        const ModIdList& own = builtin_brand_mod_ids(row.key);
        ids.insert(ids.end(), own.begin(), own.end());
    }
    return ids;
}

bool name_in_list_ci(std::string_view text, const ModIdList& ids) {
    const std::string wanted = folded(text);
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return folded(id) == wanted; });
}

const BrandBlockSpec* brand_row_of(std::string_view brand_key) { return manifest_brand_by_key(brand_key); }

}  // namespace tarven::inst
