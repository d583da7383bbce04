// Turning one brand block of the manifest into a BrandInfo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.hpp"
#include "manifest/brand_info.hpp"
#include "manifest/brand_table.hpp"

namespace tarven {

// Reads the block object of `row`'s brand: its jar list (built from the
// block's own members for a single-jar row without "jars"), its package,
// retirement notice, SHA-512 and source facts. Throws ManifestError for a
// member that is missing or malformed and RuleError for a value that breaks
// a rule; the first failure in reading order is the one thrown.
BrandInfo read_brand_block(const BrandBlockSpec& row, const JsonValue& block);

// Applies the rules that make a brand safe to install from: addresses, file
// names, digests, no duplicate jar, and an own jar at the published version.
// The result's source facts are empty. Throws RuleError.
BrandInfo make_brand_info(std::int32_t kind, std::string_view block, std::string_view mod_id,
                          std::string_view latest, std::string_view download_url,
                          std::string_view file_name, std::int64_t file_size, std::string_view sha256,
                          std::vector<JarEntry> jars, std::optional<RetiredInfo> retired,
                          const std::optional<std::string>& sha512);

// True when `path` is "mods/" and a jar file name that cannot leave the
// mods folder: at least 5 bytes, an ASCII letter or digit first, then letters,
// digits, '+', '-', '.' or '_', ending ".jar" in any case, no ".." anywhere.
bool is_mods_jar_path(std::string_view path);

}  // namespace tarven
