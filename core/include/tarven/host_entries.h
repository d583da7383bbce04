/*
 * host_entries.h -- the host's own services reached through the core:
 * secrets, file moves and deletions, free space, lock files, atomic writes
 * and child processes, with the core's argument checks and sentences in
 * front of them. Include <tarven/tarven.h> rather than this file.
 *
 * Each entry point calls one or a few members of the service records that the
 * context copied (<tarven/host_services.h>). A NULL `ctx` is refused with
 * TARVEN_E_INVALID_ARGUMENT, "ctx is required"; a context without the service
 * gives TARVEN_E_UNSUPPORTED, "the host did not provide the <secret vault|
 * file system|process> service". Then the entry point's own arguments are
 * checked (TARVEN_E_INVALID_ARGUMENT with the sentence given below; the host
 * is not called). A text marked "required" needs a pointer and at least one
 * byte.
 *
 * A failing member's service status becomes a C status and a sentence made
 * of the action's label and the reason:
 *   not found           TARVEN_E_NOT_FOUND          "<label>: not found"
 *   no space            TARVEN_E_NO_SPACE           "<label>: no space left"
 *   in use              TARVEN_E_LOCKED             "<label>: locked by another holder"
 *   access denied       TARVEN_E_IO                 "<label>: access denied"
 *   already exists      TARVEN_E_IO                 "<label>: already exists"
 *   buffer too small    TARVEN_E_BUFFER_TOO_SMALL   "<label>: buffer too small"
 *   anything else       TARVEN_E_IO                 "<label>: I/O error"
 * Running out of memory is TARVEN_E_NO_MEMORY, "out of memory".
 *
 * The entry points keep no state. The lock and process handles carry their
 * own copy of the service record, so they stay usable after the context is
 * freed, for as long as the host's services live. One handle is used by one
 * thread at a time.
 */
#ifndef TARVEN_HOST_ENTRIES_H
#define TARVEN_HOST_ENTRIES_H

#include <stdint.h>

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A lock file held through `tarven_fs_lock`. */
typedef struct tarven_lock tarven_lock;

/* A child process started through `tarven_process_spawn`. */
typedef struct tarven_process tarven_process;

/* Longest `service` and `account` text of the vault, and longest value. */
#define TARVEN_VAULT_NAME_MAX 1024
#define TARVEN_VAULT_VALUE_MAX 2048

/* ---- Secret vault -------------------------------------------------------- */

/* Reads the secret stored under (service, account): *out_length receives its
 * length, and its bytes go to `buffer` when `capacity` holds them; otherwise
 * TARVEN_E_BUFFER_TOO_SMALL "vault get: buffer too small" with the length
 * still set, so the caller can ask again. `buffer` may be NULL with capacity
 * 0. No secret: TARVEN_E_NOT_FOUND "vault get: not found".
 * Refusal: "service, account and out_length are required; buffer needs a
 * pointer unless capacity is 0" (also for a service or account above 1024
 * bytes). */
TARVEN_API int tarven_vault_get(tarven_context* ctx, const char* service, uint64_t service_length,
                                const char* account, uint64_t account_length, void* buffer,
                                uint64_t capacity, uint64_t* out_length, tarven_error* error);

/* Stores or replaces a secret of at most 2048 bytes; NULL with length 0
 * stores an empty one. Label "vault put".
 * Refusals: "service and account are required; value needs a pointer unless
 * its length is 0"; "a vault value may hold at most 2048 bytes". */
TARVEN_API int tarven_vault_put(tarven_context* ctx, const char* service, uint64_t service_length,
                                const char* account, uint64_t account_length, const void* value,
                                uint64_t value_length, tarven_error* error);

/* Deletes a secret. Label "vault delete".
 * Refusal: "service and account are required". */
TARVEN_API int tarven_vault_delete(tarven_context* ctx, const char* service,
                                   uint64_t service_length, const char* account,
                                   uint64_t account_length, tarven_error* error);

/* ---- Files --------------------------------------------------------------- */

