/*
 * editjson.h -- editing a JSON text in place. Included by <tarven/tarven.h>.
 *
 * The caller hands over a JSON document and a list of edits; the core applies
 * the edits in order and hands back the whole document, printed again. What no
 * edit touches stays as it was: members keep their order and numbers keep the
 * exact text they were written with ("1.50", "1E2" and "007" come back
 * unchanged). The output always takes one fixed layout, whatever the input's:
 *
 *   {
 *     "name": "x",
 *     "list": [
 *       1,
 *       {}
 *     ]
 *   }
 *
 * two spaces per level, one space after each colon, empty objects and arrays
 * as {} and [], strings in UTF-8 with only '"', '\' and bytes below 0x20
 * escaped, and one line feed after the last bracket.
 */
#ifndef TARVEN_EDITJSON_H
#define TARVEN_EDITJSON_H

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Applies the edits in `edits_json` to the document in `json` and writes the
 * result into `*out_text`.
 *
 * `json` is the document: UTF-8 JSON of any kind (an object at the top, as a
 * rule). `edits_json` is UTF-8 JSON holding one array; each element is one
 * edit, an object with these members (others are ignored, and a member whose
 * value is null counts as absent):
 *
 *   "op"     "set" or "remove".
 *   "path"   A non-empty array of member names, from the document's top-level
 *            object downwards. Every name but the last must lead to an object
 *            that already exists (none is created); the last names the member
 *            to set or remove.
 *   "type"   "set" only; one of (case matters):
 *              "int"     "value" a number, truncated toward zero and held
 *                        within the 64-bit integer range: 3.9 gives 3,
 *                        1e30 gives 9223372036854775807.
 *              "double"  "value" a finite number, written as Java prints a
 *                        double: 1 gives 1.0, 1e7 gives 1.0E7.
 *              "string"  "value" a string.
 *              "bool"    "value" true or false.
 *              "null", "object", "array"
 *                        a null, an empty object or an empty array; "value"
 *                        is ignored.
 *   "value"  "set" only; the new value, as the type asks.
 *
 * A set replaces the member's value in its place, or appends the member after
 * the last one. A remove of a member that is not there is no failure.
 *
 * The call is all or nothing: the first failing edit ends it, and nothing is
 * handed out. `json` and `edits_json` may be NULL only with length 0 (the
 * empty text); they are only read, never kept. `out_text` must not be NULL;
 * on success it receives the new document, which the caller releases with
 * `tarven_buffer_free`, and on failure it is left untouched. Safe on any
 * thread for different buffers.
 *
 * Returns TARVEN_OK, or one of these, with the sentence written into `error`
 * (checked in this order):
 *   TARVEN_E_INVALID_ARGUMENT  "json, edits_json and out_text are required"
 *   TARVEN_E_ENCODING          "json is not valid UTF-8"
 *   TARVEN_E_PARSE             the document is not JSON; the sentence names
 *                              the fault and its position, counted in UTF-16
 *                              units ("Unexpected trailing content at
 *                              position 8")
 *   TARVEN_E_ENCODING          "edits_json is not valid UTF-8"
 *   TARVEN_E_INVALID_ARGUMENT  "edits_json is not valid JSON: " and the fault,
 *                              "edits_json must be an array",
 *                              "each edit needs an op and a non-empty path array",
 *                              "path entries must be strings",
 *                              "no object at " and the names walked, each
 *                              after a '/' ("no object at /a/b"; nothing
 *                              after the space when the document's top
 *                              value is no object),
 *                              "op must be set or remove",
 *                              "a set edit needs a type",
 *                              "an int edit needs a number",
 *                              "a double edit needs a number",
 *                              "a double edit needs a finite number for /a/b;
 *                              nothing was changed" (infinity has no JSON
 *                              text),
 *                              "a string edit needs a string",
 *                              "a bool edit needs true or false",
 *                              "unknown edit type " and the type
 *   TARVEN_E_ENCODING          "the result holds a lone UTF-16 surrogate and
 *                              cannot be written as UTF-8" (a \u escape of
 *                              half a surrogate pair, in either text)
 *   TARVEN_E_NO_MEMORY         "out of memory"; or no sentence when only the
 *                              result buffer could not be allocated
 *   TARVEN_E_INTERNAL          any other failure, with its own sentence */
TARVEN_API int tarven_editjson_apply(const char* json, uint64_t json_length, const char* edits_json,
                                     uint64_t edits_json_length, tarven_buffer* out_text,
                                     tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_EDITJSON_H */
