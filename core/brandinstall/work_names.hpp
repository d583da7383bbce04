#pragma once

// Small helpers every brand-install step shares: fresh work-file names, path
// identity, digest comparison, manifest names that become paths, and the
// brand's name in sentences.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"
#include "manifest/brand_info.hpp"
#include "text/file_names.hpp"  // is_plain_file_name

namespace tarven::inst {

// The first path "<folder>/<prefix><n><suffix>" that does not exist (links not
// followed), n taken from `counter`, which is advanced past every number
// tried, the returned one included.
std::string unique_work_name(const Fs& fs, std::string_view folder, std::string_view prefix,
                             std::string_view suffix, std::int32_t& counter);

// Whether two paths name one file: the host decides when both exist, else
// (or when the host cannot tell) the normalised texts are compared.
bool same_path(const Fs& fs, std::string_view a, std::string_view b);

// The path split and joined again with '/', for comparing path texts.
std::string normalised_path(std::string_view path);

// The texts with `separator` between neighbours.
std::string join_texts(const std::vector<std::string>& texts, std::string_view separator);

// The brand-table name for the brand's block key, else the key itself.
std::string brand_display_name(const BrandInfo& brand);

// Hexadecimal digests compared with ASCII letter case ignored.
bool same_digest(std::string_view a, std::string_view b);

// The file name a jar entry of the manifest gets in the mods folder: its path
// after the first '/', or the whole path when it has none.
std::string_view jar_target_name(const JarEntry& jar);

}  // namespace tarven::inst
