/*
 * install_entries.h -- questions about a Minecraft folder and repairs of it,
 * answered at once without an operation: a brand's install state, which
 * folder a player's choice stands for, where Minecraft's folder usually is,
 * and three repairs: finishing or undoing an interrupted install, restoring
 * a pack backup, and moving the jars of retired brands aside.
 * Include <tarven/tarven.h> rather than this file.
 *
 * Every entry point runs to its end on the calling thread and reaches files
 * only through the host's file service. In this order it:
 *   1. clears the error record;
 *   2. refuses a NULL `ctx` with TARVEN_E_INVALID_ARGUMENT "ctx is required",
 *      and a context whose file service is missing or lacks the interface-0.3
 *      members with TARVEN_E_UNSUPPORTED "the host's file service does not
 *      provide the 0.3 members the install engine needs";
 *   3. checks its own arguments: TARVEN_E_INVALID_ARGUMENT with the sentence
 *      given below, which names every required argument whichever was
 *      missing.
 * Texts are pointer and length, UTF-8. A text marked "required" needs a
 * pointer and at least one byte; any other text whose pointer is NULL reads
 * as the empty text, whatever its length.
 *
 * Failures of the work itself:
 *   the mods-folder lock not taken within 15 seconds
 *       TARVEN_E_LOCKED, "Another Tarven install is writing to the mods
 *       folder right now; try again in a moment."
 *   a file error  by its kind: TARVEN_E_NOT_FOUND, _NO_SPACE, _LOCKED or
 *       _IO, with a sentence that names the path
 *   memory ran out  TARVEN_E_NO_MEMORY, "out of memory" (no message when
 *       only the result buffer could not be allocated)
 *   anything else  TARVEN_E_INTERNAL with its sentence
 * After a failure no out value is written.
 *
 * Results are compact, pure-ASCII JSON objects (characters beyond ASCII as
 * \u escapes) with their members in the order shown; an absent text is null.
 * Release them with `tarven_buffer_free`.
 *
 * Locking: the three repairs take the mods-folder lock, the same one every
 * brand install and pack update takes (a process-wide mutex, then the lock
 * file), waiting at most 15 seconds; it is released on every path before
 * they return. A thread that holds that lock itself must not call them. The other entry points take no lock and may run while an install
 * runs on another thread; they then describe the folder as it stood when
 * they looked.
 */
#ifndef TARVEN_INSTALL_ENTRIES_H
#define TARVEN_INSTALL_ENTRIES_H

#include <stdint.h>

#include <tarven/tarven.h>
#include <tarven/operations.h> /* tarven_manifest */

