// The pieces of the SHA-512 compression function shared by its portable and
// processor-specific forms. Internal to the hash module.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tarven::detail::sha512 {

// K[0..79], in round order; the portable form reads one per round and the AVX2 form broadcasts
// each into all four lanes.
inline constexpr std::array<std::uint64_t, 80> round_constants = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817,
};

// Shifts bytes in most significant first, so 00 01 ... 07 gives 0x0001020304050607 whatever the
// host's byte order.
inline std::uint64_t load_big_endian(const std::uint8_t* p) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        value = value << 8 | p[i];
    }
    return value;
}

inline std::uint64_t big_sigma0(std::uint64_t x) { return std::rotr(x, 28) ^ std::rotr(x, 34) ^ std::rotr(x, 39); }
inline std::uint64_t big_sigma1(std::uint64_t x) { return std::rotr(x, 14) ^ std::rotr(x, 18) ^ std::rotr(x, 41); }
inline std::uint64_t small_sigma0(std::uint64_t x) { return std::rotr(x, 1) ^ std::rotr(x, 8) ^ (x >> 7); }
inline std::uint64_t small_sigma1(std::uint64_t x) { return std::rotr(x, 19) ^ std::rotr(x, 61) ^ (x >> 6); }
// Takes y's bit where x has a 1 and z's bit where x has a 0, with one operation fewer than the
// textbook form.
inline std::uint64_t choose(std::uint64_t x, std::uint64_t y, std::uint64_t z) { return z ^ (x & (y ^ z)); }
// A bit is set when at least two of the three inputs have it.
inline std::uint64_t majority(std::uint64_t x, std::uint64_t y, std::uint64_t z) { return (x & y) | (z & (x | y)); }

// One round with the working variables passed in their rotated roles, so the
// eight variables never have to be shifted along.
[[gnu::always_inline]] inline void round(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& d,
                                         std::uint64_t e, std::uint64_t f, std::uint64_t g, std::uint64_t& h,
                                         std::uint64_t constant_plus_word) {
    const std::uint64_t t1 = h + big_sigma1(e) + choose(e, f, g) + constant_plus_word;
    const std::uint64_t t2 = big_sigma0(a) + majority(a, b, c);
    // Only d and h change: d becomes the next round's e and h its a, so the caller shifts every
    // role one place by argument order.
    d += t1;
    h = t1 + t2;
}

// The 80 rounds of one block and the addition into the chaining value.
// `constant_plus_word(t)` gives K[t] + W[t]; it is called for t = 0..79 in order.
template <typename ConstantPlusWord>
[[gnu::always_inline]] inline void run_rounds(std::uint64_t* chaining, ConstantPlusWord constant_plus_word) {
    // The chaining words are not written until the final addition, so the rounds work on copies.
    std::uint64_t a = chaining[0], b = chaining[1], c = chaining[2], d = chaining[3];
    std::uint64_t e = chaining[4], f = chaining[5], g = chaining[6], h = chaining[7];
#pragma GCC unroll 10
    // Eight rounds per pass bring each variable back to its own name, and 80 rounds make ten
    // passes, matching the unroll count.
    for (int t = 0; t < 80; t += 8) {
        round(a, b, c, d, e, f, g, h, constant_plus_word(t + 0));
        round(h, a, b, c, d, e, f, g, constant_plus_word(t + 1));
        round(g, h, a, b, c, d, e, f, constant_plus_word(t + 2));
        round(f, g, h, a, b, c, d, e, constant_plus_word(t + 3));
        round(e, f, g, h, a, b, c, d, constant_plus_word(t + 4));
        round(d, e, f, g, h, a, b, c, constant_plus_word(t + 5));
        round(c, d, e, f, g, h, a, b, constant_plus_word(t + 6));
        round(b, c, d, e, f, g, h, a, constant_plus_word(t + 7));
    }
    // Feed-forward addition, wrapping modulo 2^64.
    chaining[0] += a; chaining[1] += b; chaining[2] += c; chaining[3] += d;
    chaining[4] += e; chaining[5] += f; chaining[6] += g; chaining[7] += h;
}

// One block with its message schedule kept in a ring of 16 words, each word
// computed just before the round that takes it.
[[gnu::always_inline]] inline void compress_block(std::uint64_t* chaining, const std::uint8_t* block) {
    // The first 16 schedule words are the block's words, read big-endian.
    std::uint64_t w[16];
    for (int t = 0; t < 16; ++t) {
        w[t] = load_big_endian(block + 8 * t);
    }
    // This lambda extends the ring as it goes, so it relies on run_rounds calling it once per t in
    // ascending order; the AVX2 form passes one that only reads a precomputed table.
    run_rounds(chaining, [&](int t) __attribute__((always_inline)) {
        // Slot t & 15 still holds W[t-16], so updating it in place yields W[t]; for t = 20 it
        // updates slot 4 from slots 2, 13 and 5.
        if (t >= 16) {
            w[t & 15] += small_sigma1(w[(t - 2) & 15]) + w[(t - 7) & 15] + small_sigma0(w[(t - 15) & 15]);
        }
        // The cast turns the round number into the array's index type.
        return round_constants[static_cast<std::size_t>(t)] + w[t & 15];
    });
}

}  // namespace tarven::detail::sha512
