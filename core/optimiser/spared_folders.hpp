// The folders a scratch walk never enters, whatever root it comes from: the
// user's home and data folders (documents, settings, the home Trash), every
// Trash, another system's caches, and the folders the caller names (the
// program's own data folder). The walk that lists old files and the check
// that moves one later apply the same rule.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarven {

class SparedFolders {
public:
    // The home folder (HOME, else the password entry), the data folder (an
    // absolute XDG_DATA_HOME, else ~/.local/share), its Trash and `extra`,
    // as they are on disk now; folders that do not exist are left out.
    explicit SparedFolders(const std::vector<std::string>& extra = {});

    // Whether a walk passes over the folder named `name` whose status
    // (links not followed) is `status`: by its name ("com.apple.*",
    // ".Trash", ".Trash-<digits>") or because it is one of the folders
    // above.
    bool spares(std::string_view name, const struct stat& status) const;

    // Whether the folder with this status is one of the folders above.
    bool is_spared_folder(const struct stat& status) const;

private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };
    void add(const std::string& folder);

    std::vector<Identity> folders_;
};

}  // namespace tarven
