/*
 * Works out each catalogue fact for a row on demand from the built-in row and the optional
 * manifest, and caches nothing. brand_entry and file_source are the shared lookups. Only a BRAND
 * row with a block can get a manifest brand entry. Only such a row, or a TAMSEL row when the
 * manifest has a tamsel block, can get a file. A null manifest makes every fact that depends on it
 * absent, false or 0.
 */
#include "catalog/row_facts.hpp"

#include <algorithm>

#include "manifest/brand_table.hpp"

namespace tarven {
namespace {

// The manifest's entry for a brand row, or null.
const BrandInfo* brand_entry(const BuiltinBrand& row, const Manifest* manifest) {
    // A null manifest, a kind other than BRAND, or a row without a block each give null before the
    // manifest is asked.
    if (manifest == nullptr || row.kind != CatalogKind::BRAND || !row.has_block) return nullptr;
    return manifest->find_brand_entry(row.block_kind);
}

struct FileSource {
    // Points into the manifest, so a FileSource is valid only while that manifest lives; callers
    // copy out of it at once.
    const std::string* file_name;
    std::int64_t file_size;
};

std::optional<FileSource> file_source(const BuiltinBrand& row, const Manifest* manifest) {
    if (const BrandInfo* entry = brand_entry(row, manifest)) return FileSource{&entry->file_name, entry->file_size};
    // The tamsel block is optional; without it a TAMSEL row has no file.
    if (manifest != nullptr && row.kind == CatalogKind::TAMSEL && manifest->tamsel) {
        return FileSource{&manifest->tamsel->file_name, manifest->tamsel->file_size};
    }
    return std::nullopt;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool catalog_row_retired(const BuiltinBrand& row, const Manifest* manifest) {
    const BrandInfo* entry = brand_entry(row, manifest);
    return entry != nullptr && entry->retired.has_value();
}

std::optional<std::string> catalog_row_file_name(const BuiltinBrand& row, const Manifest* manifest) {
    const auto source = file_source(row, manifest);
    if (!source) return std::nullopt;
    return *source->file_name;
}

std::uint64_t catalog_row_file_size(const BuiltinBrand& row, const Manifest* manifest) {
    const auto source = file_source(row, manifest);
    // A negative size from the manifest is reported as 0 rather than being cast to a huge unsigned
    // value; for example, -1 gives 0.
    if (!source || source->file_size < 0) return 0;
    return static_cast<std::uint64_t>(source->file_size);
}

std::optional<std::string> catalog_row_version(const BuiltinBrand& row, const Manifest* manifest) {
    if (manifest == nullptr) return std::nullopt;
    switch (row.kind) {
        case CatalogKind::BRAND:
            if (const BrandInfo* entry = brand_entry(row, manifest)) return entry->latest;
            return std::nullopt;
        case CatalogKind::TAMSEL:
            if (manifest->tamsel) return manifest->tamsel->latest;
            return std::nullopt;
        // The RETIRED row reads the pack's latest directly, with no presence check on pack.
        case CatalogKind::RETIRED: return manifest->pack.latest;
        case CatalogKind::SELF:
            if (manifest->launcher) return manifest->launcher->latest;
            return std::nullopt;
        case CatalogKind::AGENT:
            if (manifest->agent) return manifest->agent->latest;
            return std::nullopt;
        default: return std::nullopt;
    }
}

bool catalog_row_third_party(const BuiltinBrand& row) {
    // A row without a block is never third-party; otherwise the first spec with the same kind
    // decides.
    if (!row.has_block) return false;
    const auto table = manifest_brand_table();
    const auto spec = std::find_if(table.begin(), table.end(),
                                   [&](const BrandBlockSpec& block) { return block.kind == row.block_kind; });
    return spec != table.end() && spec->third_party;
}

std::optional<std::string> catalog_row_site(const BuiltinBrand& row) {
    // Only the nivlen row of kind ON_SITE gets a page; any other key or kind gives none.
    if (row.kind != CatalogKind::ON_SITE || row.key != "nivlen") return std::nullopt;
    return std::string(kMakerSiteOrigin) + "/nivlen/";
}

std::optional<std::string> native_brand_name(std::string_view key) {
    if (key == "fennick") return "\u30D5\u30A7\u30CB\u30C3\u30AF";  // フェニック
    if (key == "quorine") return "\u30AF\u30AA\u30EA\u30F3";        // クオリン
    if (key == "nivlen") return "\u30CB\u30F4\u30EC\u30F3";         // ニヴレン
    return std::nullopt;
}

std::optional<std::string> minecraft_version_of(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const std::string_view t = *text;
    // Tries each "+mc" in turn and skips one not followed by a digit. So "a+mcx+mc1.20.jar" skips
    // the first and gives "1.20".
    for (std::size_t hit = t.find("+mc"); hit != std::string_view::npos; hit = t.find("+mc", hit + 1)) {
        const std::size_t start = hit + 3;
        std::size_t end = start;
        while (end < t.size() && is_digit(t[end])) ++end;
        if (end == start) continue;
        // A '.' is taken only when a digit follows it, so a trailing dot stays out: "+mc1.21.jar"
        // gives "1.21", and "+mc1." gives "1".
        while (end + 1 < t.size() && t[end] == '.' && is_digit(t[end + 1])) {
            end += 2;
            while (end < t.size() && is_digit(t[end])) ++end;
        }
        return std::string(t.substr(start, end - start));
    }
    return std::nullopt;
}

}  // namespace tarven
