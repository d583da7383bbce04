/*
 * operations.h -- creating and driving the core's operations.
 * Include <tarven/tarven.h> rather than this file.
 *
 * An operation is a piece of long-running work (a manifest fetch, a download,
 * an install) that never blocks and performs no network input or output of
 * its own. The host drives it step by step:
 *
 *   tarven_op* op = NULL;
 *   tarven_op_download(ctx, &params, &op, &error);
 *   for (;;) {
 *       tarven_step step;
 *       step.struct_size = sizeof step;            (set again before every call)
 *       tarven_op_next(op, &step, &error);
 *       if (step.kind == TARVEN_STEP_HTTP) {
 *           ... perform exactly that request, following no redirect and
 *           decoding no body; when the status line and headers are there:
 *           tarven_op_http_head(op, status, headers, count, &flow, &error);
 *           ... for each body chunk while flow is TARVEN_FLOW_CONTINUE:
 *           tarven_op_http_data(op, chunk, length, &flow, &error);
 *           ... and always, also when no connection was made:
 *           tarven_op_http_end(op, transfer_result, reason, reason_length, &error);
 *       } else if (step.kind == TARVEN_STEP_WAIT) {
 *           ... sleep step.wait_ms milliseconds (or less, to honour a cancel)
 *       } else {
 *           break;                                 (done or failed)
 *       }
 *   }
 *   ... read the result (TARVEN_STEP_DONE) or step.failure_code and
 *   step.message (TARVEN_STEP_FAILED), then:
 *   tarven_op_free(op);
 *
 * One thread drives an operation at a time: every call on a handle,
 * `tarven_op_cancel` included, comes from the thread that holds it. The core
 * adds no lock to a handle.
 *
 * A failure of the work itself (an HTTP error, a digest mismatch, a cancel)
 * is never a status of an entry point: it is a step of kind
 * TARVEN_STEP_FAILED, and `tarven_op_next` returns TARVEN_OK. A non-zero
 * status means the call itself was wrong (TARVEN_E_INVALID_ARGUMENT, or
 * TARVEN_E_STATE for a call out of order, which leaves the operation as it
 * was) or that something unexpected escaped the operation.
 */
#ifndef TARVEN_OPERATIONS_H
#define TARVEN_OPERATIONS_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/tarven_base.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The handle of an operation: an 8-byte block holding one pointer, made by a
 * constructor entry and destroyed by `tarven_op_free`. */
typedef struct tarven_op tarven_op;

/* A parsed update manifest, handed over by `tarven_op_manifest_result`; the
 * caller frees it with `tarven_manifest_free`. */
typedef struct tarven_manifest tarven_manifest;

/* ------------------------------------------------------------------------
 * Steps
 * ------------------------------------------------------------------------ */

/* One header line: of a request in a step, or of a response handed to
 * `tarven_op_http_head`. */
typedef struct tarven_http_header {
    tarven_view name;
    tarven_view value;
} tarven_http_header;

/* What an operation asks for next (`tarven_step.kind`). */
typedef enum tarven_step_kind {
    /* Perform the HTTP request of the step. */
    TARVEN_STEP_HTTP = 1,
    /* Wait `wait_ms` milliseconds, then call `tarven_op_next` again. */
    TARVEN_STEP_WAIT = 2,
    /* Finished: read the result, then free the handle. */
    TARVEN_STEP_DONE = 3,
    /* Finished with a failure: `failure_code` and `message` say which. */
    TARVEN_STEP_FAILED = 4
} tarven_step_kind;

/* Size of `tarven_step` in interface 0.4, and before it (without
 * `http_body`). */
#define TARVEN_STEP_SIZE 112
#define TARVEN_STEP_SIZE_0_3 96

/* The record that `tarven_op_next` fills. Fields that do not belong to the
 * step's kind are zero. The texts and the header array belong to the
 * operation: for an HTTP step they stay valid until `tarven_op_http_end` of
 * that exchange returns; for a done or failed step until the operation is
 * freed. */
