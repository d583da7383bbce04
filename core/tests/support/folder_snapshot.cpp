/*
 * Walks a folder recursively and maps each entry's path, relative to the root, to a tagged value
 * holding a link target or the full file content. Two snapshots therefore compare equal exactly
 * when names, kinds, targets and contents match. describe prints the map in path order.
 */
#include "support/folder_snapshot.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarven::test {

FolderSnapshot snapshot_of(const std::string& folder) {
    namespace fs = std::filesystem;
    FolderSnapshot snapshot;
    // A missing folder gives an empty snapshot instead of reaching the iterator.
    if (!fs::exists(fs::symlink_status(folder))) return snapshot;
    const fs::path root(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Lexically: a link is named by its own path, not its target's, and
        // no component is resolved again on the way.
        const std::string relative = entry.path().lexically_relative(root).string();
        // symlink_status does not follow links, so a link to a folder is recorded as a link. The
        // iterator's default options do not descend through it either.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            snapshot[relative] = "link:" + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            snapshot[relative] = "folder";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            snapshot[relative] = "file:" + content.str();
        }
    }
    return snapshot;
}

std::string describe(const FolderSnapshot& snapshot) {
    std::string text;
    // Only the first 60 characters of each value, tag included, are printed, e.g. "file:" plus the
    // first 55 bytes of content.
    for (const auto& [path, what] : snapshot) text += path + " = " + what.substr(0, 60) + "\n";
    return text;
}

}  // namespace tarven::test
