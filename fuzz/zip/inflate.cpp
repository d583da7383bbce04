// Decodes arbitrary bytes as raw DEFLATE under a cap taken from the input and
// checks what the decoder promises: only its own errors, never more than the
// cap, and sink pieces of at most 32 KiB that each lie in one stretch of the
// 64 KiB ring.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zip/inflate.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // Caps up to about 16 MiB, so that small caps come up often.
    const std::uint64_t max_out = (std::uint64_t{data[0]} << 16 | std::uint64_t{data[1]} << 8) * (data[2] % 4 + 1);
    const std::size_t piece = data[2] < 128 ? 0 : data[2] % 13 + 1;
    data += 3;
    size -= 3;

    std::size_t offset = 0;
    std::uint64_t produced = 0;
    const auto source = [&](std::uint8_t* buffer, std::size_t capacity) {
        std::size_t count = std::min(capacity, size - offset);
        if (piece != 0) {
            count = std::min(count, piece);
        }
        std::memcpy(buffer, data + offset, count);
        offset += count;
        return count;
    };
    const auto sink = [&](const std::uint8_t*, std::size_t count) {
        if (count == 0 || count > 32768 || produced % 65536 + count > 65536) {
            std::abort();
        }
        produced += count;
    };
    try {
        const std::uint64_t total = tarven::inflate(source, sink, max_out);
        if (total != produced || total > max_out) {
            std::abort();
        }
    } catch (const tarven::InflateError&) {
        if (produced > max_out) {
            std::abort();
        }
    }
    return 0;
}
