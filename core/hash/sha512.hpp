// SHA-512 (FIPS 180-4) as a streaming state plus a one-shot hex digest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

using Sha512Digest = std::array<std::uint8_t, 64>;

// A plain record that owns no memory; copy it freely. Initialise it with
// sha512_init before use.
struct Sha512State {
    std::array<std::uint64_t, 8> chaining{};  // H0..H7
    std::array<std::uint8_t, 128> block{};    // start of an incomplete block
    std::uint64_t buffered = 0;               // bytes of `block` in use, 0..127
    std::uint64_t total_low = 0;              // 128-bit count of absorbed bytes,
    std::uint64_t total_high = 0;             // low word first
};

// Sets the initial hash value and empties the buffer and the count.
void sha512_init(Sha512State& state);

// Absorbs `size` bytes; whole blocks are hashed straight from `data`.
void sha512_update(Sha512State& state, const void* data, std::size_t size);

// Pads the message and returns its digest. The state then holds the last
// chaining value; call sha512_init before hashing another message.
Sha512Digest sha512_final(Sha512State& state);

// Compresses one 128-byte block into the state's chaining value.
void sha512_transform(Sha512State& state, const std::uint8_t* block);

// The digest of `size` bytes as 128 lower-case hexadecimal characters.
std::string sha512_digest_hex(const void* data, std::size_t size);
std::string sha512_digest_hex(std::string_view bytes);

}  // namespace tarven
