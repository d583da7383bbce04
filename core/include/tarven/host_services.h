/*
 * host_services.h -- the records through which a host lends the tarven core
 * its files, locks, keyring, child processes, random bytes, clocks and log.
 * Include <tarven/tarven.h> rather than this file.
 *
 * The host fills a `tarven_host_services` record, points it at the four
 * service records below, and hands it to `tarven_context_new`, which copies
 * them all. The core then calls the members on whichever thread called into
 * the core; it never starts a thread of its own. A host that drives the core
 * from several threads at once must make its members safe for that.
 *
 * Rules shared by every record:
 *
 *  - The first field is `struct_size`, the number of bytes of the record that
 *    the host filled. A host built against an older interface passes a
 *    smaller size, a newer one a larger size. A member counts as present only
 *    when `struct_size` covers the whole of its pointer; a record below its
 *    minimum size is refused when the context is created.
 *
 *  - The second field is `user`, an opaque pointer that the core never reads.
 *    The core passes it back as the first argument of every member of the
 *    same record.
 *
 *  - Texts (paths, names, values) are a pointer and a byte length, UTF-8,
 *    never NUL-terminated. The core never pairs a NULL pointer with a
 *    non-zero length, so a member may copy a text without testing the
 *    pointer.
 *
 *  - Handles made by a member (an open file, a lock, a started process) are
 *    opaque pointers owned by the host. The core hands them back until it
 *    closes, unlocks or releases them.
 *
 *  - Every member that can fail returns one of the service statuses below.
 */
#ifndef TARVEN_HOST_SERVICES_H
#define TARVEN_HOST_SERVICES_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/tarven_base.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Service statuses
 * ------------------------------------------------------------------------ */

/* What a service member returns. These are not the C status codes of the
 * entry points. */
typedef enum tarven_service_status {
    /* Success. */
    TARVEN_SERVICE_OK = 0,
    /* The path, or a folder on the way, does not exist; no such secret. */
    TARVEN_SERVICE_NOT_FOUND = 1,
    /* No space left on the device, or a quota was exceeded. */
    TARVEN_SERVICE_NO_SPACE = 2,
    /* In use: another holder has the lock. */
    TARVEN_SERVICE_IN_USE = 3,
    /* Access denied: permissions, or a read-only file system. */
    TARVEN_SERVICE_ACCESS_DENIED = 4,
    /* An input/output error, and every failure no other status describes. */
    TARVEN_SERVICE_IO_ERROR = 5,
    /* The target already exists. */
    TARVEN_SERVICE_EXISTS = 6,
    /* The caller's buffer is too small. */
    TARVEN_SERVICE_BUFFER_TOO_SMALL = 7
} tarven_service_status;

/* ------------------------------------------------------------------------
 * File service
 * ------------------------------------------------------------------------ */

/* Modes of `tarven_fs_service.open`. */
typedef enum tarven_open_mode {
    /* Read an existing file. */
    TARVEN_OPEN_READ = 1,
    /* Write from the start: create, or truncate an existing file. */
    TARVEN_OPEN_WRITE = 2,
    /* Write at the end: create, or append to an existing file. */
    TARVEN_OPEN_APPEND = 3,
    /* Create a new file; TARVEN_SERVICE_EXISTS when one is there already. */
    TARVEN_OPEN_CREATE_NEW = 4,
    /* As TARVEN_OPEN_CREATE_NEW, for a file that holds a secret: the file is
     * readable and writable by its owner only from the moment it exists, and
     * a symbolic link at the path (even a dangling one) is never followed but
     * gives TARVEN_SERVICE_EXISTS. A host that predates this mode answers
     * TARVEN_SERVICE_IO_ERROR, as for any unknown mode. The core tells the
     * two apart before it changes anything by opening a folder's "." entry
     * in this mode: that path always exists, so a host that offers the mode
     * answers TARVEN_SERVICE_EXISTS and creates nothing. */
    TARVEN_OPEN_CREATE_PRIVATE = 5
} tarven_open_mode;

/* Values of `tarven_fs_service.rename`'s `replace`. */
typedef enum tarven_rename_replace {
    /* Never overwrite an existing target. */
    TARVEN_RENAME_KEEP_TARGET = 0,
    /* Overwrite an existing target. */
    TARVEN_RENAME_REPLACE = 1,
    /* As TARVEN_RENAME_REPLACE, and the moved file first takes the permission
     * bits (read, write and execute for owner, group and others) of the
     * regular file it replaces, so that a file rewritten through a temporary
     * keeps them: a script stays executable. A target that is missing or is
     * no regular file (a symbolic link is not looked through) has none to
     * give. A host that predates this value replaces without it, as for any
     * non-zero value. */
    TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS = 2
} tarven_rename_replace;