typedef struct tarven_step {
    /* Set by the caller before every call to its record's size, at least 4;
     * reads TARVEN_STEP_SIZE after a successful call. */
    uint32_t struct_size;
    /* A `tarven_step_kind`. */
    int32_t kind;
    /* HTTP: the method, such as "GET". */
    tarven_view method;
    /* HTTP: the absolute address to request. */
    tarven_view url;
    /* HTTP: the request headers, to be sent in this order; the host adds
     * none of its own but Host. */
    const tarven_http_header* headers;
    uint64_t header_count;
    /* HTTP: limits for connecting, for the longest time without any transfer
     * progress, and for the whole exchange, in milliseconds. */
    uint32_t connect_timeout_ms;
    uint32_t stall_timeout_ms;
    uint32_t total_timeout_ms;
    /* Always 0. */
    uint32_t reserved;
    /* WAIT: milliseconds to wait before the next `tarven_op_next`. */
    uint32_t wait_ms;
    /* FAILED: the operation's own failure code (TARVEN_HTTP_FAIL_* for the
     * fetches and downloads); pass it on unchanged. */
    int32_t failure_code;
    /* FAILED: the failure's sentence for the user. */
    tarven_view message;
    /* HTTP, interface 0.4: the request body; empty when there is none. A
     * record of TARVEN_STEP_SIZE_0_3 bytes ends before it. */
    tarven_view http_body;
} tarven_step;

/* What `tarven_op_http_head` and `tarven_op_http_data` say about the rest of
 * the response (`out_flow`). */
typedef enum tarven_flow {
    /* Keep delivering the response. */
    TARVEN_FLOW_CONTINUE = 0,
    /* The operation needs nothing more of it: stop the transfer, then still
     * close the exchange with `tarven_op_http_end`. */
    TARVEN_FLOW_STOP = 1
} tarven_flow;

/* How an exchange ended: the `result` of `tarven_op_http_end`. */
typedef enum tarven_transfer_result {
    /* The transfer completed, whatever the HTTP status. */
    TARVEN_TRANSFER_COMPLETED = 0,
    /* No connection was made. */
    TARVEN_TRANSFER_CONNECT_FAILED = 1,
    /* The secure connection could not be established. */
    TARVEN_TRANSFER_TLS_FAILED = 2,
    /* No answer in time: the transfer stalled. */
    TARVEN_TRANSFER_STALLED = 3,
    /* The limit for the whole exchange ran out. */
    TARVEN_TRANSFER_TIMED_OUT = 4,
    /* Cancelled, or stopped because the operation answered TARVEN_FLOW_STOP. */
    TARVEN_TRANSFER_CANCELLED = 5,
    /* Refused by the host's address policy, or a malformed answer. */
    TARVEN_TRANSFER_REFUSED = 6,
    /* The connection broke before the whole answer arrived. */
    TARVEN_TRANSFER_BROKEN = 7,
    /* Any other failure. */
    TARVEN_TRANSFER_OTHER = 8
} tarven_transfer_result;

/* Failure codes of the fetch and download operations (`failure_code` of a
 * failed step). They are not status codes. */
typedef enum tarven_http_failure {
    /* Refused by the core: the address is not https, the response head is
     * over 65536 bytes, a content encoding other than identity, or a body
     * over its limit. */
    TARVEN_HTTP_FAIL_REFUSED = 1,
    /* The exchange did not complete (for a download: after its retries). */
    TARVEN_HTTP_FAIL_TRANSPORT = 2,
    /* The server answered with an HTTP status that is not accepted. */
    TARVEN_HTTP_FAIL_STATUS = 3,
    /* A redirect that could not be followed. */
    TARVEN_HTTP_FAIL_REDIRECT = 4,
    /* The update manifest was refused. */
    TARVEN_HTTP_FAIL_MANIFEST = 5,
    /* The downloaded size is wrong. */
    TARVEN_HTTP_FAIL_SIZE = 6,
    /* A digest does not match. */
    TARVEN_HTTP_FAIL_DIGEST = 7,
    /* The disk is full or has too little free space. */
    TARVEN_HTTP_FAIL_NO_SPACE = 8,
    /* A file or folder could not be created, inspected, read, written,
     * flushed or moved. */
    TARVEN_HTTP_FAIL_FILE = 9,
    /* Cancelled. */
    TARVEN_HTTP_FAIL_CANCELLED = 10
} tarven_http_failure;

