/*
 * Streams SHA-512: sha512_update adds to a 128-bit byte count and passes input through the shared
 * block buffer, which hands whole 128-byte blocks to the compression form chosen by
 * sha512_compress_best. sha512_final appends padding through the same update path and writes the
 * chaining words out big-endian. A state is used as init, any number of updates, then one final.
 */
#include "hash/sha512.hpp"

#include "hash/block_buffer.hpp"
#include "hash/hex.hpp"
#include "hash/sha512_compress.hpp"

namespace tarven {
namespace {

// The initial hash value that sha512_init loads into the chaining words.
constexpr std::array<std::uint64_t, 8> initial_hash = {
    0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
    0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179,
};

// The chosen form is cached after the first call, so each call here costs only a static check.
void compress(Sha512State& state, const std::uint8_t* blocks, std::size_t count) {
    detail::sha512_compress_best()(state.chaining.data(), blocks, count);
}

}  // namespace

void sha512_init(Sha512State& state) {
    state.chaining = initial_hash;
    state.buffered = 0;
    state.total_low = 0;
    state.total_high = 0;
}

void sha512_transform(Sha512State& state, const std::uint8_t* block) { compress(state, block, 1); }

void sha512_update(Sha512State& state, const void* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    const auto* in = static_cast<const std::uint8_t*>(data);
    // An unsigned sum smaller than what was added means the low word wrapped, so the carry goes
    // into the high word.
    state.total_low += size;
    if (state.total_low < size) {
        ++state.total_high;
    }
    detail::absorb_blocks(state.block, state.buffered, in, size,
                          [&state](const std::uint8_t* blocks, std::size_t count) {
                              compress(state, blocks, count);
                          });
}

Sha512Digest sha512_final(Sha512State& state) {
    const std::uint64_t total_low = state.total_low;
    const std::uint64_t total_high = state.total_high;
    // 0x80 and zeros up to 16 bytes before a block boundary, then the
    // 128-bit bit length.
    const std::size_t before_length = (state.buffered < 112 ? 112 : 240) - state.buffered;
    // The largest pad is 128 + 16 = 144 bytes, within the array; the elements after 0x80 are zero.
    std::uint8_t padding[240 + 16] = {0x80};
    // The bit count is the byte count times 8 across 128 bits, so the top three bits of the low
    // word shift into the high word.
    const std::uint64_t bits_high = total_high << 3 | total_low >> 61;
    const std::uint64_t bits_low = total_low << 3;
    for (std::size_t i = 0; i < 8; ++i) {
        padding[before_length + i] = static_cast<std::uint8_t>(bits_high >> (56 - 8 * i));
        padding[before_length + 8 + i] = static_cast<std::uint8_t>(bits_low >> (56 - 8 * i));
    }
    // Feeding the padding through update empties the buffer exactly, but it also adds the padding
    // to the byte count.
    sha512_update(state, padding, before_length + 16);
    // The byte count is restored so the state reflects only the message bytes.
    state.total_low = total_low;
    state.total_high = total_high;

    Sha512Digest digest;
    // Each chaining word is written most significant byte first.
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 8; ++j) {
            digest[8 * i + j] = static_cast<std::uint8_t>(state.chaining[i] >> (56 - 8 * j));
        }
    }
    return digest;
}

std::string sha512_digest_hex(const void* data, std::size_t size) {
    Sha512State state;
    sha512_init(state);
    sha512_update(state, data, size);
    return to_hex(sha512_final(state));
}

std::string sha512_digest_hex(std::string_view bytes) {
    return sha512_digest_hex(bytes.data(), bytes.size());
}

}  // namespace tarven
