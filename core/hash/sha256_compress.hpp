// The SHA-256 compression function over runs of whole blocks, in a portable
// form and, on x86 processors with the SHA extensions, a hardware form.
// Internal to the hash module; callers use hash/sha256.hpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarven::detail {

// Compresses `count` consecutive 64-byte blocks into `chaining` (H0..H7).
using Sha256Compress = void (*)(std::uint32_t* chaining, const std::uint8_t* blocks,
                                std::size_t count);

extern const std::array<std::uint32_t, 64> sha256_round_constants;

void sha256_compress_portable(std::uint32_t* chaining, const std::uint8_t* blocks,
                              std::size_t count);

// The hardware form, or null where this processor (or build target) lacks it.
Sha256Compress sha256_compress_hardware();

// The fastest form this processor runs, chosen once on first use.
Sha256Compress sha256_compress_best();

}  // namespace tarven::detail
