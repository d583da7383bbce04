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

/* The parameters of a tool install. 56 bytes. */
typedef struct tarven_tool_install_params {
    uint32_t struct_size;
    /* The id of a built-in optimisation recipe, such as "sodium"; blanks
     * around it are ignored. */
    tarven_view tool_id;
    /* The Minecraft folder; required. */
    tarven_view game_dir;
    /* Optional. */
    tarven_progress_fn progress;
    /* Passed to `progress` unchanged. */
    void* user;
} tarven_tool_install_params;

#define TARVEN_TOOL_INSTALL_PARAMS_SIZE 56

/* Installs one optimisation recipe (a renderer mod or a shader pack): downloads
 * its file straight to "<game_dir>/mods/<file>" or
 * "<game_dir>/shaderpacks/<file>", with the User-Agent "Tarven-Store", checked
 * against the recipe's size and SHA-512. A recipe that may be redistributed is
 * fetched from the maker's mirror first; when the mirror answers 404 the
 * recipe's own address is tried next, within the same `tarven_op_next`. Any
 * other failure of the mirror (after the download's retries) ends the
 * operation.
 *
 * The verified file is renamed onto its place replacing whatever file of that
 * name is there, and without the mods-folder lock: a host must not run a tool
 * install while a brand install, a pack update or a repair runs on the same
 * Minecraft folder.
 *
 * Progress: phases 2 (the download) and 8. A cancelled download and a file
 * that fails its check leave no partial file, and such a file is not fetched
 * again; after transport failures the partial file stays, and a later
 * install of the same recipe resumes it.
 *
 * Success JSON: {"ok":true,"operation":"tool_install","id":"...","name":"...",
 * "kind":"MOD"|"SHADER","folder":"mods"|"shaderpacks","file_name":"...",
 * "path":"...","source":"site"|"official","message":"<name> is installed.",
 * "past_commit":false}; "source" is "site" when the file came from the
 * maker's mirror.
 * Failures (kind, code): "CANCELLED" 10; "VERIFICATION" 12 (wrong size or
 * SHA-512); "DOWNLOAD" with the download's own code.
 *
 * Refusals, with TARVEN_E_INVALID_ARGUMENT, in this order: "tool_id is not in
 * the catalogue: <tool_id as given>"; "game_dir is required"; "the install
 * engine needs the host file service with the 0.3 members". */
TARVEN_API int tarven_op_tool_install(tarven_context* ctx, const tarven_tool_install_params* params,
                                      tarven_op** out, tarven_error* error);

#ifdef __cplusplus
}
#endif

/* Layout checks (64-bit targets). */
#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_tool_install_params) == TARVEN_TOOL_INSTALL_PARAMS_SIZE,
                     "tarven_tool_install_params is 56 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, tool_id) == 8, "ti.tool_id at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, game_dir) == 24, "ti.game_dir at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, progress) == 40, "ti.progress at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, user) == 48, "ti.user at 48");
#endif

#endif /* TARVEN_INSTALL_OPERATIONS_H */
