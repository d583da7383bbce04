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
 * mismatch of a download is reported as TARVEN_INSTALL_FAIL_VERIFICATION,
 * and its own codes TARVEN_INSTALL_FAIL_* below, each with its kind.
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

/* Failure codes of the install operations (`failure_code` of a failed
 * step), beside the TARVEN_HTTP_FAIL_* codes of their downloads, which they
 * pass on. Like those, they are not status codes. The word in quotes is the
 * "kind" of the result JSON. */
typedef enum tarven_install_failure {
    /* "IN_USE": a file the install must replace is held open by a running
     * program. */
    TARVEN_INSTALL_FAIL_IN_USE = 9,
    /* "CANCELLED": cancelled before the commit point. */
    TARVEN_INSTALL_FAIL_CANCELLED = 10,
    /* "REFUSED": a refusal rule said no before anything was fetched; the
     * result's "refusal" names the rule. */
    TARVEN_INSTALL_FAIL_REFUSED = 11,
    /* "VERIFICATION": a size, digest or content check failed. */
    TARVEN_INSTALL_FAIL_VERIFICATION = 12,
    /* "CONFLICT": the brand cannot be used with jars already installed. */
    TARVEN_INSTALL_FAIL_CONFLICT = 13,
    /* "LOCKED": another install holds the mods-folder lock. */
    TARVEN_INSTALL_FAIL_LOCKED = 14,
    /* "FABRIC_API": the Fabric API a brand needs could not be placed. */
    TARVEN_INSTALL_FAIL_FABRIC_API = 15,
    /* "INSTALL": any other failure of the install itself. */
    TARVEN_INSTALL_FAIL_INSTALL = 16
} tarven_install_failure;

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

/* ------------------------------------------------------------------------
 * Brand install
 * ------------------------------------------------------------------------ */

/* `tarven_brand_install_params.consent`: why the install happens. */
/* The user asked for this install. */
#define TARVEN_CONSENT_USER 1u
/* An automatic update: it only replaces the brand's jar named in
 * `installed_jar`, and never asks for the third-party notice. */
#define TARVEN_CONSENT_AUTO_UPDATE 2u

/* `tarven_brand_install_params.target`: the kind of Minecraft folder. */
#define TARVEN_TARGET_CLIENT 0u
#define TARVEN_TARGET_SERVER 1u

/* Bit 0 of `tarven_brand_install_params.flags`: the user has seen and
 * accepted the third-party notice for this install. Other bits are ignored. */
#define TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN 1u

/* The parameters of a brand install. 152 bytes. */
typedef struct tarven_brand_install_params {
    uint32_t struct_size;
    /* The current update manifest; required. Only read during the
     * constructor call: it may be freed once the call returned. */
    const tarven_manifest* manifest;
    /* The brand's block key, such as "merrin"; blanks around it and letter
     * case do not matter. */
    tarven_view block;
    /* The Minecraft folder; the jars go into its "mods" folder. Empty is
     * accepted and refused at the first step ("NO_PACK_FOLDER"). */
    tarven_view pack_root;
    /* A folder for the downloads and the unpacking; required; created when
     * missing. A package download that was interrupted stays here and is
     * resumed by the next install of the brand. */
    tarven_view work_dir;
    /* The mods-folder lock file; empty for ".tarven-mods.lock" in pack_root. */
    tarven_view lock_path;
    /* TARVEN_CONSENT_USER or TARVEN_CONSENT_AUTO_UPDATE. */
    uint32_t consent;
    /* TARVEN_CONSENT_AUTO_UPDATE: the path of the brand's jar installed now,
     * which the update replaces. */
    tarven_view installed_jar;
    /* TARVEN_TARGET_CLIENT or TARVEN_TARGET_SERVER. */
    uint32_t target;
    /* TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN. */
    uint32_t flags;
    /* The downloads' User-Agent; empty for the default. */
    tarven_view user_agent;
    /* How long to wait for the mods-folder lock, in milliseconds; 0 gives
     * 15000. */
    uint32_t timeout_ms;
    /* Optional: phases 1 to 5, then 8. */
    tarven_progress_fn progress;
    /* Passed to `progress` unchanged. */
    void* user;
} tarven_brand_install_params;