/* ------------------------------------------------------------------------
 * Driving an operation
 * ------------------------------------------------------------------------ */

/* Fills `out` with the operation's next step and returns TARVEN_OK. After a
 * done or failed step every later call returns the same step again.
 *
 * Only the first min(out->struct_size, TARVEN_STEP_SIZE) bytes of `out` are
 * written. A step that carries a request body needs the full record: with a
 * smaller one the call answers TARVEN_E_INVALID_ARGUMENT, "this operation
 * sends a request body: tarven_step.struct_size must include http_body (ABI
 * 0.4)", and the exchange counts as open, so only `tarven_op_http_end` or
 * `tarven_op_free` can follow.
 *
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op and out are required" (also for a
 * struct_size below 4); TARVEN_E_STATE "an HTTP exchange is open; finish it
 * with tarven_op_http_end first". */
TARVEN_API int tarven_op_next(tarven_op* op, tarven_step* out, tarven_error* error);

/* Hands over the status and headers of the open exchange's response; call it
 * once per exchange, when the head has arrived. *out_flow receives a
 * `tarven_flow`. The headers need to stay valid only during the call.
 *
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op and out_flow are required; headers
 * needs a pointer unless count is 0"; TARVEN_E_STATE "no HTTP exchange is
 * open; call tarven_op_next and perform the HTTP step first" or "the response
 * headers were already delivered". */
TARVEN_API int tarven_op_http_head(tarven_op* op, int32_t status,
                                   const tarven_http_header* headers, uint64_t count,
                                   int32_t* out_flow, tarven_error* error);

/* Hands over the next chunk of the response body, in order. *out_flow
 * receives a `tarven_flow`.
 *
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op and out_flow are required; data
 * needs a pointer unless length is 0"; TARVEN_E_STATE "no HTTP exchange is
 * open; call tarven_op_next and perform the HTTP step first" or "the body
 * arrived before the response headers". */
TARVEN_API int tarven_op_http_data(tarven_op* op, const void* data, uint64_t length,
                                   int32_t* out_flow, tarven_error* error);

/* Closes the open exchange with its `tarven_transfer_result` and a reason
 * text (the HTTP client's own words, or empty), which the operation uses to
 * word a transfer failure. Call it exactly once per HTTP step, also when no
 * connection was made or the transfer was stopped.
 *
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op is required; reason needs a pointer
 * unless its length is 0"; TARVEN_E_STATE "no HTTP exchange is open; call
 * tarven_op_next and perform the HTTP step first". */
TARVEN_API int tarven_op_http_end(tarven_op* op, int32_t result, const char* reason,
                                  uint64_t reason_length, tarven_error* error);

/* Asks the operation to stop. It only sets a flag, which the operation reads
 * at its next call: an open exchange is answered with TARVEN_FLOW_STOP, and
 * the operation winds down to a failed step of its own wording. A finished
 * operation stays as it is. It may also be called from inside the
 * operation's own progress callback. NULL is ignored. */
TARVEN_API void tarven_op_cancel(tarven_op* op);

/* Destroys the operation and frees its handle, in any state, also with an
 * exchange open. NULL is ignored. */
TARVEN_API void tarven_op_free(tarven_op* op);

/* ------------------------------------------------------------------------
 * Results
 * ------------------------------------------------------------------------ */

/* *out_past_commit receives 1 once an install operation has passed its
 * commit point, else 0; always 0 for the other operations. Any time.
 * Refusal: TARVEN_E_INVALID_ARGUMENT "op and out_past_commit are required". */
