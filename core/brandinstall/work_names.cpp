/*
 * Shared helpers for the brand install. unique_work_name probes numbered paths until one is free.
 * same_path asks the file layer whether two paths are one file and falls back to comparing
 * normalised path texts. The rest are text helpers for digests, messages, display names and the
 * file names jars get.
 */
#include "brandinstall/work_names.hpp"

#include "fs/path.hpp"
#include "fs/text.hpp"
#include "manifest/brand_table.hpp"

namespace tarven::inst {

std::string unique_work_name(const Fs& fs, std::string_view folder, std::string_view prefix,
                             std::string_view suffix, std::int32_t& counter) {
    for (;;) {
        // The number is taken before the increment, so the counter ends one past the returned
        // number.
        const std::int32_t number = counter;
        // Wraps like the 32-bit counter it stands for instead of overflowing.
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1U);
        std::string name(prefix);
        name += std::to_string(number);
        name += suffix;
        std::string path = path_join(folder, name);
        if (fs.stat(path, false) == FileKind::missing) return path;
    }
}

std::string normalised_path(std::string_view path) { return join_path_parts(split_path(path), '/'); }

bool same_path(const Fs& fs, std::string_view a, std::string_view b) {
    // The file layer is asked only when both paths exist; an IoError from it falls through to the
    // text comparison.
    const bool both_exist = fs.stat(a, true) != FileKind::missing && fs.stat(b, true) != FileKind::missing;
    if (both_exist) {
        try {
            return fs.same_file(a, b);
        } catch (const IoError&) {
            // The host cannot tell; the path texts decide.
        }
    }
    return normalised_path(a) == normalised_path(b);
}

std::string join_texts(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += texts[i];
    }
    return joined;
}

std::string brand_display_name(const BrandInfo& brand) {
    if (const BrandBlockSpec* row = manifest_brand_by_key(brand.block)) return std::string(row->display);
    return brand.block;
}

// lower_copy makes the comparison ignore letter case, so "AB12" matches "ab12". The lengths must
// still agree.
bool same_digest(std::string_view a, std::string_view b) { return lower_copy(a) == lower_copy(b); }

std::string_view jar_target_name(const JarEntry& jar) {
    const std::string_view path = jar.path;
    const std::size_t slash = path.find('/');
    // Only the first '/' is cut: "mods/x.jar" gives "x.jar", and "a/b/c.jar" gives "b/c.jar".
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace tarven::inst