#define TARVEN_BRAND_INSTALL_PARAMS_SIZE 152

/* Installs or updates one brand in the mods folder of `pack_root`.
 *
 * At its first step the operation decides, before anything is downloaded or
 * written, whether the install may happen. The first of these rules that
 * applies ends it with a failed step of code 11, kind "REFUSED" and this
 * "refusal" code:
 *   "NO_PACK_FOLDER"      pack_root is empty
 *   "NO_MANIFEST_BLOCK"   the manifest publishes no build of the brand
 *   "CLIENT_ONLY"         a client-only brand for TARVEN_TARGET_SERVER
 *   "THIRD_PARTY_NOTICE"  a brand made by someone else, TARVEN_CONSENT_USER,
 *                         without TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN
 *   "CONSENT_REQUIRED"    TARVEN_CONSENT_AUTO_UPDATE, but installed_jar is not
 *                         a readable jar of this brand
 * For a user-started install of a brand that needs the Fabric API, and no
 * jar in the mods folder provides it, the Fabric API jar is downloaded and
 * placed at once (it stays even when the brand fails later). Then the
 * brand's package is downloaded (resumed, size and digests checked) and
 * installed under the mods-folder lock: interrupted installs are repaired,
 * the package is checked and unpacked, the jars are checked and committed
 * through a journal. A cancel is honoured until the commit (phase 5); after
 * it the install completes. Every failure before the commit leaves the mods
 * folder as it was.
 *
 * The result JSON of a success has, in this order: "ok" (true), "operation"
 * ("brand_install"), "block", "version", "own_jar" (full path), "installed",
 * "removed" and "leftover" (file names), "kept" (objects with "mod_id",
 * "file_name", "version" or null, "bundled_version", "comparable"),
 * "fabric_api" ("NOT_NEEDED", "ALREADY_PRESENT", "NOT_PUBLISHED" or
 * "INSTALLED"), "message" and "past_commit".
 *
 * Failure kinds besides "REFUSED": "CANCELLED" (10), "VERIFICATION" (12: the
 * package failed its checks), "CONFLICT" (13: installed jars that cannot
 * live beside the brand), "LOCKED" (14: another install holds the mods
 * folder), "FABRIC_API" (15), "INSTALL" (16) and "DOWNLOAD" (the download's
 * own code).
 *
 * Refusals, with TARVEN_E_INVALID_ARGUMENT, in this order: "manifest is
 * required"; "block is not a brand this build knows: <block>"; "consent
 * must be one of the TARVEN_CONSENT_ values"; "target must be
 * TARVEN_TARGET_CLIENT or TARVEN_TARGET_SERVER"; "the install engine needs
 * the host file service with the 0.3 members"; "work_dir is required". A
 * user agent that is not printable ASCII of at most 128 characters is
 * refused by the first `tarven_op_next` that downloads. */
TARVEN_API int tarven_op_brand_install(tarven_context* ctx,
                                       const tarven_brand_install_params* params,
                                       tarven_op** out, tarven_error* error);

/* ------------------------------------------------------------------------
 * Pack update
 * ------------------------------------------------------------------------ */