TARVEN_API int tarven_op_past_commit(tarven_op* op, int32_t* out_past_commit,
                                     tarven_error* error);

/* The result JSON of a finished install operation (also of a failed one), as
 * a buffer to release with `tarven_buffer_free`.
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op and out_json are required";
 * TARVEN_E_STATE "the operation has no install result yet (or is not an
 * install operation)"; TARVEN_E_NO_MEMORY without a message when the copy
 * cannot be allocated. */
TARVEN_API int tarven_op_install_result(tarven_op* op, tarven_buffer* out_json,
                                        tarven_error* error);

/* The outcome of a manifest fetch that finished with TARVEN_STEP_DONE:
 * *out_not_modified is 1 when the server answered that the copy the caller
 * holds is current; *out_manifest receives the parsed manifest, which the
 * caller then owns, or NULL (after a not-modified answer, and on every call
 * after the first: the manifest is handed over once); *out_etag views the
 * ETag of the answer that delivered the manifest (empty when it had none),
 * valid until the operation is freed.
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op, out_manifest, out_not_modified and
 * out_etag are required"; TARVEN_E_STATE "the manifest fetch has not finished
 * successfully", or "this operation has no manifest result" for another kind
 * of operation. */
TARVEN_API int tarven_op_manifest_result(tarven_op* op, tarven_manifest** out_manifest,
                                         int32_t* out_not_modified, tarven_view* out_etag,
                                         tarven_error* error);

/* The result JSON of an operation that gives one (the agent call, and the
 * release-notes fetch once it ended done), as a buffer to release with
 * `tarven_buffer_free`.
 * Refusals: TARVEN_E_INVALID_ARGUMENT "op and out_json are required";
 * TARVEN_E_STATE "the operation has no result yet (or is not an AI chat,
 * Agent or changelog operation)"; TARVEN_E_NO_MEMORY without a message when
 * the copy cannot be allocated. */
TARVEN_API int tarven_op_result_json(tarven_op* op, tarven_buffer* out_json,
                                     tarven_error* error);

/* ------------------------------------------------------------------------
 * Creating operations
 *
 * Every constructor entry takes the run's context, a versioned parameter
 * record, the place for the new handle and the error record. It copies the
 * smaller of the record's `struct_size` and its own size into a zeroed record,
 * so a field beyond the caller's size takes its default. The texts are copied:
 * the caller's views need to stay valid only during the call. The context must
 * outlive the operation.
 *
 * Common refusals, with TARVEN_E_INVALID_ARGUMENT and *out untouched:
 *   "ctx, params and out are required"  (ctx or out NULL)
 *   "params is required"                (params NULL or struct_size below 4)
 *   "<field> needs a pointer unless its length is 0"
 *   "user_agent must be printable ASCII of at most 128 characters"
 * A user agent left empty is "TarvenStore/" followed by `tarven_version()`.
 *
 * Every request is a GET with the headers User-Agent, Accept (any media
 * type unless the operation names one), Accept-Encoding (identity) and
 * Accept-Language (any), in this order, then the operation's own. The
 * operation follows redirects (301, 302, 303, 307, 308, to https only)
 * itself and refuses any content encoding but identity and any response head
 * over 65536 bytes. The address itself is checked at the first
 * step: only https is accepted.
 * ------------------------------------------------------------------------ */

/* The parameters of a manifest fetch. 80 bytes. */
typedef struct tarven_manifest_fetch_params {
    uint32_t struct_size;
    /* Address of the update manifest; https only. */
    tarven_view url;
    /* Empty for the default. */
    tarven_view user_agent;
    /* The ETag of the copy that the caller holds, sent as If-None-Match; empty
     * for none. One line of at most 512 bytes, else "etag must be a single
     * line of at most 512 characters". */
    tarven_view etag;
    /* 0 gives 10000. */
    uint32_t connect_timeout_ms;
    /* 0 gives 20000. */
    uint32_t stall_timeout_ms;
    /* 0 gives 20000. */
    uint32_t total_timeout_ms;
    /* Redirects followed at most; 0 gives 4. */
    uint32_t max_redirects;
    /* Largest manifest accepted in bytes; 0 gives 8388608. */
    uint32_t max_bytes;
} tarven_manifest_fetch_params;

