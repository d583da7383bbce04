/*
 * install_operations.h -- the operations that install into a Minecraft
 * folder. Include <tarven/tarven.h> rather than this file.
 *
 * An install operation is driven with the stepping entries of operations.h
 * like a download: it asks for the HTTP exchanges of its downloads one after
 * the other and does its local work inside `tarven_op_next`. It ends with
 * TARVEN_STEP_DONE or TARVEN_STEP_FAILED; either way
 * `tarven_op_install_result` then gives one compact, pure ASCII JSON object.
 *
 * A success is the operation's own object, for example
 *   {"ok":true,"operation":"brand_install",...,"past_commit":true}
 * A failure is always
 *   {"ok":false,"kind":"DOWNLOAD","refusal":null,"message":"...",
 *    "detail":"...","past_commit":false}
 * where "kind" is an upper-case word, "refusal" a refusal code (only with
 * the kind "REFUSED") or null, "message" the sentence for the user and
 * "detail" the technical cause. "past_commit" is the last member of both.
 *
 * The failure codes of an install operation's failed step
 * (`tarven_step.failure_code`): the codes of its downloads
 * (TARVEN_HTTP_FAIL_*, kind "DOWNLOAD") except that a size or digest
 * mismatch of a download is reported as 12, and these of its own:
 *    9  "IN_USE"
 *   10  "CANCELLED"
 *   11  "REFUSED"
 *   12  "VERIFICATION"
 *   13  "CONFLICT"
 *   14  "LOCKED"
 *   15  "FABRIC_API"
 *   16  "INSTALL"
 */
#ifndef TARVEN_INSTALL_OPERATIONS_H
#define TARVEN_INSTALL_OPERATIONS_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/operations.h>
#include <tarven/tarven_base.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The progress callback of an install operation. It runs on the driving
 * thread from inside the stepping entries; it may call `tarven_op_cancel` on
 * its operation but no other entry point. `phase` is one of:
 *   1  the Fabric API jar downloads       (done/total: bytes)
 *   2  the package downloads              (done/total: bytes)
 *   3  the package is checked             (0, 0)
 *   4  the package is unpacked            (0, 0)
 *   5  the jars are committed: from here on a cancel has no effect (0, 0)
 *   6  the pack is backed up              (0, 0)
 *   7  the pack update is applied         (0, 0)
 *   8  finished successfully, reported once, last (0, 0)
 * Phase 0 is never reported. */
typedef void (*tarven_progress_fn)(void* user, uint32_t phase, uint64_t done, uint64_t total);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_INSTALL_OPERATIONS_H */