/* The parameters of a pack update. 136 bytes. */
typedef struct tarven_pack_update_params {
    uint32_t struct_size;
    /* The current update manifest; required. Its pack block (address, size,
     * SHA-256 and version of the pack-update zip) is copied, so the manifest
     * may be freed once the constructor has returned. */
    const tarven_manifest* manifest;
    /* The pack root to update; required. */
    tarven_view pack_root;
    /* Where the zip is downloaded, as "pack-update.zip"; required; created
     * when missing. */
    tarven_view work_dir;
    /* The mods-folder lock file; empty for ".tarven-mods.lock" in the pack
     * root, beside its mods folder. */
    tarven_view lock_path;
    /* The pack version installed now; empty to read it from the pack's
     * "pravine.json" (a version there that is not fit to name a folder counts
     * as unknown). It names the backup, "unknown" when blank. It must hold no
     * slash, backslash or control character. */
    tarven_view installed_version;
    /* The backup's label: the backup is
     * "<pack_root>/pravine-backups/<version>-<timestamp>". Required; a plain
     * name: not "." or "..", no slash, backslash or control character. */
    tarven_view timestamp;
    /* Empty for the default. */
    tarven_view user_agent;
    /* How long to wait for the mods-folder lock, in milliseconds; 0 gives
     * 15000. */
    uint32_t timeout_ms;
    /* Optional. */
    tarven_progress_fn progress;
    /* Passed to `progress` unchanged. */
    void* user;
} tarven_pack_update_params;

#define TARVEN_PACK_UPDATE_PARAMS_SIZE 136

/* Updates a whole pack: downloads the zip of the manifest's pack block (no
 * retry after a finished zip fails its check more than once), then, holding
 * the mods-folder lock, checks its SHA-256 again, backs up what the installed
 * pack owns into "pravine-backups" (the three newest backups are kept),
 * places the new pack's files (a player's own file in the way is kept beside
 * it as "<file>.player-backup"), removes what the new pack no longer owns and
 * records the new version in "pravine.json". From unpacking on, a failure
 * puts the pack's files back as they were before the operation ends. The zip
 * is deleted afterwards.
 *
 * Progress: phases 2 (the download), 6 (backup), 7 (placing), 8. Cancel
 * reaches the download and the update until its backup is made; once the
 * update unpacks, it runs to its end. The operation never reports a commit
 * point: "past_commit" is always false.
 *
 * Success JSON: {"ok":true,"operation":"pack_update","new_version":"...",
 * "backup_path":"...","player_backed_up":[...],"removed_superseded":[...],
 * "past_commit":false}; the lists hold pack-relative paths.
 * Failures (kind, code): "CANCELLED" 10 ("The update was cancelled. Your pack
 * folder was not touched." after the download); "VERIFICATION" 12 (the zip
 * failed its size or digest check, or the pack carries a jar of the maker's
 * brands); "LOCKED" 14; "INSTALL" 16 ("The pack update failed and was rolled
 * back: ..."); "DOWNLOAD" with the download's own code. The download's
 * partial file stays for a later resume.
 *
 * Refusals, with TARVEN_E_INVALID_ARGUMENT, in this order: "manifest is
 * required"; "the install engine needs the host file service with the 0.3
 * members"; the user agent; "pack_root, work_dir and timestamp are
 * required"; then the two rules for timestamp and installed_version above. */
TARVEN_API int tarven_op_pack_update(tarven_context* ctx, const tarven_pack_update_params* params,
                                     tarven_op** out, tarven_error* error);

/* ------------------------------------------------------------------------
 * Tool install
 * ------------------------------------------------------------------------ */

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

/* ------------------------------------------------------------------------
 * Agent install
 * ------------------------------------------------------------------------ */

/* `tarven_agent_install_params.mode`. */
/* Set the agent up in the server folder: jar, README, and where missing its
 * configuration (with a new access token) and start scripts. */
#define TARVEN_AGENT_MODE_INSTALL 0u
/* Replace the installed agent jar now with the newer one. */
#define TARVEN_AGENT_MODE_UPDATE 1u
/* Stage the newer jar as "tarven-agent.next.jar", to be put in place by
 * `tarven_apply_staged_agent` when the server next stops. */
#define TARVEN_AGENT_MODE_STAGE 2u

