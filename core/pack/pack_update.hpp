#pragma once

// Applying a downloaded pack-update zip to a pack root: check its SHA-256,
// back up what the installed pack owns, unpack into a staging folder beside
// the pack root, place every file the new pack owns (setting a player's own
// file aside first), delete what the old pack owned and the new one does not,
// delete superseded module jars, record the new owned list, verify, and
// record the new version. From unpacking to verification every change is
// recorded first, and any failure there puts the pack root back before it
// passes on. The caller holds the mods-folder lock for the whole call.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"
#include "fs/io_error.hpp"

namespace tarven::inst {

struct PackUpdateResult {
    std::string new_version;
    std::string backup_path;
    // Pack-relative paths of the player's files moved to "<file>.player-backup"
    // (or "<file>.player-backup-<n>" when that name is taken), in the order met.
    std::vector<std::string> player_backed_up;
    // Pack-relative paths of the superseded module jars deleted, in order.
    std::vector<std::string> removed_superseded;
};

// Receives each stage's name as it begins: "verify", "backup", "extract",
// "place", "remove-old", "sweep", "record-owned", "verify-placed",
// "record-state". It may throw to stop the update; at "verify" and "backup"
// nothing in the pack root has changed yet.
using PackStageCallback = std::function<void(const char* stage)>;

// A failed update that did not leave the pack root as it was: the undo could
// not put back `left_as_is()` (paths inside the pack root, in the order the
// undo met them), or the failure came after the new pack was placed
// (`new_pack_in_place()`). Message and kind are those of the failure itself.
class PackUpdateNotRolledBack : public IoError {
public:
    PackUpdateNotRolledBack(int kind, const std::string& message, std::vector<std::string> left_as_is,
                            bool new_pack_in_place, std::string backup_path)
        : IoError(kind, message),
          left_as_is_(std::move(left_as_is)),
          new_pack_in_place_(new_pack_in_place),
          backup_path_(std::move(backup_path)) {}
    const std::vector<std::string>& left_as_is() const noexcept { return left_as_is_; }
    bool new_pack_in_place() const noexcept { return new_pack_in_place_; }
    const std::string& backup_path() const noexcept { return backup_path_; }

private:
    std::vector<std::string> left_as_is_;
    bool new_pack_in_place_;
    std::string backup_path_;
};

// The refusal of a pack root whose path is not valid UTF-8 (its state file
// could not be read back), naming it with its faulty bytes as \xNN; empty
// for a good path.
std::string unreadable_pack_root_problem(std::string_view pack_root);

// Failures: HashMismatchError "SHA-256 mismatch for <zip> (expected <as
// given>); aborting before making any change to <root>"; VerificationError
// for an owned list that is not UTF-8 or names a path outside the pack root,
// and for a covered jar of the maker's brands; IoError of kind 5 beginning
// "Post-apply verification failed: " when a placed file or a module folder is
// not as it must be; and the errors of the file layer, the zip reader, the
// extraction and the backup. Failures up to the backup change nothing but
// the backups; failures from unpacking to verification are undone (the new
// backup stays), and when the undo cannot put everything back they become
// PackUpdateNotRolledBack; a failure while removing the staging folders or
// recording the state leaves the new pack in place and is
// PackUpdateNotRolledBack too. A pack root that is not valid UTF-8 is an
// IoError of kind 5 (unreadable_pack_root_problem) before any change. The
// staging folders an interrupted update of this pack root left beside it are
// removed before this one stages.
PackUpdateResult apply_pack_update(const Fs& fs, std::string_view pack_root, std::string_view zip_path,
                                   std::string_view expected_sha256, std::string_view new_version,
                                   std::string_view installed_version, std::string_view backup_label,
                                   const PackStageCallback& stage);

}  // namespace tarven::inst
