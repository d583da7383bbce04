/*
 * Decides which folders scratch walks skip, either by name or by device-and-inode identity. The
 * constructor stats the home folder, the data folder, its Trash and the extra folders once and
 * keeps only their identities. spares checks the name first, then the identity; is_spared_folder
 * checks identity alone. A folder reached by another path therefore still matches.
 */
#include "optimiser/spared_folders.hpp"

#include <algorithm>

#include "optimiser/user_folders.hpp"

namespace tarven {

namespace {

// Another system's caches, and every Trash: its files keep their times, and
// moving them again would break their restore records.
bool has_spared_name(std::string_view name) {
    if (name.starts_with("com.apple.") || name == ".Trash") return true;
    constexpr std::string_view numbered = ".Trash-";
    // ".Trash-" alone, or followed by anything but digits, is not spared: ".Trash-1000" is spared,
    // ".Trash-1a" is not.
    if (!name.starts_with(numbered) || name.size() == numbered.size()) return false;
    return std::all_of(name.begin() + numbered.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SparedFolders::SparedFolders(const std::vector<std::string>& extra) {
    if (const auto home = home_folder()) add(*home);
    if (const auto data = data_home_folder()) {
        add(*data);
        add(*data + "/Trash");
    }
    for (const std::string& folder : extra) {
        if (!folder.empty()) add(folder);
    }
}

void SparedFolders::add(const std::string& folder) {
    struct stat status {};
    // stat follows links, so a link to a folder stores the folder it points to; anything that is
    // not a folder is left out without error.
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
    folders_.push_back(Identity{status.st_dev, status.st_ino});
}

bool SparedFolders::spares(std::string_view name, const struct stat& status) const {
    return has_spared_name(name) || is_spared_folder(status);
}

bool SparedFolders::is_spared_folder(const struct stat& status) const {
    return std::any_of(folders_.begin(), folders_.end(), [&status](const Identity& folder) {
        return folder.device == status.st_dev && folder.inode == status.st_ino;
    });
}

}  // namespace tarven