/* Moves a file or folder; with `replace` 0 an existing target is an error
 * (TARVEN_E_IO "move: already exists"), otherwise it is replaced as
 * `tarven_rename_replace` says. Label "move".
 * Refusal: "from and to are required". */
TARVEN_API int tarven_fs_rename(tarven_context* ctx, const char* from, uint64_t from_length,
                                const char* to, uint64_t to_length, uint32_t replace,
                                tarven_error* error);

/* Deletes a file or symbolic link; a missing path is success. Label "delete".
 * Refusal: "path is required". */
TARVEN_API int tarven_fs_remove(tarven_context* ctx, const char* path, uint64_t path_length,
                                tarven_error* error);

/* Bytes free for the caller on the file system of `path`. Label "free space".
 * Refusal: "path and out_bytes are required". */
TARVEN_API int tarven_fs_free_space(tarven_context* ctx, const char* path, uint64_t path_length,
                                    uint64_t* out_bytes, tarven_error* error);

/* Takes an exclusive lock on `lock_file` (created when missing) without
 * waiting and stores the handle in *out; release it with
 * `tarven_lock_release`. Held elsewhere: TARVEN_E_LOCKED "lock: locked by
 * another holder", and *out is not written.
 * Refusal: "lock_file and out are required". */
TARVEN_API int tarven_fs_lock(tarven_context* ctx, const char* lock_file, uint64_t lock_file_length,
                              tarven_lock** out, tarven_error* error);

/* Releases the lock and frees the handle; NULL is ignored. */
TARVEN_API void tarven_lock_release(tarven_lock* lock);

/* Replaces the file at `path` with `data` as a whole: the bytes go to
 * "<path>.tarven-tmp", which is flushed, closed and renamed over the target.
 * When the temporary cannot be created the sentence begins "atomic write
 * (create temp): "; a later failure begins "atomic write: ", removes the
 * temporary and leaves the target as it was. Empty data makes an empty file.
 * (The file service gives no way to flush the folder itself; the host's
 * rename is relied on to make the move durable.)
 * Refusal: "path is required; data needs a pointer unless length is 0". */
TARVEN_API int tarven_fs_write_atomic(tarven_context* ctx, const char* path, uint64_t path_length,
                                      const void* data, uint64_t length, tarven_error* error);

/* ---- Processes ----------------------------------------------------------- */

/* Starts the program that `spec` describes (passed to the host unchanged;
 * see `tarven_process_spec`) and stores its handle in *out. Label "spawn".
 * Refusal: "spec (with at least argv[0]) and out are required", also for a
 * spec below TARVEN_PROCESS_SPEC_MIN_SIZE bytes, no arguments, or an empty
 * argv[0]. */
TARVEN_API int tarven_process_spawn(tarven_context* ctx, const tarven_process_spec* spec,
                                    tarven_process** out, tarven_error* error);

/* Reads captured output into `buffer`; *out_read is 0 at the end. *out_read
 * is set to 0 before the host is asked. Label "process read".
 * Refusal: "process and out_read are required" (also for a NULL buffer with
 * a capacity). */
TARVEN_API int tarven_process_read(tarven_process* process, void* buffer, uint64_t capacity,
                                   uint64_t* out_read, tarven_error* error);

/* Waits at most `timeout_ms` (negative: no limit) for the process to end.
 * *out_exited becomes 1 when it ended, with its exit code (or the negated
 * signal number) in *out_exit_code; both are set to 0 before the host is
 * asked. Label "process wait".
 * Refusal: "process, out_exited and out_exit_code are required". */
TARVEN_API int tarven_process_wait(tarven_process* process, int32_t timeout_ms,
                                   int32_t* out_exited, int32_t* out_exit_code,
                                   tarven_error* error);

/* Asks the process to end (`force` 0) or ends it at once. Label "process
 * kill". Refusal: "process is required". */
TARVEN_API int tarven_process_kill(tarven_process* process, int32_t force, tarven_error* error);

/* Frees the handle without ending the process, which the host reaps; NULL
 * is ignored. */
TARVEN_API void tarven_process_release(tarven_process* process);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_HOST_ENTRIES_H */
