/*
 * Computes SHA-256. Update counts the bytes and, through the shared block buffer, hands whole
 * 64-byte blocks to the compression function that sha256_compress_best returns. Final pads the
 * message, then writes the eight chaining words big-endian. A state needs sha256_init before its
 * first update, and again after final before a new message.
 */
#include "hash/sha256.hpp"

#include "hash/block_buffer.hpp"
#include "hash/hex.hpp"
#include "hash/sha256_compress.hpp"

namespace tarven {
namespace {

constexpr std::array<std::uint32_t, 8> initial_hash = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

void compress(Sha256State& state, const std::uint8_t* blocks, std::size_t count) {
    detail::sha256_compress_best()(state.chaining.data(), blocks, count);
}

}  // namespace

void sha256_init(Sha256State& state) {
    state.chaining = initial_hash;
    state.buffered = 0;
    state.total = 0;
}

void sha256_transform(Sha256State& state, const std::uint8_t* block) { compress(state, block, 1); }

void sha256_update(Sha256State& state, const void* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    const auto* in = static_cast<const std::uint8_t*>(data);
    state.total += size;
    detail::absorb_blocks(state.block, state.buffered, in, size,
                          [&state](const std::uint8_t* blocks, std::size_t count) {
                              compress(state, blocks, count);
                          });
}

Sha256Digest sha256_final(Sha256State& state) {
    const std::uint64_t total = state.total;
    // 0x80 and zeros up to 8 bytes before a block boundary, then the length.
    const std::size_t before_length = (state.buffered <= 55 ? 56 : 120) - state.buffered;
    // Only the first byte is 0x80 and the rest start zero. 128 bytes covers the largest case, 64 +
    // 8 when 56 bytes are buffered.
    std::uint8_t padding[120 + 8] = {0x80};
    // The bit length is written big-endian and wraps modulo 2^64 for totals of 2^61 bytes or more.
    const std::uint64_t bits = total * 8;
    for (std::size_t i = 0; i < 8; ++i) {
        padding[before_length + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    }
    sha256_update(state, padding, before_length + 8);
    // Padding through sha256_update added to total; restoring it keeps total as the message's own
    // length.
    state.total = total;

    Sha256Digest digest;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::uint32_t word = state.chaining[i];
        digest[4 * i] = static_cast<std::uint8_t>(word >> 24);
        digest[4 * i + 1] = static_cast<std::uint8_t>(word >> 16);
        digest[4 * i + 2] = static_cast<std::uint8_t>(word >> 8);
        digest[4 * i + 3] = static_cast<std::uint8_t>(word);
    }
    return digest;
}

// One-shot form: init, a single update and final, returned as hex.
std::string sha256_digest_hex(const void* data, std::size_t size) {
    Sha256State state;
    sha256_init(state);
    sha256_update(state, data, size);
    return to_hex(sha256_final(state));
}

std::string sha256_digest_hex(std::string_view bytes) {
    return sha256_digest_hex(bytes.data(), bytes.size());
}

}  // namespace tarven