/* Kinds reported by `stat_kind` and `list_dir`. */
typedef enum tarven_entry_kind {
    TARVEN_KIND_MISSING = 0,
    TARVEN_KIND_FILE = 1,
    TARVEN_KIND_FOLDER = 2,
    /* Reported only when symbolic links are not followed. */
    TARVEN_KIND_SYMLINK = 3,
    /* Anything else, or an entry whose kind could not be read. */
    TARVEN_KIND_OTHER = 4
} tarven_entry_kind;

/* The callback of `list_dir`: called once per entry with the callback's own
 * user pointer, the entry's name (`name_length` bytes, followed by a NUL
 * that the length does not count) and its kind. A non-zero result ends the
 * listing, which then succeeds. */
typedef int32_t (*tarven_list_dir_fn)(void* callback_user, const char* name,
                                      size_t name_length, uint32_t kind);

/* The host's file service. Full size 152 bytes; 112 bytes for a host of an
 * interface before 0.3, which lacks the last five members. */
typedef struct tarven_fs_service {
    uint32_t struct_size;
    void* user;

    /* Opens a file with a `tarven_open_mode` and stores a new handle in
     * *out_handle. Any other mode gives TARVEN_SERVICE_IO_ERROR, and so does
     * TARVEN_OPEN_READ of anything but a regular file (a folder, a FIFO, a
     * device). Opening never waits for another program: a FIFO without a
     * reader cannot be opened for writing. */
    int32_t (*open)(void* user, const char* path, size_t path_length, uint32_t mode,
                    void** out_handle);
    /* Reads up to `capacity` bytes from the handle's position; *out_count is
     * 0 at the end of the file. */
    int32_t (*read)(void* user, void* handle, void* buffer, size_t capacity,
                    size_t* out_count);
    /* Writes all `length` bytes after what was written so far, or fails; a
     * length of 0 succeeds at once. */
    int32_t (*write)(void* user, void* handle, const void* data, size_t length);
    /* Flushes the file's data to the device. */
    int32_t (*sync)(void* user, void* handle);
    /* Closes the file; the handle is gone afterwards whatever the status. */
    int32_t (*close)(void* user, void* handle);
    /* Size of a regular file (links followed); a path that exists but is not
     * a regular file gives TARVEN_SERVICE_IO_ERROR. */
    int32_t (*file_size)(void* user, const char* path, size_t path_length,
                         uint64_t* out_size);
    /* Moves a file or folder. With `replace` 0 an existing target (even a
     * dangling symbolic link) is never overwritten and gives
     * TARVEN_SERVICE_EXISTS; otherwise it is replaced, as
     * `tarven_rename_replace` says. A successful rename is made durable: the
     * target's folder is synced. */
    int32_t (*rename)(void* user, const char* from, size_t from_length, const char* to,
                      size_t to_length, int32_t replace);
    /* Deletes a file or a symbolic link; a missing path is success. */
    int32_t (*remove)(void* user, const char* path, size_t path_length);
    /* Creates a folder and every missing parent; existing ones are fine.
     * Each folder created is made durable: the folder holding it is synced. */
    int32_t (*make_dirs)(void* user, const char* path, size_t path_length);
    /* Bytes that the calling user may still write on the file system that
     * holds the path, or would hold it: a missing path is measured at its
     * nearest existing ancestor. */
    int32_t (*free_space)(void* user, const char* path, size_t path_length,
                          uint64_t* out_bytes);
    /* Creates the lock file when missing and takes an exclusive lock on it
     * without waiting; TARVEN_SERVICE_IN_USE while another holder has it,
     * in this process or another. */
    int32_t (*lock)(void* user, const char* path, size_t path_length, void** out_handle);
    /* Releases the lock and frees the handle. */
    void (*unlock)(void* user, void* handle);

    /* Members of interface 0.3. */

    /* The kind of a path (`tarven_entry_kind`) and, for a regular file, its
     * size (0 otherwise). `follow` non-zero looks through a final symbolic
     * link. A missing path is success with TARVEN_KIND_MISSING. */
    int32_t (*stat_kind)(void* user, const char* path, size_t path_length, int32_t follow,
                         int32_t* out_kind, uint64_t* out_size);
    /* Calls `callback` once per entry of the folder except "." and "..", in
     * the order the file system gives, with the kind as `stat_kind` reports
     * it without following links. */
    int32_t (*list_dir)(void* user, const char* path, size_t path_length,
                        tarven_list_dir_fn callback, void* callback_user);
    /* Removes an empty folder; a missing folder is success, one that still
     * holds entries gives TARVEN_SERVICE_IO_ERROR. */
    int32_t (*remove_dir)(void* user, const char* path, size_t path_length);
    /* Reads up to `capacity` bytes at `offset` without moving the position
     * that `read` uses; *out_count is 0 at or past the end. */
    int32_t (*read_at)(void* user, void* handle, uint64_t offset, void* buffer,
                       size_t capacity, size_t* out_count);
    /* *out_same is 1 when both paths name the same file (same device and file
     * identity, links followed), else 0; TARVEN_SERVICE_NOT_FOUND when either
     * is missing. */
    int32_t (*same_file)(void* user, const char* path_a, size_t path_a_length,
                         const char* path_b, size_t path_b_length, int32_t* out_same);
} tarven_fs_service;

