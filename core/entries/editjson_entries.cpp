/*
 * Exposes the JSON edit applier through the C interface. run_entry_point wraps the call in the
 * shared entry-point handling.
 */
#include <tarven/editjson.h>

#include "capi/entry_point.hpp"
#include "editjson/edits.hpp"

extern "C" int tarven_editjson_apply(const char* json, uint64_t json_length, const char* edits_json,
                                     uint64_t edits_json_length, tarven_buffer* out_text, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        return tarven::apply_json_edits(json, json_length, edits_json, edits_json_length, out_text, error);
    });
}