#define TARVEN_MANIFEST_FETCH_PARAMS_SIZE 80

/* Fetches and parses the update manifest. Done means either a new manifest
 * or, when an ETag was sent, the answer that the caller's copy is current;
 * read which with `tarven_op_manifest_result`. Failure codes:
 * TARVEN_HTTP_FAIL_REFUSED (not https, head too large, encoded body, manifest
 * over max_bytes), _TRANSPORT, _STATUS (anything but 200, or 304 without an
 * ETag sent), _REDIRECT, _MANIFEST (the manifest was refused; the message
 * says why), _CANCELLED. The manifest's warnings go to the host's log at
 * level 3. */
TARVEN_API int tarven_op_manifest_fetch(tarven_context* ctx,
                                        const tarven_manifest_fetch_params* params,
                                        tarven_op** out, tarven_error* error);

/* The progress callback of a download: `done` bytes of the file are on disk,
 * of `total`. It runs on the driving thread from inside the entry points; it
 * may call `tarven_op_cancel` on its operation but no other entry point. */
typedef void (*tarven_download_progress_fn)(void* user, uint64_t done, uint64_t total);

/* Bit 0 of `tarven_download_params.flags`: delete the partial file when the
 * download is cancelled instead of keeping it for a later resume. */
#define TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL 1u

/* The parameters of a download. 152 bytes. */
typedef struct tarven_download_params {
    uint32_t struct_size;
    /* Address of the file; https only. */
    tarven_view url;
    /* Where the verified file ends up; required. The partial file is this
     * path followed by ".part"; its folder is created when missing. */
    tarven_view dest_path;
    /* Exact size of the file in bytes; above 0. */
    int64_t expected_size;
    /* SHA-256 as 64 hexadecimal digits in either case; may be empty only when
     * sha512_hex is given. */
    tarven_view sha256_hex;
    /* SHA-512 as 128 hexadecimal digits in either case, or empty. */
    tarven_view sha512_hex;
    /* Empty for the default. */
    tarven_view user_agent;
    /* 0 gives 10000. */
    uint32_t connect_timeout_ms;
    /* 0 gives 30000. */
    uint32_t stall_timeout_ms;
    /* 0 gives 600000. */
    uint32_t total_timeout_ms;
    /* Redirects followed per attempt; 0 gives 4. */
    uint32_t max_redirects;
    /* How many failed transfers are tried in all; 0 gives 6. */
    uint32_t max_attempts;
    /* How often the download starts over from nothing when the finished file
     * fails its digest check; 0 means never. */
    uint32_t verify_restarts;
    /* Base of the wait before a new attempt, doubled per failure up to 64
     * times, at most 60000 ms, or the server's longer Retry-After (at most
     * 300 s); 0 gives 1000. */
    uint32_t retry_delay_ms;
    /* Report progress after at least this many new bytes; 0 gives 65536. */
    uint32_t progress_step_bytes;
    /* Or after at least this many milliseconds with new bytes (needs the
     * host's monotonic clock); 0 gives 100. */
    uint32_t progress_interval_ms;
    /* TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL; other bits are ignored. */
    uint32_t flags;
    /* Optional. */
    tarven_download_progress_fn progress;
    /* Passed to `progress` unchanged. */
    void* user;
} tarven_download_params;

#define TARVEN_DOWNLOAD_PARAMS_SIZE 152

