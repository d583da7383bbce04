/*
 * tarven.h -- the C interface of the tarven core.
 *
 * The core holds every decision, file format and check of the store; a host
 * program reaches it only through the entry points declared here, whose names
 * all begin with `tarven_`. The core starts no thread and performs no input or
 * output of its own: files, locks, the keyring, child processes, random bytes,
 * clocks and logging reach it through the host-service records of
 * <tarven/host_services.h>, which the host hands over once when it creates a
 * context.
 *
 * Conventions shared by every entry point
 * ---------------------------------------
 *
 *  - Every entry point returns an `int` status (see `tarven_status`); 0 is
 *    success. No exception, signal or longjmp ever leaves the core.
 *
 *  - The optional last argument of most entry points is a `tarven_error`
 *    record. When it is given and its `struct_size` is at least
 *    TARVEN_ERROR_SIZE, the entry point clears it first (code 0, empty
 *    message), before it even looks at its other arguments, and on failure
 *    writes the status and a finished English sentence into it. A record that
 *    is NULL or smaller is never read beyond `struct_size` nor written; the
 *    status is the same either way.
 *
 *  - Texts go in as pointer and byte length (`tarven_view`), UTF-8 unless an
 *    entry point says otherwise, never NUL-terminated. A NULL pointer is
 *    allowed only with length 0; both mean the empty text.
 *
 *  - Texts come out in a `tarven_buffer`: a block from the C heap of
 *    `length + 1` bytes whose last byte is a NUL that `length` does not
 *    count. The caller owns the block and releases it with
 *    `tarven_buffer_free`. An entry point that fails leaves the buffer as it
 *    was.
 *
 *  - Versioned records. Every record that may grow between interface versions
 *    begins with `struct_size`, the number of bytes that the caller's record
 *    really has. The core never reads or writes a byte beyond it: it copies
 *    the smaller of that size and its own into a zeroed record of its own, so
 *    a field that an older caller does not know reads as zero (its default),
 *    and so does a field that the caller's size reaches only in part; the
 *    extra bytes of a newer caller are ignored. Records below their minimum
 *    size are refused.
 *
 * Layouts below are those of the 64-bit Linux target: pointers and sizes are
 * 8 bytes and every field is aligned to its own size.
 */
#ifndef TARVEN_TARVEN_H
#define TARVEN_TARVEN_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/tarven_base.h>
#include <tarven/host_services.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Status codes
 * ------------------------------------------------------------------------ */

/* The status returned by every entry point and written into
 * `tarven_error.code`. These are not the host-service statuses of
 * <tarven/host_services.h>; the core converts those where it reports them. */
typedef enum tarven_status {
    /* Success. */
    TARVEN_OK = 0,
    /* A required argument is missing or malformed, a parameter record is
     * absent or shorter than its size field, or a check of the call's
     * parameters refused them. */
    TARVEN_E_INVALID_ARGUMENT = 1,
    /* The update manifest was refused as a whole. */
    TARVEN_E_MANIFEST = 2,
    /* A version text is malformed. */
    TARVEN_E_VERSION = 3,
    /* A text given to the core or produced by it is not valid UTF-8 or holds
     * a lone UTF-16 surrogate. */
    TARVEN_E_ENCODING = 4,
    /* Memory ran out, or a result buffer could not be allocated. */
    TARVEN_E_NO_MEMORY = 5,
    /* Any other failure; the error record's message says what happened. */
    TARVEN_E_INTERNAL = 6,
    /* The host did not provide a service that the call needs, or its file
     * service lacks the interface-0.3 members that the call needs. */
    TARVEN_E_UNSUPPORTED = 7,
    /* Input or output failed: access denied, an input/output error, or a
     * target that already exists. */
    TARVEN_E_IO = 8,
    /* A file, secret or other item does not exist. */
    TARVEN_E_NOT_FOUND = 9,
    /* Another holder has the lock. */
    TARVEN_E_LOCKED = 10,
    /* The disk is full. */
    TARVEN_E_NO_SPACE = 11,
    /* A host service reported that the caller's buffer is too small. */
    TARVEN_E_BUFFER_TOO_SMALL = 12,
    /* An operation was used out of order, or asked for a result that it does
     * not have (yet). */
    TARVEN_E_STATE = 13,
    /* A release-notes document or a JSON edit text is malformed. */
    TARVEN_E_PARSE = 14
} tarven_status;

/* ------------------------------------------------------------------------
 * Error record and result buffers
 * ------------------------------------------------------------------------ */

/* Full size of `tarven_error`; the core writes only records at least this
 * large. */
#define TARVEN_ERROR_SIZE 520

/* Room for a message: at most 511 bytes of text and a NUL. */
#define TARVEN_ERROR_MESSAGE_CAPACITY 512

/* The error record, the optional last argument of the entry points. Prepare
 * it with `tarven_error_init`. The record belongs to the caller; the core
 * keeps no pointer to it after the call. Two threads must not share one
 * record during a call. */
