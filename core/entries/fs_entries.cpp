// The file entry points over the host's file service: move, delete, free
// space, lock files and atomic writes.
#include <memory>
#include <string>

#include <tarven/tarven.h>

#include "capi/context.hpp"
#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "entries/service_report.hpp"

// A held lock with its own copy of the file service, so that it can be
// released after the context is gone.
struct tarven_lock {
    // A full copy of the service table rather than a pointer into the context, so releasing the
    // lock needs no context.
    tarven_fs_service service;
    // The host's own lock handle, filled in by the lock service.
    void* handle;
};

namespace {

// Service name used in every refusal and missing-service report in this file.
constexpr std::string_view fs_name = "file system";

// The file service, or null after the refusal has been written.
const tarven_fs_service* files_of(const tarven_context* ctx, tarven_error* error, int& status) {
    // require_service writes the refusal when the context has no file service; the table is
    // fetched again only when that check passes.
    status = tarven::require_service(ctx, tarven::fs_service(ctx) != nullptr, error, fs_name);
    return status == TARVEN_OK ? tarven::fs_service(ctx) : nullptr;
}

// Open, write, flush and close the temporary, then rename it over the target.
int write_atomically(const tarven_fs_service& fs, std::string_view path, const void* data,
                     std::uint64_t length, tarven_error* error) {
    // The temporary sits beside the target with a fixed suffix, so a/b.json becomes
    // a/b.json.tarven-tmp and the final rename stays within one folder.
    const std::string temporary = std::string(path) + ".tarven-tmp";
    void* handle = nullptr;
    const int opened = fs.open(fs.user, temporary.data(), temporary.size(), TARVEN_OPEN_WRITE, &handle);
    if (opened != TARVEN_SERVICE_OK) return tarven::report_fs_status(opened, error, "atomic write (create temp)");
    int outcome = TARVEN_SERVICE_OK;
    // A zero-length write skips the write call but still syncs, closes and renames, so an empty
    // target is produced.
    if (length > 0) outcome = fs.write(fs.user, handle, data, length);
    if (outcome == TARVEN_SERVICE_OK) outcome = fs.sync(fs.user, handle);
    // The handle is closed whatever happened before, and a close failure counts only when nothing
    // earlier failed, so the first error is the one reported.
    const int closed = fs.close(fs.user, handle);
    if (outcome == TARVEN_SERVICE_OK) outcome = closed;
    if (outcome == TARVEN_SERVICE_OK) {
        // The final 1 is the replace flag, in the same position as tarven_fs_rename's replace
        // argument.
        outcome = fs.rename(fs.user, temporary.data(), temporary.size(), path.data(), path.size(), 1);
    }
    if (outcome == TARVEN_SERVICE_OK) return TARVEN_OK;
    // On any failure after the open, the temporary is removed and that removal's own result is
    // ignored.
    fs.remove(fs.user, temporary.data(), temporary.size());
    return tarven::report_fs_status(outcome, error, "atomic write");
}

}  // namespace

extern "C" {

TARVEN_API int tarven_fs_rename(tarven_context* ctx, const char* from, uint64_t from_length, const char* to,
                                uint64_t to_length, uint32_t replace, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        int status = TARVEN_OK;
        const tarven_fs_service* fs = files_of(ctx, error, status);
        if (fs == nullptr) return status;
        // Both paths must be non-empty; replace is passed on as a signed 32-bit flag.
        if (!tarven::text_present(from, from_length) || !tarven::text_present(to, to_length)) {
            return tarven::refuse_argument(error, "from and to are required");
        }
        // A service table may lack single functions, so each one is checked before it is called,
        // and a gap is reported as a missing service.
        if (fs->rename == nullptr) return tarven::report_missing_service(error, fs_name);
        return tarven::report_fs_status(
            fs->rename(fs->user, from, from_length, to, to_length, static_cast<std::int32_t>(replace)), error,
            "move");
    });
}

TARVEN_API int tarven_fs_remove(tarven_context* ctx, const char* path, uint64_t path_length,
                                tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        int status = TARVEN_OK;
        const tarven_fs_service* fs = files_of(ctx, error, status);
        if (fs == nullptr) return status;
        if (!tarven::text_present(path, path_length)) return tarven::refuse_argument(error, "path is required");
        if (fs->remove == nullptr) return tarven::report_missing_service(error, fs_name);
        return tarven::report_fs_status(fs->remove(fs->user, path, path_length), error, "delete");
    });
}

TARVEN_API int tarven_fs_free_space(tarven_context* ctx, const char* path, uint64_t path_length,
                                    uint64_t* out_bytes, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        int status = TARVEN_OK;
        const tarven_fs_service* fs = files_of(ctx, error, status);
        if (fs == nullptr) return status;
        if (!tarven::text_present(path, path_length) || out_bytes == nullptr) {
            return tarven::refuse_argument(error, "path and out_bytes are required");
        }
        if (fs->free_space == nullptr) return tarven::report_missing_service(error, fs_name);
        return tarven::report_fs_status(fs->free_space(fs->user, path, path_length, out_bytes), error,
                                        "free space");
    });
}

TARVEN_API int tarven_fs_lock(tarven_context* ctx, const char* lock_file, uint64_t lock_file_length,
                              tarven_lock** out, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        int status = TARVEN_OK;
        const tarven_fs_service* fs = files_of(ctx, error, status);
        if (fs == nullptr) return status;
        if (!tarven::text_present(lock_file, lock_file_length) || out == nullptr) {
            return tarven::refuse_argument(error, "lock_file and out are required");
        }
        // Unlock is required up front along with lock, so that tarven_lock_release has an unlock
        // to call later.
        if (fs->lock == nullptr || fs->unlock == nullptr) return tarven::report_missing_service(error, fs_name);
        // Allocated first, so that running out of memory cannot strand a held lock.
        auto lock = std::make_unique<tarven_lock>(tarven_lock{*fs, nullptr});
        // The host writes its handle straight into the allocated lock; on failure the unique_ptr
        // frees it without any unlock.
        const int host_status = fs->lock(fs->user, lock_file, lock_file_length, &lock->handle);
        if (host_status != TARVEN_SERVICE_OK) return tarven::report_fs_status(host_status, error, "lock");
        *out = lock.release();
        return int{TARVEN_OK};
    });
}

TARVEN_API void tarven_lock_release(tarven_lock* lock) {
    // A null lock is ignored; the unlock result is not checked, and the lock is freed either way.
    if (lock == nullptr) return;
    lock->service.unlock(lock->service.user, lock->handle);
    delete lock;
}

TARVEN_API int tarven_fs_write_atomic(tarven_context* ctx, const char* path, uint64_t path_length,
                                      const void* data, uint64_t length, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        int status = TARVEN_OK;
        const tarven_fs_service* fs = files_of(ctx, error, status);
        if (fs == nullptr) return status;
        // Unlike the path, data may be null when length is 0.
        if (!tarven::text_present(path, path_length) || !tarven::text_given(data, length)) {
            return tarven::refuse_argument(error, "path is required; data needs a pointer unless length is 0");
        }
        // Every service the atomic write uses is checked before it starts, so none can turn out
        // missing partway through.
        if (fs->open == nullptr || fs->write == nullptr || fs->sync == nullptr || fs->close == nullptr ||
            fs->rename == nullptr || fs->remove == nullptr) {
            return tarven::report_missing_service(error, fs_name);
        }
        return write_atomically(*fs, tarven::text_of(path, path_length), data, length, error);
    });
}

}  // extern "C"
