// Handing texts back to the host in heap buffers.
#pragma once

#include <string_view>

#include <tarven/tarven.h>

namespace tarven {

// Fills `out` with a malloc'd copy of `text` followed by a NUL. Returns
// TARVEN_OK, or TARVEN_E_NO_MEMORY when the block cannot be allocated; then
// `out` is untouched and no message is written anywhere.
int copy_out(std::string_view text, tarven_buffer* out) noexcept;

}  // namespace tarven
