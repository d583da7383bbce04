/*
 * Copies core text into malloc'd, NUL-terminated buffers for the host, which hands them back to
 * tarven_buffer_free to be released with std::free.
 */
#include "capi/buffer.hpp"

#include <cstdlib>
#include <cstring>

namespace tarven {

int copy_out(std::string_view text, tarven_buffer* out) noexcept {
    auto* block = static_cast<char*>(std::malloc(text.size() + 1));
    if (block == nullptr) return TARVEN_E_NO_MEMORY;
    // The empty case skips memcpy, because an empty view's data() may be null; the one-byte block
    // still gets its terminator.
    if (!text.empty()) std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    out->data = block;
    out->length = text.size();
    return TARVEN_OK;
}

}  // namespace tarven

extern "C" void tarven_buffer_free(tarven_buffer* buffer) {
    if (buffer == nullptr) return;
    std::free(buffer->data);
    // Clearing both fields makes a repeated free of the same buffer a no-op.
    buffer->data = nullptr;
    buffer->length = 0;
}
