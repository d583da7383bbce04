#include "pack/pack_update.hpp"

#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "pack/backups.hpp"
#include "pack/pack_apply.hpp"
#include "pack/pack_state.hpp"
#include "pack/pack_undo.hpp"
#include "pack/pack_update_plan.hpp"
#include "text/utf.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {
namespace {

constexpr std::int32_t kBackupsKept = 3;

// The text with each byte that is not part of a well-formed UTF-8 sequence
// written as \xNN, so a sentence naming it stays readable.
std::string shown_with_faulty_bytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        for (std::size_t n = 1; n <= 4 && at + n <= text.size(); ++n) {
            if (java::utf8_is_well_formed(text.substr(at, n))) {
                length = n;
                break;
            }
        }
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(text[at]);
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
            ++at;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

void report(const PackStageCallback& stage, const char* name) {
    if (stage) stage(name);
}

void verify_digest(const Fs& fs, std::string_view pack_root, std::string_view zip_path,
                   std::string_view expected_sha256) {
    const std::string expected = lower_copy(trim_copy(expected_sha256));
    if (expected.empty() || expected != lower_copy(fs.sha256_of(zip_path))) {
        throw HashMismatchError("SHA-256 mismatch for " + std::string(zip_path) + " (expected " +
                                std::string(expected_sha256) + "); aborting before making any change to " +
                                std::string(pack_root));
    }
}

constexpr std::string_view kStagingPrefix = "pravine-staging-";
constexpr std::string_view kUndoSuffix = "-undo";
// Inside the undo folder: the pack root whose update made it.
constexpr std::string_view kOwnerFileName = "owner";
constexpr std::uint64_t kOwnerMaxBytes = 65536;

// The folder that holds the staging folders: the pack root's parent, or the
// pack root itself when it has none. Created when missing.
std::string staging_base(const Fs& fs, std::string_view pack_root) {
    std::string base = parent_folder(pack_root);
    if (base.empty()) base = pack_root;
    fs.create_folder(base);
    return base;
}

bool is_undo_folder_name(std::string_view name) {
    if (name.size() <= kStagingPrefix.size() + kUndoSuffix.size()) return false;
    if (!name.starts_with(kStagingPrefix) || !name.ends_with(kUndoSuffix)) return false;
    const std::string_view number =
        name.substr(kStagingPrefix.size(), name.size() - kStagingPrefix.size() - kUndoSuffix.size());
    return number.size() <= 20 &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

// An update that was interrupted (the process ended) left its staging and
// undo folders behind. Those whose owner file names this pack root are
// removed; the caller's lock on this pack root means no update of it runs.
// Folders of other pack roots sharing the parent are left alone: their
// updates may be running. Housekeeping only: what cannot be inspected or
// removed stays, and the update takes the next free staging name.
void remove_stale_staging(const Fs& fs, std::string_view base, std::string_view pack_root) noexcept {
    std::vector<DirEntry> entries;
    try {
        entries = joinable_entries(fs, base);
    } catch (const std::exception&) {
        return;
    }
    for (const DirEntry& entry : entries) {
        if (!is_undo_folder_name(entry.name)) continue;
        try {
            const std::string undo_folder = path_join(base, entry.name);
            const std::string owner = path_join(undo_folder, kOwnerFileName);
            if (fs.stat(undo_folder, false) != FileKind::folder || fs.stat(owner, false) != FileKind::file) continue;
            if (fs.read_all(owner, kOwnerMaxBytes) != pack_root) continue;
            const std::string staging = undo_folder.substr(0, undo_folder.size() - kUndoSuffix.size());
            if (fs.stat(staging, false) == FileKind::folder) fs.remove_all(staging);
            fs.remove_all(undo_folder);
        } catch (const std::exception&) {
            // Left for a later update.
        }
    }
}

// `<base>/pravine-staging-<n>` for the first n at which neither the staging
// folder nor its undo folder exists.
std::string free_staging_folder(const Fs& fs, std::string_view base) {
    for (std::uint64_t n = 0;; ++n) {
        std::string staging = path_join(base, std::string(kStagingPrefix) + std::to_string(n));
        if (fs.stat(staging, false) == FileKind::missing &&
            fs.stat(staging + std::string(kUndoSuffix), false) == FileKind::missing) {
            return staging;
        }
    }
}

// The undo folder is made before anything is staged and names its pack root,
// so that the next update of this root can tell its leftovers from another's.
void claim_undo_folder(const Fs& fs, const std::string& undo_folder, std::string_view pack_root) {
    fs.create_folder(undo_folder);
    fs.write_atomically(path_join(undo_folder, kOwnerFileName), pack_root);
}

// The failure being handled, rethrown as one that says the pack root was not
// put back. Only the installer's own sentences are kept.
[[noreturn]] void throw_not_rolled_back(std::vector<std::string> left_as_is, bool new_pack_in_place,
                                        const std::string& backup_path) {
    try {
        throw;
    } catch (const IoError& error) {
        throw PackUpdateNotRolledBack(error.kind(), error_text(error), std::move(left_as_is), new_pack_in_place,
                                      backup_path);
    } catch (...) {
        throw PackUpdateNotRolledBack(5, "an unexpected problem", std::move(left_as_is), new_pack_in_place,
                                      backup_path);
    }
}

void record_state(const Fs& fs, std::string_view pack_root, const PackUpdateResult& result) {
    const std::string path = path_join(pack_root, kPackStateFileName);
    PackState state = read_pack_state(fs, path);
    state.pack_path = std::string(pack_root);
    state.installed_pack_version = result.new_version;
    state.last_backup_path = result.backup_path;
    write_pack_state(fs, path, state);
}

}  // namespace

std::string unreadable_pack_root_problem(std::string_view pack_root) {
    if (java::utf8_is_well_formed(pack_root)) return {};
    return "The pack folder " + shown_with_faulty_bytes(pack_root) +
           " has a path that is not valid UTF-8, so Tarven could not record its pack state. Nothing was changed.";
}

PackUpdateResult apply_pack_update(const Fs& fs, std::string_view pack_root, std::string_view zip_path,
                                   std::string_view expected_sha256, std::string_view new_version,
                                   std::string_view installed_version, std::string_view backup_label,
                                   const PackStageCallback& stage) {
    if (std::string problem = unreadable_pack_root_problem(pack_root); !problem.empty()) {
        throw IoError(5, problem);
    }
    report(stage, "verify");
    verify_digest(fs, pack_root, zip_path, expected_sha256);
    const ZipArchive zip(fs, zip_path);
    const PackUpdatePlan plan = plan_pack_update(fs, pack_root, zip);

    report(stage, "backup");
    PackUpdateResult result;
    result.backup_path =
        make_backup(fs, pack_root, installed_version, backup_label, backup_entries(plan), kBackupsKept);
    result.new_version = std::string(new_version);

    const std::string base = staging_base(fs, pack_root);
    remove_stale_staging(fs, base, pack_root);
    const std::string staging = free_staging_folder(fs, base);
    const std::string undo_folder = staging + std::string(kUndoSuffix);
    claim_undo_folder(fs, undo_folder, pack_root);
    PackUndo undo(fs, staging, undo_folder, path_join(pack_root, kOwnedListFileName));
    undo.snapshot_owned_list();
    try {
        PackApply(fs, {std::string(pack_root), staging, result.backup_path}, plan, undo, result, stage)
            .run(zip, zip_path);
    } catch (...) {
        undo.undo();
        if (!undo.left_as_is().empty()) throw_not_rolled_back(undo.left_as_is(), false, result.backup_path);
        throw;
    }
    try {
        fs.remove_all(staging);
        fs.remove_all(undo_folder);
        report(stage, "record-state");
        record_state(fs, pack_root, result);
    } catch (...) {
        throw_not_rolled_back({}, true, result.backup_path);
    }
    return result;
}

}  // namespace tarven::inst