typedef struct tarven_error {
    /* Size of the caller's record: TARVEN_ERROR_SIZE for the full record. */
    uint32_t struct_size;
    /* Status of the last failure; 0 after the record was cleared. */
    int32_t code;
    /* The failure's sentence: well-formed UTF-8, at most 511 bytes, followed
     * by a NUL. A longer sentence is cut before the first character that does
     * not fit. */
    char message[TARVEN_ERROR_MESSAGE_CAPACITY];
} tarven_error;

/* An output text. After an entry point filled it, `data` points to a block of
 * `length + 1` bytes from malloc whose last byte is a NUL. Release it with
 * `tarven_buffer_free`. Initialise it to {NULL, 0} before the first use. */
typedef struct tarven_buffer {
    char* data;
    uint64_t length;
} tarven_buffer;

/* Zeroes all TARVEN_ERROR_SIZE bytes of the record and sets `struct_size` to
 * TARVEN_ERROR_SIZE. A NULL record is ignored. Safe on any thread. */
TARVEN_API void tarven_error_init(tarven_error* error);

/* Frees `buffer->data` with free() and sets `data` to NULL and `length` to 0,
 * so a second call does nothing. A NULL buffer is ignored. Safe on any
 * thread. */
TARVEN_API void tarven_buffer_free(tarven_buffer* buffer);

/* ------------------------------------------------------------------------
 * Version
 * ------------------------------------------------------------------------ */

/* The core's version text, "0.9.0": a static NUL-terminated string, the same
 * pointer on every call, never freed. The default User-Agent of the core's
 * HTTP requests is "TarvenStore/" followed by it. Safe on any thread. */
TARVEN_API const char* tarven_version(void);

/* The interface number, 9: this interface as a whole, the record members
 * and fields that these headers mark as added in interface 0.3 and 0.4
 * included. Safe on any thread. */
TARVEN_API int32_t tarven_interface_number(void);

/* ------------------------------------------------------------------------
 * Context
 * ------------------------------------------------------------------------ */

/* The core's per-run copy of the host services, with a flag for each service
 * that is present. Opaque to the host; read-only after creation, so calls on
 * several threads may share it when the host's members allow that. */
typedef struct tarven_context tarven_context;

/* Creates a context from the host's service records.
 *
 * `host` may be NULL: the context then has no service at all, and every entry
 * point that needs one reports TARVEN_E_UNSUPPORTED when it is called. A
 * service pointer that is NULL, or that the services record's `struct_size`
 * does not reach whole, counts as absent; that is no error here.
 *
 * The core copies every record; the host may change or free its records once
 * this returns, but the member functions and `user` pointers inside them must
 * stay valid until `tarven_context_free`.
 *
 * Refusals, each with TARVEN_E_INVALID_ARGUMENT and *out left untouched, in
 * the order they are checked:
 *   "out is required"
 *   "tarven_host_services.struct_size is too small"   (below 32 bytes)
 *   "tarven_crypto_service.struct_size is too small"  (below 24 bytes)
 *   "tarven_fs_service.struct_size is too small"      (below 112 bytes)
 *   "tarven_secret_service.struct_size is too small"  (below 40 bytes)
 *   "tarven_process_service.struct_size is too small" (below 56 bytes)
 * Running out of memory gives TARVEN_E_NO_MEMORY, "out of memory".
 *
 * On success *out holds the new context; free it with
 * `tarven_context_free` after every operation made with it is freed. */
TARVEN_API int tarven_context_new(const tarven_host_services* host, tarven_context** out,
                                  tarven_error* error);

/* Frees a context made by `tarven_context_new`. NULL is ignored. */
TARVEN_API void tarven_context_free(tarven_context* context);

#ifdef __cplusplus
}
#endif

/* ------------------------------------------------------------------------
 * Layout checks (64-bit targets)
 * ------------------------------------------------------------------------ */

#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_error) == 520, "tarven_error is 520 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_error, code) == 4, "tarven_error.code at 4");
TARVEN_STATIC_ASSERT(offsetof(tarven_error, message) == 8, "tarven_error.message at 8");
TARVEN_STATIC_ASSERT(sizeof(tarven_buffer) == 16, "tarven_buffer is 16 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_buffer, length) == 8, "tarven_buffer.length at 8");
#endif

/* The entry points of single subsystems, each documented in its own header. */
#include <tarven/agent_call.h>
#include <tarven/changelog.h>
#include <tarven/digests.h>
#include <tarven/editjson.h>
#include <tarven/host_entries.h>
#include <tarven/i18n.h>
#include <tarven/install_entries.h>
#include <tarven/install_operations.h>
#include <tarven/launcher_config.h>
#include <tarven/manifest.h>
#include <tarven/operations.h>
#include <tarven/optimiser.h>
#include <tarven/server_entries.h>
#include <tarven/versions.h>

#endif /* TARVEN_TARVEN_H */
