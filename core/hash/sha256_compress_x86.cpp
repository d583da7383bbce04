// SHA-256 compression with the x86 SHA extensions (SHA-NI), several times
// faster than the portable rounds. Compiled for the extension alone and only
// called after the processor has been asked whether it has it.
#include "hash/sha256_compress.hpp"

#if defined(__x86_64__) || defined(__i386__)

#include <cpuid.h>
#include <immintrin.h>

namespace tarven::detail {
namespace {

// SSSE3 and SSE4.1 come from leaf 1 in ECX and SHA from leaf 7, subleaf 0, in EBX; the compressor
// needs all three.
bool processor_has_sha_extensions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // __get_cpuid returns 0 when the processor does not report the requested leaf, which is taken
    // as no support.
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    const bool ssse3 = (ecx & bit_SSSE3) != 0;
    const bool sse41 = (ecx & bit_SSE4_1) != 0;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    const bool sha = (ebx & bit_SHA) != 0;
    return ssse3 && sse41 && sha;
}

// The target attribute allows these instructions in this one function while the rest of the build
// keeps the baseline, so it may only be reached after the processor check.
__attribute__((target("sha,sse4.1,ssse3")))
void compress_with_sha_extensions(std::uint32_t* chaining, const std::uint8_t* blocks,
                                  std::size_t count) {
    // The rounds instruction wants the state as the lanes ABEF and CDGH.
    const __m128i byte_swap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // These loads, shuffles, align and blend rearrange H0..H7 into the ABEF and CDGH lane groups;
    // the stores after the loop undo the same rearrangement.
    const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chaining));
    const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chaining + 4));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

    const auto* constants = reinterpret_cast<const __m128i*>(sha256_round_constants.data());
    // The state stays in registers across all blocks and is stored back only once, at the end.
    for (; count > 0; --count, blocks += 64) {
        const __m128i abef_before = abef;
        const __m128i cdgh_before = cdgh;
        __m128i words[4];
        for (int i = 0; i < 4; ++i) {
            words[i] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)), byte_swap);
        }
#pragma GCC unroll 16
        for (int group = 0; group < 16; ++group) {
            // Four rounds per group: K[4g..4g+3] plus the group's four words, of which each
            // sha256rnds2 uses the low two, and shuffle 0x0E moves the upper two down.
            const __m128i input = _mm_add_epi32(words[group & 3], _mm_loadu_si128(constants + group));
            // After two rounds the old A, B, E, F are the new C, D, G, H, so each result is the
            // next ABEF and the two variables swap roles; two calls per group put them back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, input);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(input, 0x0E));
            // Groups 12..15 use words 48..63, which are already computed, so the schedule stops
            // extending.
            if (group < 12) {
                // Words t..t+3 become words t+16..t+19 of the schedule.
                __m128i next = _mm_sha256msg1_epu32(words[group & 3], words[(group + 1) & 3]);
                // msg1 supplies the σ0 part, the align adds W[t+9..t+12], and msg2 adds σ1 of the
                // newest words.
                next = _mm_add_epi32(next, _mm_alignr_epi8(words[(group + 3) & 3], words[(group + 2) & 3], 4));
                words[group & 3] = _mm_sha256msg2_epu32(next, words[(group + 3) & 3]);
            }
        }
        // Feed-forward addition of the block's starting state.
        abef = _mm_add_epi32(abef, abef_before);
        cdgh = _mm_add_epi32(cdgh, cdgh_before);
    }

    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chaining), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chaining + 4), _mm_alignr_epi8(dchg, feba, 8));
}

}  // namespace

// Queries the processor on every call; sha256_compress_best caches the answer.
Sha256Compress sha256_compress_hardware() {
    return processor_has_sha_extensions() ? &compress_with_sha_extensions : nullptr;
}

}  // namespace tarven::detail

#else

namespace tarven::detail {

// Builds for other architectures have no hardware form, so the portable one is always chosen.
Sha256Compress sha256_compress_hardware() { return nullptr; }

}  // namespace tarven::detail

#endif
