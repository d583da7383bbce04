// What the store shows for one catalogue row, worked out from the row and the
// update manifest (null while none is loaded) each time it is asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/builtin_brands.hpp"
#include "manifest/manifest.hpp"

namespace tarven {

// The two entries that stand beside the brand table.
inline constexpr BuiltinBrand self_catalog_row{"tarven", "Pelmont Store", CatalogKind::SELF, 0, false};
inline constexpr BuiltinBrand agent_catalog_row{"tarven-agent", "Pelmont Agent", CatalogKind::AGENT, 0, false};

// The maker's web site, where the products offered only on the site have
// their pages. The host is a reserved name that never resolves until the
// maker's own is set here.
inline constexpr std::string_view kMakerSiteOrigin = "https://www.tarven.example";

// True when the row's brand entry in the manifest carries a retired notice
// (so never for a row of kind RETIRED, which has no entry).
bool catalog_row_retired(const BuiltinBrand& row, const Manifest* manifest);

// The file the row installs: a brand's package, or the tamsel block's file.
std::optional<std::string> catalog_row_file_name(const BuiltinBrand& row, const Manifest* manifest);

// The size of that file; 0 when there is none (or the manifest says less).
std::uint64_t catalog_row_file_size(const BuiltinBrand& row, const Manifest* manifest);

// The current version: a brand's latest, the tamsel block's, the pack's for
// the retired row, the launcher's for the store and the agent block's for the
// agent. None without a manifest or without the block it comes from.
std::optional<std::string> catalog_row_version(const BuiltinBrand& row, const Manifest* manifest);

// Whether the row's brand is made by someone else (from the brand-block table).
bool catalog_row_third_party(const BuiltinBrand& row);

// The product page of a product offered on the maker's web site (nivlen).
std::optional<std::string> catalog_row_site(const BuiltinBrand& row);

// The name in Japanese script of fennick, quorine and nivlen; none for other keys.
std::optional<std::string> native_brand_name(std::string_view key);

// The Minecraft version written after "+mc" in a file name: digits, then any
// number of "." and digits ("mod-2.0.1+mc1.21.4.jar" gives "1.21.4"). The
// first "+mc" followed by a digit counts; none when there is no such place.
std::optional<std::string> minecraft_version_of(std::optional<std::string_view> text);

}  // namespace tarven
