#pragma once

// Which mod ids identify each brand's jars. A jar belongs to a brand by the id
// its fabric.mod.json declares, never by its file name.

#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "manifest/brand_table.hpp"

namespace tarven::inst {

using ModIdList = std::vector<std::string>;

// The built-in ids of the brand whose key equals `brand_key` byte for byte,
// or an empty list. The reference stays valid for the life of the program.
const ModIdList& builtin_brand_mod_ids(std::string_view brand_key);

// The ids to scan for: the manifest block's mod id (trimmed, when present and
// not blank) first, then the built-in ids not already listed.
ModIdList brand_mod_ids(std::string_view brand_key, std::optional<std::string_view> manifest_mod_id);

// The built-in ids of every brand-table row whose key differs from
// `brand_key` byte for byte, in table order.
ModIdList other_brands_mod_ids(std::string_view brand_key);

// True when `text` equals one of `ids` once both are trimmed and their ASCII
// letters lowered.
bool name_in_list_ci(std::string_view text, const ModIdList& ids);

// The manifest brand table's row for the key (trimmed, ASCII case ignored), or null.
const BrandBlockSpec* brand_row_of(std::string_view brand_key);

}  // namespace tarven::inst
