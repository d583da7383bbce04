#pragma once

// Runs the decoder over an in-memory stream and records what it did.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarven::ziptest {

struct InflateRun {
    std::string output;                                         // every byte handed to the sink
    std::vector<std::pair<std::uint64_t, std::size_t>> pieces;  // (offset, count) of each sink call
    std::uint64_t returned = 0;
    std::optional<std::string> error;  // the InflateError sentence, if one was raised
    std::size_t consumed = 0;          // stream bytes handed out by the source
};

// `piece` limits how many bytes the source hands out per call (0: all it can).
InflateRun run_inflate(std::string_view stream, std::uint64_t max_out = UINT64_MAX, std::size_t piece = 0);

// Writes DEFLATE bits: numbers least significant bit first, Huffman codes
// first code bit first.
class BitWriter {
public:
    void bits(std::uint32_t value, unsigned count);
    void code(std::uint32_t code, unsigned length);
    void align_to_byte();
    std::string bytes() const { return bytes_; }

private:
    std::string bytes_;
    unsigned used_in_last_ = 8;
};

}  // namespace tarven::ziptest
