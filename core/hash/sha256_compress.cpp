/*
 * Implements the portable SHA-256 compression over runs of whole 64-byte blocks and picks, once,
 * between it and the hardware form. Each block is read big-endian into a ring of 16 schedule
 * words. Then 64 rounds run with the eight working variables rotated through argument order
 * instead of being moved, and the result is added into the chaining value. The round constants are
 * defined here and are also read by the x86 hardware form.
 */
#include "hash/sha256_compress.hpp"

#include <bit>

namespace tarven::detail {

// K[0..63], in round order; the hardware form loads them four at a time as 128-bit vectors, so the
// array's order and contiguity matter.
const std::array<std::uint32_t, 64> sha256_round_constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

namespace {

// Bytes are assembled most significant first, so bytes 01 02 03 04 give 0x01020304 whatever the
// host's byte order.
std::uint32_t load_big_endian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

std::uint32_t big_sigma0(std::uint32_t x) { return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22); }
std::uint32_t big_sigma1(std::uint32_t x) { return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25); }
std::uint32_t small_sigma0(std::uint32_t x) { return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3); }
std::uint32_t small_sigma1(std::uint32_t x) { return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10); }
// Takes y's bit where x has a 1 and z's bit where x has a 0; y ^ z marks where they differ and x
// selects which of those flip z.
std::uint32_t choose(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return z ^ (x & (y ^ z)); }
// A bit is set when at least two of x, y, z have it: x=1, y=0, z=1 gives 0 | (1 & 1) = 1.
std::uint32_t majority(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (z & (x | y)); }

// One round with the working variables passed in their rotated roles, so the
// eight variables never have to be shifted along.
inline void round(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d,
                  std::uint32_t e, std::uint32_t f, std::uint32_t g, std::uint32_t& h,
                  std::uint32_t constant_plus_word) {
    const std::uint32_t t1 = h + big_sigma1(e) + choose(e, f, g) + constant_plus_word;
    const std::uint32_t t2 = big_sigma0(a) + majority(a, b, c);
    // Only d and h change: d becomes the next round's e and h its a, which is why the caller's
    // next call names every variable one role later.
    d += t1;
    h = t1 + t2;
}

// The message schedule kept in a ring of 16 words: word t replaces word t-16.
inline std::uint32_t next_word(std::uint32_t* w, int t) {
    // Slot t & 15 still holds W[t-16], so adding in place yields W[t]; for t = 16 it updates slot
    // 0 from slots 14, 9 and 1.
    w[t & 15] += small_sigma1(w[(t - 2) & 15]) + w[(t - 7) & 15] + small_sigma0(w[(t - 15) & 15]);
    return w[t & 15];
}

}  // namespace

void sha256_compress_portable(std::uint32_t* chaining, const std::uint8_t* blocks,
                              std::size_t count) {
    const auto& k = sha256_round_constants;
    // Each pass consumes one 64-byte block; a count of zero leaves the chaining value untouched.
    for (; count > 0; --count, blocks += 64) {
        std::uint32_t w[16];
        for (int t = 0; t < 16; ++t) {
            w[t] = load_big_endian(blocks + 4 * t);
        }
        std::uint32_t a = chaining[0], b = chaining[1], c = chaining[2], d = chaining[3];
        std::uint32_t e = chaining[4], f = chaining[5], g = chaining[6], h = chaining[7];
        // Eight rounds per pass bring every variable back to its own name, and 64 is a multiple of
        // 8.
        for (int t = 0; t < 64; t += 8) {
            // Rounds 0..15 take the loaded words; later ones extend the ring, so word(i) must be
            // called once per round in ascending order.
            auto word = [&](int i) { return t + i < 16 ? w[t + i] : next_word(w, t + i); };
            round(a, b, c, d, e, f, g, h, k[t + 0] + word(0));
            round(h, a, b, c, d, e, f, g, k[t + 1] + word(1));
            round(g, h, a, b, c, d, e, f, k[t + 2] + word(2));
            round(f, g, h, a, b, c, d, e, k[t + 3] + word(3));
            round(e, f, g, h, a, b, c, d, k[t + 4] + word(4));
            round(d, e, f, g, h, a, b, c, k[t + 5] + word(5));
            round(c, d, e, f, g, h, a, b, k[t + 6] + word(6));
            round(b, c, d, e, f, g, h, a, k[t + 7] + word(7));
        }
        // The feed-forward addition, wrapping modulo 2^32, ends the block's compression.
        chaining[0] += a; chaining[1] += b; chaining[2] += c; chaining[3] += d;
        chaining[4] += e; chaining[5] += f; chaining[6] += g; chaining[7] += h;
    }
}

Sha256Compress sha256_compress_best() {
    // A function-local static is initialised once and thread-safely, so the processor is queried
    // only on the first call.
    static const Sha256Compress chosen = [] {
        const Sha256Compress hardware = sha256_compress_hardware();
        return hardware != nullptr ? hardware : &sha256_compress_portable;
    }();
    return chosen;
}

}  // namespace tarven::detail
