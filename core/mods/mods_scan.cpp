/*
 * Finds the jars of a mods folder and their declared identities. scan_mod_jars does the file work
 * once, and select_mod_jars filters its result by id without touching the disk. list_mod_jars and
 * first_brand_jar are built from the two.
 */
#include "mods/mods_scan.hpp"

#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "mods/mod_jar.hpp"

namespace tarven::inst {
namespace {

// The folder's entries, or none when it is not a folder or cannot be read.
std::vector<DirEntry> entries_of_folder(const Fs& fs, std::string_view folder) {
    try {
        // A missing, unreadable or non-folder path yields no entries; only IoError is caught.
        if (fs.stat(folder, true) != FileKind::folder) return {};
        return joinable_entries(fs, folder);
    } catch (const IoError&) {
        return {};
    }
}

}  // namespace

std::string mods_folder_of(std::string_view game_folder) { return path_join(game_folder, "mods"); }

std::vector<ModJar> scan_mod_jars(const Fs& fs, std::string_view mods_folder) {
    std::vector<ModJar> jars;
    // An empty path is turned away before any file call.
    if (mods_folder.empty()) return jars;
    for (const DirEntry& entry : entries_of_folder(fs, mods_folder)) {
        // The suffix check comes before the stat and the jar read, so other files cost no further
        // reads.
        if (!ends_with_ignore_case(entry.name, ".jar")) continue;
        std::string path = path_join(mods_folder, entry.name);
        // The listing's kind describes a link itself; what counts is where it leads.
        if (fs.stat(path, true) != FileKind::file) continue;
        std::optional<ModIdentity> identity = read_jar_mod_identity(fs, path);
        if (!identity) continue;
        jars.push_back({std::move(path), std::move(identity->mod_id), std::move(identity->version)});
    }
    return jars;
}

std::vector<ModJar> select_mod_jars(const std::vector<ModJar>& scanned, const ModIdList& ids) {
    std::vector<ModJar> selected;
    for (const ModJar& jar : scanned) {
        // Keeps the scan's order, so the first match is the scan's first jar for these ids.
        if (name_in_list_ci(jar.mod_id, ids)) selected.push_back(jar);
    }
    return selected;
}

std::vector<ModJar> list_mod_jars(const Fs& fs, std::string_view mods_folder, const ModIdList& ids) {
    return select_mod_jars(scan_mod_jars(fs, mods_folder), ids);
}

std::optional<ModJar> first_brand_jar(const Fs& fs, std::string_view mods_folder, const ModIdList& ids) {
    std::vector<ModJar> jars = list_mod_jars(fs, mods_folder, ids);
    if (jars.empty()) return std::nullopt;
    return std::move(jars.front());
}

}  // namespace tarven::inst