#ifdef __cplusplus
extern "C" {
#endif

/* Desktop systems for `tarven_find_pack_roots`; 0 means Linux too. */
#define TARVEN_OS_MACOS 1
#define TARVEN_OS_WINDOWS 2
#define TARVEN_OS_LINUX 3

/* The install state of one brand in the Minecraft folder `pack_root` (empty
 * when no folder is known yet). `block` is the brand's key in any ASCII case,
 * blanks around it ignored; `manifest` may be NULL. The brand's jars are
 * found in <pack_root>/mods by the mod id that their fabric.mod.json
 * declares; when there are several, the first in name order decides. Result:
 *   {"block":"plumet",                  the key, trimmed and lower case
 *    "state":"UPDATE_AVAILABLE",        UNAVAILABLE, NOT_INSTALLED,
 *                                       UP_TO_DATE, UPDATE_AVAILABLE or
 *                                       INSTALLED_VERSION_UNCLEAR
 *    "installed_version":"1.9",         or null
 *    "available_version":"1.10",        the manifest's latest, or null
 *    "installed_jar":"<root>/mods/plumet-1.9.jar",  or null
 *    "first_install_offer":false,       the state is NOT_INSTALLED
 *    "is_update":true,                  the state is UPDATE_AVAILABLE
 *    "installed_copies":1,              how many of its jars were found
 *    "third_party":false,"client_only":false,"needs_fabric_api":false,
 *    "fabric_api_present":false,        a jar in the mods folder provides
 *                                       the Fabric API
 *    "retired":false}                   the manifest carries a retired
 *                                       notice for the brand
 * Refusals: "block and out_json are required"; "block is not a brand this
 * build knows: " followed by the trimmed, lower-case key. */
TARVEN_API int tarven_brand_state(tarven_context* ctx, const char* pack_root, uint64_t pack_root_length,
                                  const tarven_manifest* manifest, const char* block,
                                  uint64_t block_length, tarven_buffer* out_json, tarven_error* error);

/* The pack root that a folder picked by the player stands for: the folder
 * itself when it holds pravine.json or a mods folder with something in it,
 * or the Minecraft folder above a chosen mods folder that holds jars.
 *   {"ok":true,"pack_root":"...","chosen":"...",
 *    "adopted_parent_of_mods_folder":true|false}
 * A folder that cannot be used is no failure: the status is TARVEN_OK and
 * the result {"ok":false,"message":"..."} holds a sentence for the player
 * that says what to choose instead (an empty `chosen` included).
 * Refusal: "out_json is required". */
TARVEN_API int tarven_choose_pack_root(tarven_context* ctx, const char* chosen, uint64_t chosen_length,
                                       tarven_buffer* out_json, tarven_error* error);

/* As `tarven_choose_pack_root`, but also accepts a Minecraft folder with
 * nothing installed yet, and says what its mods folder holds:
 *   {"ok":true,"pack_root":"...","chosen":"...",
 *    "adopted_parent_of_mods_folder":true|false,
 *    "mods_folder_exists":true|false,"mods_folder_empty":true|false}
 * or {"ok":false,"message":"..."} with TARVEN_OK.
 * Refusal: "out_json is required". */
TARVEN_API int tarven_inspect_pack_root(tarven_context* ctx, const char* chosen, uint64_t chosen_length,
                                        tarven_buffer* out_json, tarven_error* error);

/* The usual Minecraft folders of a desktop system and the first one found.
 * `os` is a TARVEN_OS_ value (0 counts as Linux); `home` is the user's home
 * folder and `appdata` the roaming application-data folder, which only
 * Windows uses. Candidates are texts only:
 *   macOS    <home>/Library/Application Support/minecraft, <home>/.minecraft
 *   Windows  <appdata>\.minecraft, <home>\AppData\Roaming\.minecraft
 *   Linux    <home>/.minecraft
 * each listed once; none without a home (or, on Windows, without both).
 * `mode` 0 finds the first candidate that is already a pack root (see
 * `tarven_choose_pack_root`), mode 1 the first that is a folder at all.
 *   {"candidates":["..."],"found":"..."}   "found" is null when none is
 * Refusal: "out_json, a valid os and mode 0 or 1 are required" (also for an
 * os above 3 or a mode above 1). */
TARVEN_API int tarven_find_pack_roots(tarven_context* ctx, uint32_t os, const char* home,
                                      uint64_t home_length, const char* appdata, uint64_t appdata_length,
                                      uint32_t mode, tarven_buffer* out_json, tarven_error* error);

/* Finishes or undoes a brand install that was interrupted in `mods_dir` (by
 * a crash or a power cut): an install that had reached its commit point is
 * completed, any other is put back as it was, and leftover work files are
 * deleted. Runs under the mods-folder lock at `lock_path`, or when that is
 * empty at ".tarven-mods.lock" beside `mods_dir`.
 *   {"recovered":true}    something was finished or undone
 *   {"recovered":false}   there was nothing to repair
 * Refusal: "mods_dir and out_json are required". */
TARVEN_API int tarven_recover_mods_dir(tarven_context* ctx, const char* mods_dir, uint64_t mods_dir_length,
                                       const char* lock_path, uint64_t lock_path_length,
                                       tarven_buffer* out_json, tarven_error* error);

/* Copies everything in the pack backup folder `backup_dir` (for example
 * <pack_root>/pravine-backups/6.1.0-20261201T100000Z) over `pack_root`.
 * Each file is written beside its destination and renamed over it, so a
 * destination is either as it was or wholly replaced; a failure while copying
 * leaves the files restored so far. After the copy, the files that the pack
 * root's pravine-owned.txt names one by one and the backup lacks (the newer
 * pack's) are removed, all or none; every other file the backup lacks stays,
 * the player's own and those below a folder entry of the list. Symbolic links in the backup are
 * followed, except one that leads back into a folder being copied. Runs
 * under the mods-folder lock of the pack root (<pack_root>/.tarven-mods.lock),
 * so the pack root must exist.
 * A backup that is not a folder: TARVEN_E_IO, "Backup directory does not
 * exist: " followed by `backup_dir`.
 * Refusal: "backup_dir and pack_root are required". */
TARVEN_API int tarven_restore_backup(tarven_context* ctx, const char* backup_dir, uint64_t backup_dir_length,
                                     const char* pack_root, uint64_t pack_root_length, tarven_error* error);

/* Moves the jars of retired brands out of <pack_root>/mods into
 * <pack_root>/.tarven-retired/<brand key>-<YYYYMMDD-hhmmss>, one new folder
 * per brand (with "-2", "-3"... when the name is taken); the jars are kept.
 * A brand is retired when the manifest's block for it carries a retired
 * notice whose removal date has come by `now` (seconds since 1970, UTC), or
 * at once when `force_brands` names it: a comma-separated list of brand keys,
 * each trimmed and lower-cased, empty pieces ignored. A brand without a
 * retired notice is never moved. A `now` below 1 asks the host's wall clock,
 * and is 0 when the host has none or does not know the time (so only forced
 * brands move). Runs under the mods-folder lock at `lock_path`, or when that
 * is empty at <pack_root>/.tarven-mods.lock.
 *   {"moved":[{"brand":"Merrin","from":"<pack_root>/mods/merrin.jar",
 *              "to":"<pack_root>/.tarven-retired/merrin-20250307-091502/merrin.jar"}]}
 * "brand" is the brand's display name; the jars are listed in the order they
 * were moved. A move that fails is TARVEN_E_IO, "Could not move <jar> out of
 * the mods folder (<reason>). Already moved: <n> file(s)."; the jars moved
 * before it stay moved.
 * Refusal: "pack_root, manifest and out_json are required". */
TARVEN_API int tarven_move_brand_jars(tarven_context* ctx, const char* pack_root, uint64_t pack_root_length,
                                      const tarven_manifest* manifest, int64_t now, tarven_buffer* out_json,
                                      const char* force_brands, uint64_t force_brands_length,
                                      const char* lock_path, uint64_t lock_path_length, tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_INSTALL_ENTRIES_H */
