/*
 * Builds canonical Huffman decoding tables from one code length per symbol. build_huffman_table
 * counts the lengths, stops on an over-subscribed code and sorts the symbols by length and then by
 * value. fill_fast_lookup then writes one-lookup entries for every code of at most kFastBits bits.
 * The two fixed tables are built once, on first use, as function statics.
 */
#include "zip/huffman_table.hpp"

#include <array>
#include <cstdint>

namespace tarven::detail {
namespace {

// Each byte with its bits in reverse order.
constexpr std::array<std::uint8_t, 256> kReversedBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned reversed = 0;
        for (unsigned bit = 0; bit < 8; ++bit) reversed |= ((byte >> bit) & 1U) << (7 - bit);
        table[byte] = static_cast<std::uint8_t>(reversed);
    }
    return table;
}();

// The low `length` bits of `code` (at most 16) in reverse order.
unsigned reverse_bits(unsigned code, unsigned length) {
    // Reverses all 16 bits, then shifts the result down. For code 0b011 with length 3, the
    // reversal gives 0b110 shifted left by 13, and shifting right by 13 leaves 0b110.
    const unsigned reversed16 = (unsigned{kReversedBytes[code & 0xFFU]} << 8) | kReversedBytes[(code >> 8) & 0xFFU];
    return reversed16 >> (16 - length);
}

// DEFLATE sends Huffman codes first bit first, so the lookup index is the code
// reversed; every index whose low bits match the reversed code maps to it.
void fill_fast_lookup(HuffmanTable& table) {
    table.fast.fill(0);
    unsigned code = 0;
    unsigned index = 0;
    // Codes of one length count upward, and code <<= 1 moves to the first code of the next length.
    // Symbols with longer codes keep entry 0, which sends the decoder to the bit walk.
    for (unsigned length = 1; length <= HuffmanTable::kFastBits; ++length) {
        for (unsigned k = 0; k < table.count[length]; ++k) {
            const unsigned symbol = table.symbol[index++];
            const std::uint32_t entry = (symbol << 8) | length;
            // Steps by 1 << length, so a 9-bit code fills 2 of the 1024 slots and a 1-bit code
            // fills 512.
            for (unsigned i = reverse_bits(code, length); i < table.fast.size(); i += 1U << length) {
                table.fast[i] = entry;
            }
            ++code;
        }
        code <<= 1;
    }
}

HuffmanTable make_table(std::span<const std::uint8_t> lengths) {
    HuffmanTable table;
    build_huffman_table(table, lengths);
    return table;
}

}  // namespace

int build_huffman_table(HuffmanTable& table, std::span<const std::uint8_t> lengths) {
    table.count.fill(0);
    for (const std::uint8_t length : lengths) {
        ++table.count[length];
    }
    // When no symbol has a code, the fast table is cleared and 0 is returned; symbol keeps its old
    // contents.
    if (table.count[0] == lengths.size()) {
        table.fast.fill(0);
        return 0;
    }
    // left counts unused codes. It doubles at each length and loses the codes used there. Lengths
    // {1,1} give 0 (complete); {1,1,1} give -1 and return before symbol or fast is touched.
    int left = 1;
    for (unsigned length = 1; length < table.count.size(); ++length) {
        left = left * 2 - table.count[length];
        if (left < 0) {
            return left;
        }
    }
    // offset[n] becomes the first slot in symbol for codes of length n.
    std::array<std::uint16_t, 16> offset{};
    for (unsigned length = 1; length + 1 < offset.size(); ++length) {
        offset[length + 1] = static_cast<std::uint16_t>(offset[length] + table.count[length]);
    }
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] != 0) {
            table.symbol[offset[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
        }
    }
    fill_fast_lookup(table);
    return left;
}

const HuffmanTable& fixed_literal_table() {
    static const HuffmanTable table = [] {
        std::array<std::uint8_t, 288> lengths{};
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
        }
        return make_table(lengths);
    }();
    return table;
}

const HuffmanTable& fixed_distance_table() {
    static const HuffmanTable table = [] {
        std::array<std::uint8_t, 30> lengths{};
        // 30 five-bit codes leave 2 of 32 codes unused, so the build reports an incomplete code,
        // and make_table discards that result.
        lengths.fill(5);
        return make_table(lengths);
    }();
    return table;
}

}  // namespace tarven::detail
