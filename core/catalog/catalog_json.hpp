// The store catalogue: every built-in row with what the update manifest says
// about it, in store order, then the agent and the store itself, as the JSON
// text the store's lists read.
#pragma once

#include <string>
#include <vector>

#include "catalog/builtin_brands.hpp"
#include "manifest/manifest.hpp"

namespace tarven {

// The nine rows in store order. Without a manifest that is the table's order;
// with one, retired brands move behind the others and the RETIRED row comes
// last, each group keeping the table's order.
std::vector<BuiltinBrand> build_catalog_entries(const Manifest* manifest);

// Appends the row's object: "id", "name", "kind", "brand_block",
// "installable", "third_party", "retired", "native_name", "site",
// "file_name", "file_size", "version", "minecraft_version", without
// whitespace, in pure ASCII, absent values as null.
void catalog_entry_json(std::string& out, const BuiltinBrand& row, const Manifest* manifest);

// {"apps":[…],"agent":{…},"self":{…}} with no whitespace and no final line feed.
std::string catalog_json(const Manifest* manifest);

}  // namespace tarven
