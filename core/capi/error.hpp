// Writing failures into the caller's error record.
#pragma once

#include <string_view>

#include <tarven/tarven.h>

namespace tarven {

// The entry-point prologue: clears a full-size record (code 0, empty message)
// before anything else, even before the arguments are checked. A record that
// is null or below TARVEN_ERROR_SIZE is left alone.
void clear_error(tarven_error* error) noexcept;

// Writes `code` and `message` into a full-size record; a record that is null
// or below TARVEN_ERROR_SIZE is left alone. The message is promised to the
// caller as UTF-8 text, so ill-formed sequences and NUL bytes become U+FFFD;
// the result is then cut before the first character that does not fit into
// 511 bytes. Allocates nothing, so it is safe inside an out-of-memory handler.
void set_error(tarven_error* error, int code, std::string_view message) noexcept;

}  // namespace tarven
