#include "zip/crc32.hpp"

#include <array>

namespace tarven {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320U;

using CrcTable = std::array<std::uint32_t, 256>;

// Table k gives the CRC of a byte followed by k zero bytes, so sixteen bytes
// can be folded in with sixteen independent lookups instead of a serial chain.
constexpr std::array<CrcTable, 16> make_slice_tables() {
    std::array<CrcTable, 16> tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1U) != 0 ? (c >> 1) ^ kPolynomial : c >> 1;
        }
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t previous = tables[k - 1][i];
            tables[k][i] = (previous >> 8) ^ tables[0][previous & 0xFFU];
        }
    }
    return tables;
}

constexpr std::array<CrcTable, 16> kSlices = make_slice_tables();

// a * b modulo the CRC polynomial, both in the CRC's reflected bit order.
constexpr std::uint32_t multiply_mod_polynomial(std::uint32_t a, std::uint32_t b) {
    std::uint32_t product = 0;
    for (std::uint32_t bit = 1U << 31; bit != 0; bit >>= 1) {
        if ((a & bit) != 0) {
            product ^= b;
        }
        b = (b & 1U) != 0 ? (b >> 1) ^ kPolynomial : b >> 1;
    }
    return product;
}

// x^(8 * bytes) modulo the polynomial: appending that many bytes to data
// multiplies the CRC of what came before by it.
constexpr std::uint32_t shift_for_bytes(std::uint64_t bytes) {
    std::uint32_t result = 1U << 31;  // x^0
    std::uint32_t power = 1U << 30;   // x^1
    for (std::uint64_t bits = bytes * 8; bits != 0; bits >>= 1) {
        if ((bits & 1U) != 0) {
            result = multiply_mod_polynomial(power, result);
        }
        power = multiply_mod_polynomial(power, power);
    }
    return result;
}

// Large inputs run as three lanes at once, which keeps the processor's load
// units busy instead of waiting on one chain; the lanes' CRCs are then joined.
constexpr std::size_t kLaneBytes = 4096;
constexpr std::uint32_t kLaneShift = shift_for_bytes(kLaneBytes);

std::uint32_t load_le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t fold_word(std::uint32_t word, std::size_t first) {
    return kSlices[first][word & 0xFFU] ^ kSlices[first - 1][(word >> 8) & 0xFFU] ^
           kSlices[first - 2][(word >> 16) & 0xFFU] ^ kSlices[first - 3][word >> 24];
}

// Advances the inverted CRC register over sixteen bytes.
std::uint32_t step16(std::uint32_t reg, const unsigned char* p) {
    return fold_word(load_le32(p) ^ reg, 15) ^ fold_word(load_le32(p + 4), 11) ^ fold_word(load_le32(p + 8), 7) ^
           fold_word(load_le32(p + 12), 3);
}

}  // namespace

std::uint32_t crc32_update(std::uint32_t crc, const void* bytes, std::size_t count) {
    if (count == 0) {
        return crc;
    }
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint32_t reg = ~crc;
    while (count >= 3 * kLaneBytes) {
        std::uint32_t a = reg;
        std::uint32_t b = 0xFFFFFFFFU;
        std::uint32_t c = 0xFFFFFFFFU;
        for (std::size_t i = 0; i < kLaneBytes; i += 16) {
            a = step16(a, p + i);
            b = step16(b, p + kLaneBytes + i);
            c = step16(c, p + 2 * kLaneBytes + i);
        }
        const std::uint32_t joined = multiply_mod_polynomial(kLaneShift, ~a) ^ ~b;
        reg = ~(multiply_mod_polynomial(kLaneShift, joined) ^ ~c);
        p += 3 * kLaneBytes;
        count -= 3 * kLaneBytes;
    }
    while (count >= 16) {
        reg = step16(reg, p);
        p += 16;
        count -= 16;
    }
    while (count-- > 0) {
        reg = (reg >> 8) ^ kSlices[0][(reg ^ *p++) & 0xFFU];
    }
    return ~reg;
}

}  // namespace tarven
