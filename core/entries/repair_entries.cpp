// The repairs that change a pack root: restoring a pack backup and moving the
// jars of retired brands aside.
#include <string>
#include <vector>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "capi/context.hpp"
#include "entries/arguments.hpp"
#include "fs/text.hpp"
#include "install/mods_folder_lock.hpp"
#include "entries/install_entry.hpp"
#include "entries/lock_wait.hpp"
#include "json/json_writer.hpp"
#include "mods/mods_scan.hpp"
#include "ops/manifest_handle.hpp"
#include "pack/backups.hpp"
#include "pack/retire_jars.hpp"

namespace {

// The keys of a comma-separated list, trimmed and lower-cased; empty pieces
// are dropped.
std::vector<std::string> brand_keys(std::string_view list) {
    // Example " Foo, ,bar,": the first piece gives "foo", " " trims to empty and is dropped, then
    // "bar", and the empty tail after the last comma is dropped too. At npos the length comma -
    // start is huge, and substr clamps it to the end.
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string key =
            tarven::inst::lower_copy(tarven::inst::trim_copy(list.substr(start, comma - start)));
        if (!key.empty()) keys.push_back(key);
        if (comma == std::string_view::npos) return keys;
        start = comma + 1;
    }
}

std::string moved_json(const std::vector<tarven::inst::MovedJar>& moved) {
    // Produces {"moved":[{"brand":…,"from":…,"to":…},…]}, one object per moved jar in retire_jars'
    // order.
    std::string out = "{\"moved\":[";
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i > 0) out.push_back(',');
        out.push_back('{');
        tarven::json_append_string_member(out, "brand", moved[i].brand);
        out.push_back(',');
        tarven::json_append_string_member(out, "from", moved[i].from);
        out.push_back(',');
        tarven::json_append_string_member(out, "to", moved[i].to);
        out.push_back('}');
    }
    out += "]}";
    return out;
}

}  // namespace

extern "C" {

TARVEN_API int tarven_restore_backup(tarven_context* ctx, const char* backup_dir, uint64_t backup_dir_length,
                                     const char* pack_root, uint64_t pack_root_length, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (!tarven::text_present(backup_dir, backup_dir_length) || !tarven::text_present(pack_root, pack_root_length)) {
            return tarven::refuse_argument(error, "backup_dir and pack_root are required");
        }
        const tarven::inst::Fs fs(ctx);
        const std::string_view root = tarven::text_of(pack_root, pack_root_length);
        // A restore overwrites the pack's files, so no install may write there meanwhile.
        const tarven::inst::ModsFolderLock lock(fs, tarven::mods_lock_path({}, tarven::inst::mods_folder_of(root)),
                                                tarven::repair_lock_timeout_ms);
        tarven::inst::restore_backup(fs, tarven::text_of(backup_dir, backup_dir_length), root);
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_move_brand_jars(tarven_context* ctx, const char* pack_root, uint64_t pack_root_length,
                                      const tarven_manifest* manifest, int64_t now, tarven_buffer* out_json,
                                      const char* force_brands, uint64_t force_brands_length, const char* lock_path,
                                      uint64_t lock_path_length, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (!tarven::text_present(pack_root, pack_root_length) || manifest == nullptr || out_json == nullptr) {
            return tarven::refuse_argument(error, "pack_root, manifest and out_json are required");
        }
        const tarven::inst::Fs fs(ctx);
        const std::string_view root = tarven::text_of(pack_root, pack_root_length);
        // Empty or absent force_brands text gives an empty list, so no brand is forced.
        const std::vector<std::string> retire_now = brand_keys(tarven::text_of(force_brands, force_brands_length));
        // A now below 1 is replaced by the host's wall clock, or by 0 when the host provides none.
        if (now < 1) now = tarven::host_wall_clock(ctx).value_or(0);
        // The lock guards the mods folder for the whole retire_jars call and is released when the
        // lambda returns.
        const tarven::inst::ModsFolderLock lock(
            fs,
            tarven::mods_lock_path(tarven::text_of(lock_path, lock_path_length), tarven::inst::mods_folder_of(root)),
            tarven::repair_lock_timeout_ms);
        // The manifest is read from inside the caller's handle, not copied in by this entry.
        const auto moved = tarven::inst::retire_jars(fs, root, manifest->manifest, now, retire_now);
        return tarven::copy_out(moved_json(moved), out_json);
    });
}

}  // extern "C"
