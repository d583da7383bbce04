#pragma once

// Backups of a pack root's pack-owned files, made before a whole-pack update
// changes anything: `<pack root>/pravine-backups/<version>-<label>`, of which
// only the newest few are kept. No lock is taken here; callers keep other
// writers away from the pack root.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

inline constexpr std::string_view kBackupsFolderName = "pravine-backups";

// Copies every entry (pack-relative, '/' or '\' between parts, a trailing '/'
// for a folder; an empty list means "mods/") that exists in `pack_root` into
// the backup folder `<pack root>/pravine-backups/<version>-<label>`, then
// prunes to `keep` backups, never removing the one just filled. The version
// part is "unknown" for an empty or blank version; '/', '\', ':' and NUL in
// it, and a leading '.', become '_', so the folder stays inside
// pravine-backups. Returns the backup folder's path. A keep below 1 is
// std::invalid_argument "keepBackups must be at least 1", before any change;
// file failures are the file layer's IoError, leaving what was copied.
std::string make_backup(const Fs& fs, std::string_view pack_root, std::string_view installed_version,
                        std::string_view label, const std::vector<std::string>& entries, std::int32_t keep);

// Removes all but the `keep` newest backup folders (by backup_newer_first).
// Files and anything else in pravine-backups are neither counted nor removed.
void prune_backups(const Fs& fs, std::string_view pack_root, std::int32_t keep);

// Copies everything in the `backup` folder over `pack_root` (as copy_tree
// does, names a join would split passed over); each file is written beside
// its destination first and renamed over it, so a failed read never leaves a
// file empty or partial. Then the files that the pack root's
// owned list (as it was before the copy) names one by one and the backup
// lacks are removed, so that the pack root holds the backup's pack and not a
// newer one beside it; nothing the list does not name exactly is removed
// (entries ending in '/' neither). Those removals go together: a failure
// puts back the ones made. A backup that is no folder is an IoError of kind
// 5, "Backup directory does not exist: <backup>".
void restore_backup(const Fs& fs, std::string_view backup, std::string_view pack_root);

// True when the backup folder named `a` ranks newer than `b`: by the text
// after the last '-' (the whole name without one), greater bytes first, and
// for equal texts by the whole name, greater first.
bool backup_newer_first(std::string_view a, std::string_view b);

}  // namespace tarven::inst
