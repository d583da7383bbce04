#include <filesystem>
#include <optional>

#include "optimiser/scratch_scan.hpp"
#include "optimiser/user_folders.hpp"

namespace tarven {

namespace {

// The folder as it is on disk where it exists, else as written, with "."
// and ".." resolved and no trailing separator.
std::filesystem::path settled(const std::string& folder) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) real = std::filesystem::path(folder).lexically_normal();
    std::string text = real.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// True when `root` is "/", the home folder or a folder above it.
bool covers_home(const std::string& root, const std::optional<std::string>& home) {
    const std::filesystem::path settled_root = settled(root);
    if (settled_root == "/") return true;
    if (!home) return false;
    const std::filesystem::path settled_home = settled(*home);
    auto home_part = settled_home.begin();
    for (const auto& part : settled_root) {
        if (home_part == settled_home.end() || *home_part != part) return false;
        ++home_part;
    }
    return true;
}

}  // namespace

std::vector<std::string> scratch_roots() {
    std::vector<std::string> roots;
    const auto home_env = environment_value("HOME");
    std::optional<std::string> cache = environment_value("XDG_CACHE_HOME");
    // XDG: a relative value is invalid and counts as unset.
    if (cache && cache->front() != '/') cache.reset();
    if (!cache && home_env) cache = *home_env + "/.cache";
    if (cache && !covers_home(*cache, home_folder())) roots.push_back(*cache);
    roots.emplace_back("/tmp");
    return roots;
}

}  // namespace tarven
