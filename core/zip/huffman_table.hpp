#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarven::detail {

// Decoding table of one canonical DEFLATE Huffman code.
struct HuffmanTable {
    // Codes up to this many bits decode with one lookup; longer ones walk `count`.
    static constexpr unsigned kFastBits = 10;

    // Number of symbols per code length 0 to 15 (length 0: symbols without a code).
    std::array<std::uint16_t, 16> count{};
    // The coded symbols, ordered by code length and then by symbol value.
    std::array<std::uint16_t, 288> symbol{};
    // Indexed by the next kFastBits input bits (first bit lowest):
    // (symbol << 8) | code length for a code of at most kFastBits bits, else 0.
    std::array<std::uint32_t, 1U << kFastBits> fast{};
};

// Builds `table` from the code length of every symbol. Returns 0 for a complete
// code (also when no symbol has a code), a positive number for an incomplete
// one and a negative number for an over-subscribed one, which is left unusable.
int build_huffman_table(HuffmanTable& table, std::span<const std::uint8_t> lengths);

// The fixed codes of block type 1, built once per process.
const HuffmanTable& fixed_literal_table();
const HuffmanTable& fixed_distance_table();

}  // namespace tarven::detail
