// tarven_recover_mods_dir: repairs what an interrupted brand install left.
#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "entries/arguments.hpp"
#include "install/mods_folder_lock.hpp"
#include "install/recovery.hpp"
#include "entries/install_entry.hpp"
#include "entries/lock_wait.hpp"

extern "C" {

TARVEN_API int tarven_recover_mods_dir(tarven_context* ctx, const char* mods_dir, uint64_t mods_dir_length,
                                       const char* lock_path, uint64_t lock_path_length,
                                       tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        // lock_path is optional here. Only the mods folder and the output buffer are required.
        if (!tarven::text_present(mods_dir, mods_dir_length) || out_json == nullptr) {
            return tarven::refuse_argument(error, "mods_dir and out_json are required");
        }
        const tarven::inst::Fs fs(ctx);
        const std::string_view mods = tarven::text_of(mods_dir, mods_dir_length);
        // The lock is taken before recovery and held by scope until the lambda returns. Its path
        // is derived from the given lock path and the mods folder, and waiting is bounded by
        // repair_lock_timeout_ms.
        const tarven::inst::ModsFolderLock lock(
            fs, tarven::mods_lock_path(tarven::text_of(lock_path, lock_path_length), mods),
            tarven::repair_lock_timeout_ms);
        const bool recovered = tarven::inst::recover_interrupted_commits(fs, mods);
        // The answer is only whether recover_interrupted_commits reported a repair.
        return tarven::copy_out(recovered ? "{\"recovered\":true}" : "{\"recovered\":false}", out_json);
    });
}

}  // extern "C"