/* Bit 0 of `tarven_agent_install_params.flags`: leave the folder's own start
 * scripts "start-with-tarven.sh" and "start-with-tarven.bat" as they are
 * instead of rewriting this program's older ones for "tarven-agent.jar".
 * Other bits are ignored. */
#define TARVEN_AGENT_LEAVE_SCRIPTS 1u

/* The parameters of an agent install. 88 bytes. */
typedef struct tarven_agent_install_params {
    uint32_t struct_size;
    /* The current update manifest; required, with an agent block, which is
     * copied: the manifest may be freed once the constructor has returned. */
    const tarven_manifest* manifest;
    /* The dedicated-server folder; required. */
    tarven_view server_dir;
    /* Where the package is downloaded, as "tarven-agent.zip"; required;
     * created when missing. */
    tarven_view work_dir;
    /* TARVEN_AGENT_MODE_INSTALL, _UPDATE or _STAGE. */
    uint32_t mode;
    /* TARVEN_AGENT_LEAVE_SCRIPTS. */
    uint32_t flags;
    /* The download's User-Agent; empty for the default. */
    tarven_view user_agent;
    /* Optional: phases 2 (the download), 4 (the set-up begins) and 8. */
    tarven_progress_fn progress;
    /* Passed to `progress` unchanged. */
    void* user;
} tarven_agent_install_params;

#define TARVEN_AGENT_INSTALL_PARAMS_SIZE 88

/* Downloads the server agent's package that the manifest's agent block
 * describes (size and SHA-256 checked; a finished file that fails its check
 * is fetched once more) and then, by `mode`, sets the agent up in
 * `server_dir`, updates the agent installed there, or stages the new jar.
 * Before anything is downloaded the folder is checked: in install mode it
 * must look like a server folder (a "mods" folder, a server jar or a start
 * script that runs Java), otherwise the operation fails with code 11, kind
 * "NOT_SERVER_FOLDER" and the message "not a server folder"; in the other
 * modes it must still be a folder (code 11, "FOLDER_MISSING", "the server
 * folder is no longer there"). The package and its partial file are deleted
 * in every outcome, so a cancelled download is never resumed.
 *
 * The access token of a new configuration comes from the host's
 * `random_bytes` and is written only into "tarven-agent.json", which is
 * created readable by its owner only (TARVEN_OPEN_CREATE_PRIVATE); it never
 * appears in a result, a step message or the log.
 *
 * Success JSON, members in this order:
 *   install: {"ok":true,"operation":"agent_install","jar":"tarven-agent.jar",
 *     "written":[...],"brands":[...],"brands_found":bool,"command":[...],
 *     "guess_note":"...","placeholder":bool,"config_kept":bool,
 *     "scripts_kept":[...],"scripts_to_edit":[...],"scripts_migrated":[...],
 *     "message":"The Pelmont Agent is set up.","past_commit":false}
 *   update: {"ok":true,"operation":"agent_update","jar":"tarven-agent.jar",
 *     "previous_version":"...","version":"...","scripts_to_edit":[...],
 *     "scripts_migrated":[...],"message":"The Pelmont Agent is updated to
 *     <version>.","past_commit":false}
 *   stage: {"ok":true,"operation":"agent_stage","path":"<staged jar>",
 *     "message":"The Pelmont Agent <version> is ready and will be put in
 *     place the next time the server is stopped.","past_commit":false}
 *
 * Failures (kind, code): "CANCELLED" 10 (only during the download);
 * "CHECK_FAILED" 12 (the package is not the one the manifest describes);
 * "NOT_SERVER_FOLDER" or "FOLDER_MISSING" 11 (also for an update refused
 * because the installed agent is current or unreadable); "IN_USE" 9 (the jar
 * could not be replaced); "DOWNLOAD" (a file error of the set-up, code 9, or
 * the download's own code); "FAILED" 16 with the message "unexpected" and
 * the cause in "detail". Progress: phases 2, 4 and 8; "past_commit" is
 * always false. Once the set-up has begun a cancel has no effect.
 *
 * Refusals, with TARVEN_E_INVALID_ARGUMENT, in this order: "manifest is
 * required"; "the manifest publishes no agent"; "mode must be one of the
 * TARVEN_AGENT_ values"; "the install engine needs the host file service
 * with the 0.3 members"; in install mode "the host provides no random_bytes
 * (tarven_crypto_service), which an agent set-up needs for its token";
 * "server_dir and work_dir are required". A user agent that is not
 * printable ASCII of at most 128 characters is refused by the first
 * `tarven_op_next` that downloads.
 *
 * `tarven_apply_staged_agent` must not run on the same folder while this
 * operation runs. */
