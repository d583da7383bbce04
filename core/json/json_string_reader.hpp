// String literals of the JSON reader, over either kind of cursor.
#pragma once

#include <cstddef>
#include <string>

#include "json/json_units.hpp"

namespace tarven::json_detail {

// Reads the string literal whose opening quote is at the cursor into the
// start of `buffer` as UTF-8 and gives its length in bytes; the buffer only
// grows, so one buffer serves every string of a document.
std::size_t read_string(JsonCursor& cursor, std::string& buffer);
std::size_t read_string(Utf8Cursor& cursor, std::string& buffer);

}  // namespace tarven::json_detail
