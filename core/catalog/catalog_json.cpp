/*
 * Builds the catalogue JSON by hand. catalog_json orders the nine rows with build_catalog_entries,
 * writes each one with catalog_entry_json, and then writes the agent and self rows. The member
 * helpers here write a key, a value and a trailing comma, so catalog_entry_json writes its last
 * member, minecraft_version, without them and closes the brace itself. Every fact comes from the
 * row_facts functions and is recomputed from the manifest on each call.
 */
#include "catalog/catalog_json.hpp"

#include <algorithm>

#include "catalog/row_facts.hpp"
#include "json/json_writer.hpp"
#include "manifest/brand_table.hpp"

namespace tarven {
namespace {

// Writes the key, then the string or null, then the comma that the next member needs.
void append_optional_member(std::string& out, std::string_view name, const std::optional<std::string>& value) {
    json_append_key(out, name);
    json_append_optional_string(out, value);
    out.push_back(',');
}

void append_bool_member(std::string& out, std::string_view name, bool value) {
    json_append_bool_member(out, name, value);
    out.push_back(',');
}

// Looks for the manifest brand-block spec whose kind equals the row's block_kind, and the first
// match in table order wins. A row without a block, or one whose kind no spec has, gives null.
std::optional<std::string> brand_block_key(const BuiltinBrand& row) {
    if (!row.has_block) return std::nullopt;
    for (const BrandBlockSpec& block : manifest_brand_table()) {
        if (block.kind == row.block_kind) return std::string(block.key);
    }
    return std::nullopt;
}

}  // namespace

std::vector<BuiltinBrand> build_catalog_entries(const Manifest* manifest) {
    const auto table = builtin_brands();
    std::vector<BuiltinBrand> entries(table.begin(), table.end());
    // Without a manifest no row can be retired, so the table's order stands.
    if (manifest == nullptr) return entries;
    // 0: everything else, 1: brands being retired, 2: the retired products.
    const auto group = [&](const BuiltinBrand& row) {
        if (row.kind == CatalogKind::RETIRED) return 2;
        return catalog_row_retired(row, manifest) ? 1 : 0;
    };
    // stable_sort keeps table order inside each group. For example, if zenth is being retired, it
    // moves behind fennick, nivlen and tamsel but stays ahead of varro.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const BuiltinBrand& a, const BuiltinBrand& b) { return group(a) < group(b); });
    return entries;
}

void catalog_entry_json(std::string& out, const BuiltinBrand& row, const Manifest* manifest) {
    out.push_back('{');
    json_append_string_member(out, "id", row.key);
    out.push_back(',');
    json_append_string_member(out, "name", row.display_name);
    out.push_back(',');
    json_append_string_member(out, "kind", catalog_kind_name(static_cast<std::uint32_t>(row.kind)));
    out.push_back(',');
    append_optional_member(out, "brand_block", brand_block_key(row));
    // Whether a row is installable depends on its kind alone, not on whether the manifest lists a
    // file for it.
    append_bool_member(out, "installable", row.kind == CatalogKind::BRAND || row.kind == CatalogKind::TAMSEL);
    append_bool_member(out, "third_party", catalog_row_third_party(row));
    append_bool_member(out, "retired", catalog_row_retired(row, manifest));
    append_optional_member(out, "native_name", native_brand_name(row.key));
    append_optional_member(out, "site", catalog_row_site(row));
    const std::optional<std::string> file_name = catalog_row_file_name(row, manifest);
    append_optional_member(out, "file_name", file_name);
    json_append_key(out, "file_size");
    out += std::to_string(catalog_row_file_size(row, manifest));
    out.push_back(',');
    append_optional_member(out, "version", catalog_row_version(row, manifest));
    json_append_key(out, "minecraft_version");
    // Uses the same file name as "file_name", so this is null when there is no file or when its
    // name has no "+mc" followed by a digit.
    json_append_optional_string(out, file_name ? minecraft_version_of(*file_name) : std::nullopt);
    out.push_back('}');
}

std::string catalog_json(const Manifest* manifest) {
    std::string out = "{";
    json_append_key(out, "apps");
    out.push_back('[');
    const char* separator = "";
    for (const BuiltinBrand& row : build_catalog_entries(manifest)) {
        out += separator;
        catalog_entry_json(out, row, manifest);
        separator = ",";
    }
    out += "],";
    json_append_key(out, "agent");
    // The agent and self rows are written outside the "apps" array and are never sorted.
    catalog_entry_json(out, agent_catalog_row, manifest);
    out.push_back(',');
    json_append_key(out, "self");
    catalog_entry_json(out, self_catalog_row, manifest);
    out.push_back('}');
    return out;
}

}  // namespace tarven
