// SHA-256 (FIPS 180-4) as a streaming state plus a one-shot hex digest.
// Downloads and installed files are checked against manifest digests while
// they are read, so a message can be fed in pieces of any size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

using Sha256Digest = std::array<std::uint8_t, 32>;

// A plain record that owns no memory; keep it on the stack or inside an
// operation, copy it freely. Initialise it with sha256_init before use.
struct Sha256State {
    std::array<std::uint32_t, 8> chaining{};  // H0..H7
    std::array<std::uint8_t, 64> block{};     // start of an incomplete block
    std::uint64_t buffered = 0;               // bytes of `block` in use, 0..63
    std::uint64_t total = 0;                  // message bytes absorbed so far
};

// Sets the initial hash value and empties the buffer.
void sha256_init(Sha256State& state);

// Absorbs `size` bytes; whole blocks are hashed straight from `data`.
void sha256_update(Sha256State& state, const void* data, std::size_t size);

// Pads the message and returns its digest. The state then holds the last
// chaining value; call sha256_init before hashing another message.
Sha256Digest sha256_final(Sha256State& state);

// Compresses one 64-byte block into the state's chaining value.
void sha256_transform(Sha256State& state, const std::uint8_t* block);

// The digest of `size` bytes as 64 lower-case hexadecimal characters.
std::string sha256_digest_hex(const void* data, std::size_t size);
std::string sha256_digest_hex(std::string_view bytes);

}  // namespace tarven
