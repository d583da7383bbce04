/*
 * Keeps an undo log of an update in memory, with copies of overwritten files kept on disk. The
 * caller snapshots the owned list once, then records each path, new folder or move before making
 * that change. undo() walks each log in reverse, in a fixed order: it deletes created files, moves
 * players' files back, restores overwritten files, restores the owned list, removes emptied new
 * folders, and finally deletes the staging and undo folders. Any path it could not restore is
 * collected in left_as_is_.
 */
#include "pack/pack_undo.hpp"

#include <algorithm>

#include "fs/path.hpp"
#include "pack/file_crc.hpp"

namespace tarven::inst {
namespace {

constexpr std::uint64_t kOwnedListSnapshotMaxBytes = 268435456;

}  // namespace

// A copy that could not be put back may not have been needed: the change it
// guarded may never have happened.
bool PackUndo::holds_same_bytes(const std::string& original, const std::string& copy) const noexcept {
    try {
        // A failure reading either file counts as different bytes, so the path is still reported.
        return fs_.stat(original, false) == FileKind::file && size_and_crc_of(fs_, original) == size_and_crc_of(fs_, copy);
    } catch (...) {
        return false;
    }
}

PackUndo::PackUndo(const Fs& fs, std::string staging_folder, std::string undo_folder, std::string owned_list_path)
    : fs_(fs),
      staging_folder_(std::move(staging_folder)),
      undo_folder_(std::move(undo_folder)),
      owned_list_path_(std::move(owned_list_path)) {}

void PackUndo::snapshot_owned_list() {
    owned_list_was_file_ = fs_.stat(owned_list_path_, true) == FileKind::file;
    // Held in memory, up to 256 MiB, so undo can rewrite the list after the update has replaced
    // it.
    if (owned_list_was_file_) owned_list_bytes_ = fs_.read_all(owned_list_path_, kOwnedListSnapshotMaxBytes);
}

void PackUndo::remember_original(const std::string& path) {
    switch (fs_.stat(path, false)) {
        case FileKind::missing:
            absent_.push_back(path);
            return;
        case FileKind::file: {
            fs_.create_folder(undo_folder_);
            // Copies are named by the counter, 0, then 1, and so on, so each saved file has its
            // own name in the undo folder.
            const std::string copy = path_join(undo_folder_, std::to_string(undo_counter_++));
            fs_.copy_file(path, copy, true);
            saved_.emplace_back(path, copy);
            return;
        }
        default:
            return;
    }
}

bool PackUndo::remember_new_folders(const std::string& folder) {
    std::vector<std::string> missing;
    // Walks upward, collecting missing folders, until it reaches one that exists, was seen before,
    // or has no other parent. For root/a/b with only root present, missing is root/a/b, then
    // root/a. These are appended reversed, so undo removes b before a.
    for (std::string at = folder; !at.empty() && !known_folders_.contains(at);) {
        if (fs_.stat(at, false) != FileKind::missing) break;
        missing.push_back(at);
        std::string up = parent_folder(at);
        if (up == at) break;
        at = std::move(up);
    }
    known_folders_.insert(folder);
    new_folders_.insert(new_folders_.end(), missing.rbegin(), missing.rend());
    return !missing.empty();
}

void PackUndo::record_move(std::string player_path, std::string backup_path) {
    moved_.emplace_back(std::move(player_path), std::move(backup_path));
}

template <class Action>
bool PackUndo::run_cleanup(Action&& action) noexcept {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            action();
            return true;
        } catch (...) {
            // A second failure is given up: the rest of the undo still runs.
        }
    }
    return false;
}

void PackUndo::undo() noexcept {
    // Created files go first, so a player's path taken by a new file is free again when the moves
    // below run.
    for (auto path = absent_.rbegin(); path != absent_.rend(); ++path) {
        if (!run_cleanup([&] { fs_.remove_file(*path); })) left_as_is_.push_back(*path);
    }
    for (auto pair = moved_.rbegin(); pair != moved_.rend(); ++pair) {
        const bool put_back = run_cleanup([&] {
            const auto& [player_path, backup_path] = *pair;
            // Moves the file back only when the backup exists and the player's path is free;
            // otherwise it does nothing and still counts as put back.
            if (fs_.stat(backup_path, false) != FileKind::missing && fs_.stat(player_path, false) == FileKind::missing) {
                fs_.move(backup_path, player_path, false);
            }
        });
        if (!put_back) left_as_is_.push_back(pair->first);
    }
    for (auto pair = saved_.rbegin(); pair != saved_.rend(); ++pair) {
        const bool put_back = run_cleanup([&] {
            // Copied beside the original and renamed over it, so a failed read
            // never leaves the original empty or cut short.
            const auto& [original, copy] = *pair;
            const std::string temporary = original + ".tarven-tmp";
            try {
                fs_.copy_file(copy, temporary, true);
                fs_.move(temporary, original, true);
            } catch (...) {
                // The partial temporary is removed before rethrowing, so the second try starts
                // without it.
                fs_.service().remove(fs_.service().user, temporary.data(), temporary.size());
                throw;
            }
        });
        // A failed restore is not reported when the original already matches its copy.
        if (!put_back && !holds_same_bytes(pair->first, pair->second)) left_as_is_.push_back(pair->first);
    }
    const bool list_put_back = run_cleanup([&] {
        if (owned_list_was_file_) {
            fs_.write_atomically(owned_list_path_, owned_list_bytes_);
        } else {
            fs_.remove_file(owned_list_path_);
        }
    });
    if (!list_put_back) left_as_is_.push_back(owned_list_path_);
    for (auto folder = new_folders_.rbegin(); folder != new_folders_.rend(); ++folder) {
        run_cleanup([&] {
            // Only empty folders are removed; a folder still holding files stays, and this is not
            // added to left_as_is.
            if (fs_.stat(*folder, false) == FileKind::folder && !fs_.has_entries(*folder)) fs_.remove_folder(*folder);
        });
    }
    run_cleanup([&] { fs_.remove_all(staging_folder_); });
    // Removed last, because the restores above read their copies from it.
    run_cleanup([&] { fs_.remove_all(undo_folder_); });
}

}  // namespace tarven::inst
