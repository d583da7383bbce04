// The SHA-512 compression function over runs of whole blocks, in a portable
// form and, on x86 processors, a form built for their newer instructions.
// Internal to the hash module; callers use hash/sha512.hpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarven::detail {

// Compresses `count` consecutive 128-byte blocks into `chaining` (H0..H7).
using Sha512Compress = void (*)(std::uint64_t* chaining, const std::uint8_t* blocks,
                                std::size_t count);

void sha512_compress_portable(std::uint64_t* chaining, const std::uint8_t* blocks,
                              std::size_t count);

// The processor-specific form, or null where this processor lacks it.
Sha512Compress sha512_compress_hardware();

// The fastest form this processor runs, chosen once on first use.
Sha512Compress sha512_compress_best();

}  // namespace tarven::detail
