#pragma once
// Applies a list of set and remove edits to a JSON text in place: untouched
// members keep their place and untouched numbers their text, and the whole
// list succeeds or nothing is handed out.

#include <cstdint>

#include <tarven/tarven.h>

namespace tarven {

// The body of tarven_editjson_apply: same arguments, same status. Writes the
// error record itself; only out-of-memory and other standard exceptions can
// escape it.
int apply_json_edits(const char* json, std::uint64_t json_length, const char* edits_json,
                     std::uint64_t edits_json_length, tarven_buffer* out_text, tarven_error* error);

}  // namespace tarven
