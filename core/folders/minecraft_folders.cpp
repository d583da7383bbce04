/*
 * Lists the usual Minecraft folders for a system as path texts, then picks either the first that
 * exists or the first that is a pack root. The list is rebuilt on each call and walked in order,
 * so earlier places win.
 */
#include "folders/minecraft_folders.hpp"

#include <algorithm>

#include "folders/pack_root.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"

namespace tarven::inst {

void append_unique(std::vector<std::string>& paths, std::string path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
}

std::vector<std::string> default_minecraft_folders(std::uint32_t os, std::string_view home,
                                                   std::string_view appdata) {
    std::vector<std::string> folders;
    if (os == os_windows) {
        // Both forms usually name the same folder; it then stands once.
        if (!is_blank(appdata)) append_unique(folders, path_join(appdata, ".minecraft"));
        if (!home.empty()) append_unique(folders, path_join(home, "AppData/Roaming/.minecraft"));
        return folders;
    }
    if (home.empty()) return folders;
    // On macOS there are two candidates, Library/Application Support/minecraft before .minecraft;
    // every other non-Windows code gets only .minecraft.
    if (os == os_macos) {
        append_unique(folders, path_join(home, "Library/Application Support/minecraft"));
    }
    append_unique(folders, path_join(home, ".minecraft"));
    return folders;
}

std::optional<std::string> first_existing_minecraft_folder(const Fs& fs, std::uint32_t os,
                                                           std::string_view home,
                                                           std::string_view appdata) {
    for (std::string& folder : default_minecraft_folders(os, home, appdata)) {
        // The vector is a temporary, so the matching string is moved out rather than copied.
        if (fs.stat(folder, true) == FileKind::folder) return std::move(folder);
    }
    return std::nullopt;
}

std::optional<std::string> first_default_pack_root(const Fs& fs, std::uint32_t os,
                                                   std::string_view home, std::string_view appdata) {
    for (std::string& folder : default_minecraft_folders(os, home, appdata)) {
        if (is_pack_root(fs, folder)) return std::move(folder);
    }
    return std::nullopt;
}

}  // namespace tarven::inst