/* Downloads one file into place: into "<dest_path>.part", resuming a partial
 * file that is already there with a Range request, checking the free space
 * first, retrying transfer failures and 429, 503 and 5xx answers with
 * back-off (as wait steps), then checking the size, the SHA-256 and the
 * SHA-512 and only then renaming the part file onto dest_path. dest_path
 * never holds a partial file. Failure codes: TARVEN_HTTP_FAIL_REFUSED,
 * _TRANSPORT, _STATUS, _REDIRECT, _SIZE and _DIGEST (the part file is
 * deleted), _NO_SPACE, _FILE, _CANCELLED (the part file is kept for a later
 * resume unless TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL is set).
 *
 * Refusals, in this order, with TARVEN_E_INVALID_ARGUMENT: the user agent;
 * "downloads need the host file system service"; "dest_path is required";
 * "expected_size must be above zero"; "sha256_hex must be 64 hexadecimal
 * digits"; "sha512_hex must be 128 hexadecimal digits when present". */
TARVEN_API int tarven_op_download(tarven_context* ctx, const tarven_download_params* params,
                                  tarven_op** out, tarven_error* error);

/* Kinds of release-notes fetch (`tarven_changelog_fetch_params.kind`). */
typedef enum tarven_changelog_kind {
    /* The release-notes feed of one language. */
    TARVEN_CHANGELOG_FEED = 1,
    /* The list of brands that have release notes. */
    TARVEN_CHANGELOG_BRANDS = 2,
    /* The feed of one brand. */
    TARVEN_CHANGELOG_BRAND_FEED = 3
} tarven_changelog_kind;

/* The parameters of a release-notes fetch. 120 bytes. */
typedef struct tarven_changelog_fetch_params {
    uint32_t struct_size;
    /* A `tarven_changelog_kind`. */
    uint32_t kind;
    /* The update manifest's address; the feeds lie beside it. */
    tarven_view manifest_url;
    /* Kinds 1 and 3: the language code (kind 1: blank gives "en"). */
    tarven_view lang;
    /* Kind 3: the brand's id, name and feed path ("{lang}" stands for the
     * language) from the brand list. */
    tarven_view brand_id;
    tarven_view brand_name;
    tarven_view brand_feed;
    /* Empty for the default. */
    tarven_view user_agent;
    /* 0 gives 20000 for each. */
    uint32_t connect_timeout_ms;
    uint32_t stall_timeout_ms;
    uint32_t total_timeout_ms;
} tarven_changelog_fetch_params;

#define TARVEN_CHANGELOG_FETCH_PARAMS_SIZE 120

/* Creates a release-notes fetch: one document from the folder
 * "changelog_feed/" beside the update address, fetched over https with the
 * Accept header "application/json", its body capped at 8388608 bytes. Read
 * its result with `tarven_op_result_json` once it is done; the result is one
 * compact ASCII JSON object:
 *   a feed read (kinds 1, 3):  {"ok":true,"kind":"feed","feed":{...}}
 *   the brand list read:       {"ok":true,"kind":"brands","brands":{...},"note":null}
 *   no brand list to be had:   {"ok":true,"kind":"brands","brands":<the built-in
 *                              list, Varro alone>,"note":"Changelog brand list
 *                              unavailable, so only Varro's changelog is shown: <why>"}
 *   no feed to be had:         {"ok":false,"message":"<why>"}
 * An address that cannot be derived, an HTTP status other than 200, a body
 * over the cap, a transport failure and an unreadable document (or a brand's
 * feed that names another brand) all end the fetch done with one of the last
 * two results; an address that cannot be derived ends it at the first step,
 * without an HTTP step. The fetch fails as a step, and then has no result,
 * only when the address is not https (code TARVEN_HTTP_FAIL_REFUSED, "Refusing
 * to fetch the changelog over non-HTTPS URL: <address> (only https:// is
 * allowed)"), when the response head or a redirect is refused, and when it is
 * cancelled ("Changelog fetch from <address> was cancelled.").
 * Refusals, in this order, with TARVEN_E_INVALID_ARGUMENT: the user agent;
 * "kind must be one of TARVEN_CHANGELOG_*". */
