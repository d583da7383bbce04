/*
 * launcher_config.h -- the launcher configuration file, launcher-config.json,
 * and the state JSON through which the host sees it.
 * Include <tarven/tarven.h> rather than this file.
 *
 * The state JSON is one compact, pure-ASCII object with these members in this
 * order:
 *   "pack_path"              text or null   the chosen Minecraft folder
 *   "manifest_url"           text           the update manifest's address
 *   "auto_update"            bool           (default true)
 *   "language"               text or null   the chosen language code
 *   "island_enabled"         bool           a display switch (default true)
 *   "linked_server_enabled"  bool
 *   "linked_server_url"      text
 *   "linked_server_token"    text           never written to the file
 *   "agent_folder"           text
 *   "agent_autostart"        bool
 *   "agent_stop_on_quit"     bool
 *   "manifest_url_migrated"  bool           the file named a retired update
 *                                           address, which was replaced by
 *                                           the default one
 *
 * The file holds the same members but the last, one per line, two-space
 * indented, UTF-8 kept as it is, always with an empty "linked_server_token":
 * a host that keeps the token keeps it in the keyring (`tarven_vault_put`).
 * Reading is forgiving: content is never an error (bytes that are not UTF-8,
 * not JSON or not an object give the defaults; a member of the wrong type
 * keeps its default). Writing refuses only text that cannot be stored as
 * UTF-8 (a lone UTF-16 surrogate, which the state JSON can spell as an
 * escape): TARVEN_E_ENCODING.
 *
 * Texts are pointer and length; NULL with length 0 reads as the empty text,
 * which gives the defaults. Failures follow the usual mapping: file errors
 * by kind (TARVEN_E_NOT_FOUND, _NO_SPACE, _LOCKED, _IO) with a sentence that
 * names the path, TARVEN_E_NO_MEMORY. The conversions take no context, keep
 * no state and are safe on any thread.
 */
#ifndef TARVEN_LAUNCHER_CONFIG_H
#define TARVEN_LAUNCHER_CONFIG_H

#include <stdint.h>

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The state JSON of a file's bytes. Never fails on content.
 * Refusal: "file_bytes and out_state_json are required". */
TARVEN_API int tarven_config_from_file(const char* file_bytes, uint64_t file_bytes_length,
                                       tarven_buffer* out_state_json, tarven_error* error);

/* Whether reading a file's bytes takes its members: `*out_holds_object`
 * becomes 1 when they are UTF-8 JSON whose top level is an object, and 0
 * when reading falls back to the defaults as a whole (empty, not UTF-8, not
 * JSON, a top level that is no object). A host asks before it writes over a
 * file, so that it can keep bytes that reading could not use.
 * Refusal: "file_bytes and out_holds_object are required". */
TARVEN_API int tarven_config_file_holds_object(const char* file_bytes, uint64_t file_bytes_length,
                                               int32_t* out_holds_object, tarven_error* error);

/* The file text of a state JSON.
 * Refusals: "state_json and out_text are required"; TARVEN_E_ENCODING "the
 * settings hold a lone UTF-16 surrogate and cannot be written as UTF-8". */
TARVEN_API int tarven_config_to_file(const char* state_json, uint64_t state_json_length,
                                     tarven_buffer* out_text, tarven_error* error);

/* Reads the file at `path` through the host's file service and gives its
 * state JSON. A missing path, a folder, a file above 4 MiB and a file that
 * cannot be read all give the defaults with TARVEN_OK; a path that cannot be
 * inspected is an error.
 * Refusals: "ctx is required"; TARVEN_E_UNSUPPORTED "the host's file service
 * does not provide the 0.3 members this call needs"; "path and
 * out_state_json are required". */
TARVEN_API int tarven_config_load(tarven_context* ctx, const char* path, uint64_t path_length,
                                  tarven_buffer* out_state_json, tarven_error* error);

/* Writes the file at `path` from a state JSON, creating its folder, through
 * "<path>.tarven-tmp" renamed over it: after a failure the previous file is
 * intact and no temporary file is left.
 * Refusals: "ctx is required"; TARVEN_E_UNSUPPORTED as for
 * `tarven_config_load`; "path and state_json are required";
 * TARVEN_E_ENCODING "the settings hold a lone UTF-16 surrogate and are not
 * written" (nothing on disk is touched). */
TARVEN_API int tarven_config_save(tarven_context* ctx, const char* path, uint64_t path_length,
                                  const char* state_json, uint64_t state_json_length,
                                  tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_LAUNCHER_CONFIG_H */
