/*
 * manifest.h -- reading an update manifest that the host already holds, and
 * asking a parsed manifest questions. Include <tarven/tarven.h> rather than
 * this file.
 *
 * A `tarven_manifest` comes from `tarven_manifest_parse` or from a manifest
 * fetch (`tarven_op_manifest_result`); the caller owns it and frees it with
 * `tarven_manifest_free`. It never changes, but one manifest is used by one
 * thread at a time; different manifests may be used on different threads.
 * Texts that point into a manifest stay valid as long as it lives.
 *
 * Entry points that take an error record clear it first and report running
 * out of memory as TARVEN_E_NO_MEMORY, "out of memory", and any other
 * failure as TARVEN_E_INTERNAL with its sentence. A failed call writes
 * nothing to its out arguments.
 */
#ifndef TARVEN_MANIFEST_H
#define TARVEN_MANIFEST_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/tarven.h>
#include <tarven/operations.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Parses manifest JSON (UTF-8; NULL with length 0 is the empty text) into a
 * new manifest in *out_manifest. The pack, launcher and tamsel blocks are
 * essential: a fault in them refuses the whole manifest with
 * TARVEN_E_MANIFEST and a sentence that says why. A fault in any other block
 * drops that block with a warning (`tarven_manifest_warning`). When `ctx` is
 * given and the host has a log, every warning is logged at level 3, in
 * order, exactly as a fetched manifest's are.
 * Refusal: TARVEN_E_INVALID_ARGUMENT "json and out_manifest are required". */
TARVEN_API int tarven_manifest_parse(tarven_context* ctx, const char* json, uint64_t json_length,
                                     tarven_manifest** out_manifest, tarven_error* error);

/* Frees a manifest; NULL is ignored. */
TARVEN_API void tarven_manifest_free(tarven_manifest* manifest);

/* The manifest as the host's JSON, {"ok":true,"manifest":{...}} and a line
 * feed: a fixed member order, every member written (absent values as null),
 * no white space, pure ASCII. `with_source` non-zero adds the "source",
 * "project_url", "license" and "hosted_by_tarven" members of each brand
 * entry and of the Fabric API block. No error record: TARVEN_E_INVALID_ARGUMENT
 * when `manifest` or `out` is NULL, TARVEN_E_NO_MEMORY, TARVEN_E_INTERNAL. */
TARVEN_API int tarven_manifest_to_json(const tarven_manifest* manifest, int32_t with_source,
                                       tarven_buffer* out);

/* `tarven_manifest_to_json` without the source members. */
TARVEN_API int tarven_manifest_to_json_basic(const tarven_manifest* manifest, tarven_buffer* out);

/* The number of warnings; 0 for NULL. */
TARVEN_API size_t tarven_manifest_warning_count(const tarven_manifest* manifest);

/* Warning number `index` (from 0) as a view into the manifest.
 * TARVEN_E_INVALID_ARGUMENT when `manifest` or `out` is NULL or `index` is
 * not below the count. */
TARVEN_API int tarven_manifest_warning(const tarven_manifest* manifest, size_t index,
                                       tarven_view* out);

/* *out_active = 1 when the manifest's spawn_lock window is open today by the
 * host's wall clock (UTC dates: from "from" included to "until" excluded),
 * else 0, also when the manifest has no spawn_lock block.
 * Refusals, TARVEN_E_INVALID_ARGUMENT: "manifest, ctx and out_active are
 * required"; "the context has no clock"; "the host clock reported that the
 * time is unknown". */
TARVEN_API int tarven_manifest_is_active(const tarven_manifest* manifest, tarven_context* ctx,
                                         int32_t* out_active, tarven_error* error);

/* Parses manifest JSON and gives the host's JSON of it as
 * `tarven_manifest_to_json_basic` writes it, or, when the manifest is refused,
 * {"ok":false,"error":"<sentence>"} and a line feed, still with TARVEN_OK.
 * Refusal: TARVEN_E_INVALID_ARGUMENT "json and out_json are required". */
TARVEN_API int tarven_manifest_summary_json(const char* json, uint64_t json_length,
                                            tarven_buffer* out_json, tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_MANIFEST_H */