TARVEN_API int tarven_op_changelog_fetch(tarven_context* ctx,
                                         const tarven_changelog_fetch_params* params,
                                         tarven_op** out, tarven_error* error);

#ifdef __cplusplus
}
#endif

/* ------------------------------------------------------------------------
 * Layout checks (64-bit targets)
 * ------------------------------------------------------------------------ */

#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_http_header) == 32, "tarven_http_header is 32 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_http_header, value) == 16, "header.value at 16");

TARVEN_STATIC_ASSERT(sizeof(tarven_step) == TARVEN_STEP_SIZE, "tarven_step is 112 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, kind) == 4, "step.kind at 4");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, method) == 8, "step.method at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, url) == 24, "step.url at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, headers) == 40, "step.headers at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, header_count) == 48, "step.header_count at 48");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, connect_timeout_ms) == 56, "step.connect at 56");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, stall_timeout_ms) == 60, "step.stall at 60");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, total_timeout_ms) == 64, "step.total at 64");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, reserved) == 68, "step.reserved at 68");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, wait_ms) == 72, "step.wait_ms at 72");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, failure_code) == 76, "step.failure_code at 76");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, message) == 80, "step.message at 80");
TARVEN_STATIC_ASSERT(offsetof(tarven_step, http_body) == TARVEN_STEP_SIZE_0_3,
                     "step.http_body at 96");

TARVEN_STATIC_ASSERT(sizeof(tarven_manifest_fetch_params) == TARVEN_MANIFEST_FETCH_PARAMS_SIZE,
                     "tarven_manifest_fetch_params is 80 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_manifest_fetch_params, url) == 8, "mf.url at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_manifest_fetch_params, user_agent) == 24,
                     "mf.user_agent at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_manifest_fetch_params, etag) == 40, "mf.etag at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_manifest_fetch_params, connect_timeout_ms) == 56,
                     "mf.connect_timeout_ms at 56");
TARVEN_STATIC_ASSERT(offsetof(tarven_manifest_fetch_params, max_redirects) == 68,
                     "mf.max_redirects at 68");
TARVEN_STATIC_ASSERT(offsetof(tarven_manifest_fetch_params, max_bytes) == 72,
                     "mf.max_bytes at 72");

TARVEN_STATIC_ASSERT(sizeof(tarven_download_params) == TARVEN_DOWNLOAD_PARAMS_SIZE,
                     "tarven_download_params is 152 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, url) == 8, "dl.url at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, dest_path) == 24, "dl.dest_path at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, expected_size) == 40,
                     "dl.expected_size at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, sha256_hex) == 48, "dl.sha256_hex at 48");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, sha512_hex) == 64, "dl.sha512_hex at 64");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, user_agent) == 80, "dl.user_agent at 80");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, connect_timeout_ms) == 96,
                     "dl.connect_timeout_ms at 96");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, max_attempts) == 112,
                     "dl.max_attempts at 112");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, flags) == 132, "dl.flags at 132");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, progress) == 136, "dl.progress at 136");
TARVEN_STATIC_ASSERT(offsetof(tarven_download_params, user) == 144, "dl.user at 144");

TARVEN_STATIC_ASSERT(sizeof(tarven_changelog_fetch_params) ==
                         TARVEN_CHANGELOG_FETCH_PARAMS_SIZE,
                     "tarven_changelog_fetch_params is 120 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_changelog_fetch_params, manifest_url) == 8,
                     "cl.manifest_url at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_changelog_fetch_params, user_agent) == 88,
                     "cl.user_agent at 88");
TARVEN_STATIC_ASSERT(offsetof(tarven_changelog_fetch_params, connect_timeout_ms) == 104,
                     "cl.connect_timeout_ms at 104");
TARVEN_STATIC_ASSERT(offsetof(tarven_changelog_fetch_params, total_timeout_ms) == 112,
                     "cl.total_timeout_ms at 112");
#endif

#endif /* TARVEN_OPERATIONS_H */
