// The buffering shared by the SHA-2 family: bytes arrive in pieces of any
// size, the compression function only ever sees whole blocks, and whole
// blocks in the input are compressed straight from it without a copy.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarven::detail {

// Feeds `size` bytes at `in` through `block` (of which `buffered` bytes are
// in use) and calls `compress(blocks, count)` for every run of whole blocks.
template <std::size_t BlockSize, typename Compress>
void absorb_blocks(std::array<std::uint8_t, BlockSize>& block, std::uint64_t& buffered,
                   const std::uint8_t* in, std::size_t size, Compress&& compress) {
    if (buffered > 0) {
        const std::size_t take = std::min<std::size_t>(size, BlockSize - buffered);
        std::memcpy(block.data() + buffered, in, take);
        buffered += take;
        in += take;
        size -= take;
        if (buffered < BlockSize) {
            return;
        }
        compress(block.data(), std::size_t{1});
        buffered = 0;
    }
    const std::size_t whole_blocks = size / BlockSize;
    if (whole_blocks > 0) {
        compress(in, whole_blocks);
        in += whole_blocks * BlockSize;
        size -= whole_blocks * BlockSize;
    }
    if (size > 0) {
        std::memcpy(block.data(), in, size);
        buffered = size;
    }
}

}  // namespace tarven::detail
