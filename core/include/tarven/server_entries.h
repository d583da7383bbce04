/*
 * server_entries.h -- questions about a dedicated-server folder, the server
 * agent installed in it and the built-in optimisation tools, answered at
 * once without an operation. Include <tarven/tarven.h> rather than this file.
 *
 * Every entry point but `tarven_tool_catalog_json` follows the rules of
 * install_entries.h: it clears the error record; refuses a NULL `ctx`
 * (TARVEN_E_INVALID_ARGUMENT "ctx is required") and a file service without
 * the interface-0.3 members (TARVEN_E_UNSUPPORTED "the host's file service
 * does not provide the 0.3 members the install engine needs"); then checks
 * its own arguments (TARVEN_E_INVALID_ARGUMENT with the sentence given
 * below); reaches files only through the host's file service; reports a file
 * error by its kind with a sentence that names the path, exhausted memory as
 * TARVEN_E_NO_MEMORY and anything else as TARVEN_E_INTERNAL with its
 * sentence. A text whose pointer is NULL reads as the empty text. After a
 * failed status no out value is written (except as said for
 * `tarven_tool_installed`). Results are compact, pure-ASCII JSON objects with
 * their members in the order shown, released with `tarven_buffer_free`.
 *
 * None of these takes a lock; they describe the folder as it stands when
 * they look.
 */
#ifndef TARVEN_SERVER_ENTRIES_H
#define TARVEN_SERVER_ENTRIES_H

#include <stdint.h>

#include <tarven/tarven.h>
#include <tarven/operations.h> /* tarven_manifest */

#ifdef __cplusplus
extern "C" {
#endif

/* Sets *out_is_server to 1 when `folder` looks like a Minecraft dedicated
 * server folder (it has a "mods" folder, a server jar, or a start script
 * that runs Java; any folder with "mods" counts, a player's game folder
 * included), else 0. What cannot be inspected counts as absent.
 * Refusal: "out_is_server is required". */
TARVEN_API int tarven_is_server_folder(tarven_context* ctx, const char* folder, uint64_t folder_length,
                                       int32_t* out_is_server, tarven_error* error);

/* The maker's server-side brands whose jars sit in `server_dir`/mods, judged
 * by the mod ids the jars declare, in brand-table order:
 *   {"brands":["plumet","merrin"]}
 * Client-only brands never appear; a missing or unreadable mods folder gives
 * an empty list. `server_dir` is required.
 * Refusal: "server_dir and out_json are required". */
TARVEN_API int tarven_server_brands(tarven_context* ctx, const char* server_dir, uint64_t server_dir_length,
                                    tarven_buffer* out_json, tarven_error* error);

/* The install state of the server agent in `folder` (may be empty) against
 * the manifest's agent block (`manifest` may be NULL):
 *   {"status":"OUTDATED","installed":"1.2.0","latest":"1.3.0",
 *    "folder":"/srv/mc","staged":null}
 * "status" is "UNAVAILABLE" (no manifest, or no agent block in it),
 * "NOT_SET_UP" (no folder, or no agent jar whose version can be read),
 * "FOLDER_MISSING" (the folder is not a folder), "OUTDATED" (the manifest's
 * version is newer) or "CURRENT". "folder" is the text given, null when
 * empty. "staged" is the version of a staged "tarven-agent.next.jar" when
 * the folder exists and one is there. Absent values are null. A version that
 * cannot be compared gives TARVEN_E_INTERNAL with its sentence.
 * Refusal: "out_json is required". */
TARVEN_API int tarven_agent_status(tarven_context* ctx, const char* folder, uint64_t folder_length,
                                   const tarven_manifest* manifest, tarven_buffer* out_json, tarven_error* error);

/* Puts a staged agent jar ("tarven-agent.next.jar") in place of
 * "tarven-agent.jar" when it is newer (or none is installed), keeping the
 * old jar as "tarven-agent.jar.bak", and deletes a staged jar that is not
 * newer or not readable: {"applied":true,"version":"1.3.0"} or
 * {"applied":false}. Call it only while the server and its agent are
 * stopped, and never while an agent install operation works on the same
 * folder. `folder` is required.
 * Refusal: "folder and out_json are required". */
TARVEN_API int tarven_apply_staged_agent(tarven_context* ctx, const char* folder, uint64_t folder_length,
                                         tarven_buffer* out_json, tarven_error* error);

/* The built-in optimisation recipes as JSON. Takes no context and touches
 * no file. Refusal: "out_json is required". */
TARVEN_API int tarven_tool_catalog_json(tarven_buffer* out_json, tarven_error* error);

/* Sets *out_installed to 1 when the tool `tool_id` (blanks around it
 * ignored) sits in `game_dir` ("mods" or "shaderpacks" by its kind) as a
 * regular file of the recipe's size and SHA-512, else 0; a file of another
 * size is not read. `game_dir` is required. A tool id that no recipe has is
 * refused with "tool_id is not in the catalogue: " and the id as given;
 * *out_installed is then not written. A file error after the lookup leaves
 * *out_installed at 0.
 * Refusal: "game_dir and out_installed are required". */
TARVEN_API int tarven_tool_installed(tarven_context* ctx, const char* game_dir, uint64_t game_dir_length,
                                     const char* tool_id, uint64_t tool_id_length, int32_t* out_installed,
                                     tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_SERVER_ENTRIES_H */