TARVEN_API int tarven_op_agent_install(tarven_context* ctx, const tarven_agent_install_params* params,
                                       tarven_op** out, tarven_error* error);

#ifdef __cplusplus
}
#endif

/* ------------------------------------------------------------------------
 * Layout checks (64-bit targets)
 * ------------------------------------------------------------------------ */

#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_brand_install_params) == TARVEN_BRAND_INSTALL_PARAMS_SIZE,
                     "tarven_brand_install_params is 152 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, manifest) == 8, "bi.manifest at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, block) == 16, "bi.block at 16");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, pack_root) == 32, "bi.pack_root at 32");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, work_dir) == 48, "bi.work_dir at 48");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, lock_path) == 64, "bi.lock_path at 64");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, consent) == 80, "bi.consent at 80");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, installed_jar) == 88,
                     "bi.installed_jar at 88");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, target) == 104, "bi.target at 104");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, flags) == 108, "bi.flags at 108");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, user_agent) == 112,
                     "bi.user_agent at 112");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, timeout_ms) == 128,
                     "bi.timeout_ms at 128");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, progress) == 136, "bi.progress at 136");
TARVEN_STATIC_ASSERT(offsetof(tarven_brand_install_params, user) == 144, "bi.user at 144");

TARVEN_STATIC_ASSERT(sizeof(tarven_pack_update_params) == TARVEN_PACK_UPDATE_PARAMS_SIZE,
                     "tarven_pack_update_params is 136 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, manifest) == 8, "pu.manifest at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, pack_root) == 16, "pu.pack_root at 16");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, work_dir) == 32, "pu.work_dir at 32");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, lock_path) == 48, "pu.lock_path at 48");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, installed_version) == 64,
                     "pu.installed_version at 64");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, timestamp) == 80, "pu.timestamp at 80");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, user_agent) == 96,
                     "pu.user_agent at 96");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, timeout_ms) == 112,
                     "pu.timeout_ms at 112");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, progress) == 120, "pu.progress at 120");
TARVEN_STATIC_ASSERT(offsetof(tarven_pack_update_params, user) == 128, "pu.user at 128");


TARVEN_STATIC_ASSERT(sizeof(tarven_tool_install_params) == TARVEN_TOOL_INSTALL_PARAMS_SIZE,
                     "tarven_tool_install_params is 56 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, tool_id) == 8, "ti.tool_id at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, game_dir) == 24, "ti.game_dir at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, progress) == 40, "ti.progress at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_tool_install_params, user) == 48, "ti.user at 48");

TARVEN_STATIC_ASSERT(sizeof(tarven_agent_install_params) == TARVEN_AGENT_INSTALL_PARAMS_SIZE,
                     "tarven_agent_install_params is 88 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, manifest) == 8, "ai.manifest at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, server_dir) == 16, "ai.server_dir at 16");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, work_dir) == 32, "ai.work_dir at 32");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, mode) == 48, "ai.mode at 48");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, flags) == 52, "ai.flags at 52");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, user_agent) == 56, "ai.user_agent at 56");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, progress) == 72, "ai.progress at 72");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_install_params, user) == 80, "ai.user at 80");
#endif

#endif /* TARVEN_INSTALL_OPERATIONS_H */
