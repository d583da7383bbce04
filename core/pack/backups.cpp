#include "pack/backups.hpp"

#include <algorithm>
#include <stdexcept>

#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "pack/copy_tree.hpp"
#include "pack/owned_list.hpp"

namespace tarven::inst {
namespace {

// The version names a folder; it must not climb out of pravine-backups or
// nest inside it.
std::string backup_version_word(std::string_view version) {
    if (is_blank(version)) return "unknown";
    std::string word(version);
    for (char& c : word) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
    }
    if (word.front() == '.') word.front() = '_';
    return word;
}

std::string_view rank_suffix(std::string_view name) {
    const std::size_t dash = name.rfind('-');
    return dash == std::string_view::npos ? name : name.substr(dash + 1);
}

void prune_backups_sparing(const Fs& fs, std::string_view pack_root, std::int32_t keep, std::string_view spared) {
    const std::string folder = path_join(pack_root, kBackupsFolderName);
    if (fs.stat(folder, true) != FileKind::folder) return;
    std::vector<std::string> names;
    for (const DirEntry& entry : joinable_entries(fs, folder)) {
        if (fs.stat(path_join(folder, entry.name), true) == FileKind::folder) names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), backup_newer_first);
    const std::size_t kept = static_cast<std::size_t>(std::max<std::int32_t>(keep, 0));
    for (std::size_t i = kept; i < names.size(); ++i) {
        if (names[i] != spared) fs.remove_all(path_join(folder, names[i]));
    }
}

// The files that the pack root's current list names one by one and the
// backup lacks belong to the newer pack: left beside the backup's they would
// be a second jar of one mod. Folder entries are passed over, as an update
// passes over them, because the player keeps files of their own below them.
std::vector<std::string> newer_pack_files(const Fs& fs, std::string_view backup, std::string_view pack_root,
                                          const OwnedList& current) {
    std::vector<std::string> files;
    for (const std::string& entry : current) {
        if (entry.empty() || entry.ends_with('/') || entry.ends_with('\\') || !owned_entry_stays_inside(entry)) {
            continue;
        }
        const std::string path = path_join(pack_root, entry);
        if (fs.stat(path, false) != FileKind::file || fs.stat(path_join(backup, entry), true) != FileKind::missing) {
            continue;
        }
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    }
    return files;
}

// First moved together into a holding folder inside the pack root, so that a
// failure can move every one back; only then is the holding folder deleted.
void remove_newer_pack_files(const Fs& fs, std::string_view backup, std::string_view pack_root,
                             const OwnedList& current) {
    const std::vector<std::string> files = newer_pack_files(fs, backup, pack_root, current);
    if (files.empty()) return;
    std::string holding;
    for (int n = 0; holding.empty() || fs.stat(holding, false) != FileKind::missing; ++n) {
        holding = path_join(pack_root, ".tarven-restore-" + std::to_string(n));
    }
    fs.create_folder(holding);
    std::vector<std::pair<std::string, std::string>> moved;
    try {
        for (const std::string& path : files) {
            std::string held = path_join(holding, std::to_string(moved.size()));
            fs.move(path, held, false);
            moved.emplace_back(path, std::move(held));
        }
    } catch (...) {
        for (auto pair = moved.rbegin(); pair != moved.rend(); ++pair) {
            try {
                fs.move(pair->second, pair->first, false);
            } catch (...) {
                // Still in the holding folder, which is then kept.
            }
        }
        try {
            if (!fs.has_entries(holding)) fs.remove_folder(holding);
        } catch (...) {
        }
        throw;
    }
    fs.remove_all(holding);
}

}  // namespace

bool backup_newer_first(std::string_view a, std::string_view b) {
    const std::string_view suffix_a = rank_suffix(a);
    const std::string_view suffix_b = rank_suffix(b);
    // std::string_view compares bytes as unsigned values, a prefix before the longer text.
    if (suffix_a == suffix_b) return a > b;
    return suffix_a > suffix_b;
}

std::string make_backup(const Fs& fs, std::string_view pack_root, std::string_view installed_version,
                        std::string_view label, const std::vector<std::string>& entries, std::int32_t keep) {
    if (keep <= 0) throw std::invalid_argument("keepBackups must be at least 1");
    const std::vector<std::string> copied = entries.empty() ? std::vector<std::string>{"mods/"} : entries;
    const std::string backups = path_join(pack_root, kBackupsFolderName);
    fs.create_folder(backups);
    const std::string name = backup_version_word(installed_version) + "-" + std::string(label);
    const std::string backup = path_join(backups, name);
    fs.create_folder(backup);
    for (const std::string& raw : copied) {
        std::string entry = raw;
        std::replace(entry.begin(), entry.end(), '\\', '/');
        if (entry.ends_with('/')) entry.pop_back();
        if (entry.empty()) continue;
        const std::string source = path_join(pack_root, entry);
        if (fs.stat(source, true) == FileKind::missing) continue;
        copy_tree(fs, source, path_join(backup, entry));
    }
    // A label that ranks low (a clock set back, a '-' inside it) must not cost the backup just made.
    prune_backups_sparing(fs, pack_root, keep, name);
    return backup;
}

void prune_backups(const Fs& fs, std::string_view pack_root, std::int32_t keep) {
    prune_backups_sparing(fs, pack_root, keep, {});
}

void restore_backup(const Fs& fs, std::string_view backup, std::string_view pack_root) {
    if (fs.stat(backup, true) != FileKind::folder) {
        throw IoError(5, "Backup directory does not exist: " + std::string(backup));
    }
    const OwnedList current = read_owned_list(fs, pack_root);
    for (const DirEntry& entry : joinable_entries(fs, backup)) {
        copy_tree_into_place(fs, path_join(backup, entry.name), path_join(pack_root, entry.name));
    }
    remove_newer_pack_files(fs, backup, pack_root, current);
}

}  // namespace tarven::inst
