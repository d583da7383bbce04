#include "pack/pack_update.hpp"

#include "fs/path.hpp"
#include "fs/text.hpp"
#include "pack/backups.hpp"
#include "pack/pack_apply.hpp"
#include "pack/pack_state.hpp"
#include "pack/pack_undo.hpp"
#include "pack/pack_update_plan.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {
namespace {

constexpr std::int32_t kBackupsKept = 3;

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

// `<parent of the pack root>/pravine-staging-<n>` for the first free n; the
// pack root itself stands in for a parent it does not have.
std::string free_staging_folder(const Fs& fs, std::string_view pack_root) {
    std::string base = parent_folder(pack_root);
    if (base.empty()) base = pack_root;
    fs.create_folder(base);
    for (std::uint64_t n = 0;; ++n) {
        std::string staging = path_join(base, "pravine-staging-" + std::to_string(n));
        if (fs.stat(staging, false) == FileKind::missing) return staging;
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

PackUpdateResult apply_pack_update(const Fs& fs, std::string_view pack_root, std::string_view zip_path,
                                   std::string_view expected_sha256, std::string_view new_version,
                                   std::string_view installed_version, std::string_view backup_label,
                                   const PackStageCallback& stage) {
    report(stage, "verify");
    verify_digest(fs, pack_root, zip_path, expected_sha256);
    const ZipArchive zip(fs, zip_path);
    const PackUpdatePlan plan = plan_pack_update(fs, pack_root, zip);

    report(stage, "backup");
    PackUpdateResult result;
    result.backup_path =
        make_backup(fs, pack_root, installed_version, backup_label, backup_entries(plan), kBackupsKept);
    result.new_version = std::string(new_version);

    const std::string staging = free_staging_folder(fs, pack_root);
    const std::string undo_folder = staging + "-undo";
    PackUndo undo(fs, staging, undo_folder, path_join(pack_root, kOwnedListFileName));
    undo.snapshot_owned_list();
    try {
        PackApply(fs, {std::string(pack_root), staging, result.backup_path}, plan, undo, result, stage)
            .run(zip, zip_path);
    } catch (...) {
        undo.undo();
        throw;
    }
    fs.remove_all(staging);
    fs.remove_all(undo_folder);

    report(stage, "record-state");
    record_state(fs, pack_root, result);
    return result;
}

}  // namespace tarven::inst
