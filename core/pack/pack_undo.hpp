#pragma once

// The undo log of a whole-pack update: every change inside the pack root is
// recorded here before it is made, so that a failure can put the recorded
// files back. Copies of overwritten files live in the update's undo folder.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

class PackUndo {
public:
    PackUndo(const Fs& fs, std::string staging_folder, std::string undo_folder, std::string owned_list_path);

    // Keeps the owned list's bytes (or that it was no regular file) for the undo.
    void snapshot_owned_list();

    // Records `path` before it is created, overwritten, moved over or deleted:
    // a missing path as absent, a regular file by a flushed copy in the undo
    // folder. Anything else is not recorded.
    void remember_original(const std::string& path);

    // Records the folders of `folder` and above that are missing, so that the
    // undo removes them again once empty. False when `folder` already exists.
    bool remember_new_folders(const std::string& folder);

    // Records a player's file moved from `player_path` to `backup_path`.
    void record_move(std::string player_path, std::string backup_path);

    // Puts back what was recorded, last first, then removes the staging and
    // undo folders. Each action is tried twice and then given up; it never
    // throws, so the caller's exception is the one that passes on.
    void undo() noexcept;

    // The recorded paths inside the pack root that undo() could not put back
    // (a file it created, a player's file it moved, a file it overwrote, the
    // owned list), in the order it met them.
    const std::vector<std::string>& left_as_is() const noexcept { return left_as_is_; }

private:
    bool holds_same_bytes(const std::string& original, const std::string& copy) const noexcept;

    // True when the action succeeded within its two tries.
    template <class Action>
    bool run_cleanup(Action&& action) noexcept;

    const Fs& fs_;
    std::string staging_folder_;
    std::string undo_folder_;
    std::string owned_list_path_;
    bool owned_list_was_file_ = false;
    std::string owned_list_bytes_;
    std::int32_t undo_counter_ = 0;
    std::vector<std::string> absent_;
    std::vector<std::pair<std::string, std::string>> saved_;
    std::vector<std::pair<std::string, std::string>> moved_;
    std::vector<std::string> new_folders_;  // outermost first
    std::unordered_set<std::string> known_folders_;
    std::vector<std::string> left_as_is_;
};

}  // namespace tarven::inst