#define TARVEN_FS_SERVICE_SIZE 152
#define TARVEN_FS_SERVICE_MIN_SIZE 112

/* ------------------------------------------------------------------------
 * Secret service (the desktop keyring)
 * ------------------------------------------------------------------------ */

/* Secrets are arbitrary bytes stored under a (service, account) pair. Full
 * and minimum size 40 bytes. */
typedef struct tarven_secret_service {
    uint32_t struct_size;
    void* user;

    /* Sets *out_length to the length of the stored value, then copies it into
     * `buffer`, or answers TARVEN_SERVICE_BUFFER_TOO_SMALL, copying nothing,
     * when `capacity` is smaller. TARVEN_SERVICE_NOT_FOUND when nothing is
     * stored; TARVEN_SERVICE_IO_ERROR when the keyring fails. */
    int32_t (*get)(void* user, const char* service, size_t service_length,
                   const char* account, size_t account_length, void* buffer, size_t capacity,
                   size_t* out_length);
    /* Stores the value, replacing an earlier one. */
    int32_t (*put)(void* user, const char* service, size_t service_length,
                   const char* account, size_t account_length, const void* value,
                   size_t value_length);
    /* Removes the value; TARVEN_SERVICE_NOT_FOUND when nothing was stored.
     * (Named with a trailing underscore because `delete` is a C++ keyword.) */
    int32_t (*delete_)(void* user, const char* service, size_t service_length,
                       const char* account, size_t account_length);
} tarven_secret_service;

#define TARVEN_SECRET_SERVICE_SIZE 40

/* ------------------------------------------------------------------------
 * Process service
 * ------------------------------------------------------------------------ */

/* What `tarven_process_service.spawn` starts. Minimum size 48 bytes. */
typedef struct tarven_process_spec {
    uint32_t struct_size;
    /* The program and its arguments; argv[0] is the program's path and is
     * not empty. No search along PATH is made. */
    const tarven_view* argv;
    /* Number of entries of `argv`, at least 1. */
    size_t argc;
    /* Folder to start in; the empty text keeps the host's current folder. */
    tarven_view working_dir;
    /* Non-zero joins the child's standard output and standard error into one
     * pipe that `read` returns. */
    uint32_t capture;
} tarven_process_spec;

#define TARVEN_PROCESS_SPEC_MIN_SIZE 48

/* Full and minimum size 56 bytes. */
typedef struct tarven_process_service {
    uint32_t struct_size;
    void* user;

    /* Starts argv[0] with the host's environment and stores a new handle. */
    int32_t (*spawn)(void* user, const tarven_process_spec* spec, void** out_process);
    /* Reads captured output; *out_count is 0 at the end, or when nothing is
     * captured. */
    int32_t (*read)(void* user, void* process, void* buffer, size_t capacity,
                    size_t* out_count);
    /* Waits for the end, at most `timeout_ms` (negative: no limit). When time
     * runs out the status is 0 with *out_exited 0. After the end *out_exited
     * is 1 and *out_exit_code the program's code, or the negated signal
     * number when a signal ended it. */
    int32_t (*wait)(void* user, void* process, int32_t timeout_ms, int32_t* out_exited,
                    int32_t* out_exit_code);
    /* Asks the process to end (`force` 0) or ends it at once; a process that
     * has already ended is success. */
    int32_t (*kill)(void* user, void* process, int32_t force);
    /* Frees the handle without ending the process, which the host reaps. */
    void (*release)(void* user, void* process);
} tarven_process_service;

#define TARVEN_PROCESS_SERVICE_SIZE 56

/* ------------------------------------------------------------------------
 * Random bytes
 * ------------------------------------------------------------------------ */

/* Full and minimum size 24 bytes. */
typedef struct tarven_crypto_service {
    uint32_t struct_size;
    void* user;

    /* Fills all `count` bytes from the operating system's secure source;
     * TARVEN_SERVICE_IO_ERROR on failure. A count of 0 succeeds at once. */
    int32_t (*random_bytes)(void* user, void* buffer, size_t count);
} tarven_crypto_service;

