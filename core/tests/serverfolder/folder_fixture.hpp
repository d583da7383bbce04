// Builds a server folder from a short description: each item is a relative
// path and its bytes, or a folder when the path ends with '/'.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.hpp"

namespace tarven::servertest {

using FolderItems = std::vector<std::pair<std::string, std::string>>;

inline void build_folder(const test::TempDir& dir, const std::string& folder, const FolderItems& items) {
    std::filesystem::create_directories(dir / folder);
    for (const auto& [path, bytes] : items) {
        if (path.ends_with('/')) {
            std::filesystem::create_directories(dir / (folder + "/" + path));
        } else {
            dir.write(folder + "/" + path, bytes);
        }
    }
}

}  // namespace tarven::servertest
