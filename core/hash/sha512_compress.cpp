/*
 * Runs the shared block function over each 128-byte block in turn, and caches in a static whether
 * the processor-specific form or this one serves later calls.
 */
#include "hash/sha512_compress.hpp"

#include "hash/sha512_rounds.hpp"

namespace tarven::detail {

void sha512_compress_portable(std::uint64_t* chaining, const std::uint8_t* blocks,
                              std::size_t count) {
    for (; count > 0; --count, blocks += 128) {
        sha512::compress_block(chaining, blocks);
    }
}

Sha512Compress sha512_compress_best() {
    static const Sha512Compress chosen = [] {
        const Sha512Compress hardware = sha512_compress_hardware();
        return hardware != nullptr ? hardware : &sha512_compress_portable;
    }();
    return chosen;
}

}  // namespace tarven::detail