#define TARVEN_CRYPTO_SERVICE_SIZE 24

/* ------------------------------------------------------------------------
 * The services record
 * ------------------------------------------------------------------------ */

/* Full size 72 bytes; minimum 32 (through `wall_clock`). Any of the three
 * functions and the four service pointers may be NULL. */
typedef struct tarven_host_services {
    uint32_t struct_size;
    /* Passed to `log`, `wall_clock` and `monotonic_ms`. */
    void* user;

    /* One log line without a line end. The core writes its warnings at
     * level 3. */
    void (*log)(void* user, int32_t level, const char* text, size_t length);
    /* Seconds since 1970-01-01T00:00:00Z. The core sets *ok to 0 before the
     * call; the host sets it non-zero when the time is known. */
    int64_t (*wall_clock)(void* user, int32_t* ok);
    /* Milliseconds on a clock that never goes back; the origin is free. Kept
     * only from a record of at least 40 bytes. */
    uint64_t (*monotonic_ms)(void* user);

    tarven_fs_service* fs;
    tarven_secret_service* secret;
    tarven_process_service* process;
    tarven_crypto_service* crypto;
} tarven_host_services;

#define TARVEN_HOST_SERVICES_SIZE 72
#define TARVEN_HOST_SERVICES_MIN_SIZE 32

#ifdef __cplusplus
}
#endif

/* ------------------------------------------------------------------------
 * Layout checks (64-bit targets)
 * ------------------------------------------------------------------------ */

#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_fs_service) == TARVEN_FS_SERVICE_SIZE,
                     "tarven_fs_service is 152 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_fs_service, user) == 8, "fs.user at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_fs_service, open) == 16, "fs.open at 16");
TARVEN_STATIC_ASSERT(offsetof(tarven_fs_service, file_size) == 56, "fs.file_size at 56");
TARVEN_STATIC_ASSERT(offsetof(tarven_fs_service, unlock) == 104, "fs.unlock at 104");
TARVEN_STATIC_ASSERT(offsetof(tarven_fs_service, stat_kind) == TARVEN_FS_SERVICE_MIN_SIZE,
                     "the 0.3 members begin at 112");
TARVEN_STATIC_ASSERT(offsetof(tarven_fs_service, same_file) == 144, "fs.same_file at 144");

TARVEN_STATIC_ASSERT(sizeof(tarven_secret_service) == TARVEN_SECRET_SERVICE_SIZE,
                     "tarven_secret_service is 40 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_secret_service, delete_) == 32, "secret.delete_ at 32");

TARVEN_STATIC_ASSERT(sizeof(tarven_process_spec) == TARVEN_PROCESS_SPEC_MIN_SIZE,
                     "tarven_process_spec is 48 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_process_spec, argv) == 8, "spec.argv at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_process_spec, argc) == 16, "spec.argc at 16");
TARVEN_STATIC_ASSERT(offsetof(tarven_process_spec, working_dir) == 24, "spec.working_dir at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_process_spec, capture) == 40, "spec.capture at 40");

TARVEN_STATIC_ASSERT(sizeof(tarven_process_service) == TARVEN_PROCESS_SERVICE_SIZE,
                     "tarven_process_service is 56 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_process_service, release) == 48, "process.release at 48");

TARVEN_STATIC_ASSERT(sizeof(tarven_crypto_service) == TARVEN_CRYPTO_SERVICE_SIZE,
                     "tarven_crypto_service is 24 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_crypto_service, random_bytes) == 16,
                     "crypto.random_bytes at 16");

TARVEN_STATIC_ASSERT(sizeof(tarven_host_services) == TARVEN_HOST_SERVICES_SIZE,
                     "tarven_host_services is 72 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_host_services, wall_clock) + sizeof(void*) ==
                         TARVEN_HOST_SERVICES_MIN_SIZE,
                     "the minimum services record ends with wall_clock");
TARVEN_STATIC_ASSERT(offsetof(tarven_host_services, monotonic_ms) == 32, "monotonic_ms at 32");
TARVEN_STATIC_ASSERT(offsetof(tarven_host_services, fs) == 40, "fs at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_host_services, secret) == 48, "secret at 48");
TARVEN_STATIC_ASSERT(offsetof(tarven_host_services, process) == 56, "process at 56");
TARVEN_STATIC_ASSERT(offsetof(tarven_host_services, crypto) == 64, "crypto at 64");
#endif

#endif /* TARVEN_HOST_SERVICES_H */
