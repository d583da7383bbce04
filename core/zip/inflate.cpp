// Raw DEFLATE decoding. Most symbols go through a table-driven loop that runs
// while at least eight input bytes are buffered and a longest match fits in
// the output before the next flush point or the cap. Everything near those
// edges goes one bit and one byte at a time, so that the source is asked for
// input, the sink handed output and every error raised exactly where a
// decoder reading bit by bit would do it.

#include "zip/inflate.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

#include "zip/deflate_tables.hpp"
#include "zip/huffman_table.hpp"
#include "zip/output_window.hpp"

namespace tarven {
namespace {

using detail::HuffmanTable;
using detail::OutputWindow;
using namespace detail::deflate_tables;

constexpr std::size_t kInputSize = 65536;
constexpr unsigned kMaxCodeBits = 15;
constexpr unsigned kMaxMatch = 258;
constexpr std::uint64_t kFastMask = (1U << HuffmanTable::kFastBits) - 1;

[[noreturn]] void fail(const char* sentence) {
    throw InflateError(sentence);
}

// The tables of dynamic blocks, allocated once per call.
struct DecoderMemory {
    HuffmanTable literal;
    HuffmanTable distance;
    HuffmanTable code_length;
};

std::uint64_t load_le64(const std::uint8_t* p) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, p, sizeof value);
    } else {
        for (int i = 7; i >= 0; --i) {
            value = (value << 8) | p[i];
        }
    }
    return value;
}

class Inflater {
public:
    Inflater(const InflateSource& source, const InflateSink& sink, std::uint64_t max_out, std::size_t input_size)
        : source_(source),
          out_(sink, max_out),
          memory_(std::make_unique_for_overwrite<DecoderMemory>()),
          input_size_(std::clamp<std::size_t>(input_size, 1, kInputSize)),
          input_(std::make_unique_for_overwrite<std::uint8_t[]>(input_size_)) {}

    std::uint64_t run() {
        bool final_block = false;
        while (!final_block) {
            final_block = bits(1) == 1;
            switch (bits(2)) {
            case 0:
                stored_block();
                break;
            case 1:
                codes(detail::fixed_literal_table(), detail::fixed_distance_table());
                break;
            case 2:
                read_dynamic_tables();
                codes(memory_->literal, memory_->distance);
                break;
            default:
                fail("invalid DEFLATE block type");
            }
        }
        out_.flush();
        return out_.total();
    }

private:
    // ---- input bits, least significant first; bits above bit_count_ stay zero

    // Whole bytes can be taken without asking the source.
    bool buffered_input() const { return in_end_ - in_pos_ >= 8; }

    // Tops the bit buffer up to at least 56 bits from the input buffer alone.
    void refill_buffered() {
        bit_buffer_ |= load_le64(input_.get() + in_pos_) << bit_count_;
        const unsigned bytes = (63 - bit_count_) >> 3;
        in_pos_ += bytes;
        bit_count_ += bytes * 8;
        bit_buffer_ &= (std::uint64_t{1} << bit_count_) - 1;
    }

    // Makes `count` bits available, asking the source only when the input
    // buffer is used up, so that input after the last block is never read.
    void need(unsigned count) {
        while (bit_count_ < count) {
            if (in_pos_ == in_end_) {
                refill_input();
            }
            bit_buffer_ |= std::uint64_t{input_.get()[in_pos_++]} << bit_count_;
            bit_count_ += 8;
        }
    }

    void refill_input() {
        const std::size_t count = source_(input_.get(), input_size_);
        if (count == 0) {
            fail("unexpected end of compressed data");
        }
        in_pos_ = 0;
        in_end_ = std::min(count, input_size_);
    }

    std::uint32_t take(unsigned count) {
        const auto value = static_cast<std::uint32_t>(bit_buffer_ & ((std::uint64_t{1} << count) - 1));
        bit_buffer_ >>= count;
        bit_count_ -= count;
        return value;
    }

    std::uint32_t bits(unsigned count) {
        need(count);
        return take(count);
    }

    // ---- Huffman symbols

    // A code is read one bit at a time, first code bit first; a canonical code
    // of each length starts where the codes of the previous length ended.
    template <typename NextBit>
    unsigned walk_code(const HuffmanTable& table, NextBit next_bit) {
        int code = 0;
        int first = 0;
        int index = 0;
        for (unsigned length = 1; length <= kMaxCodeBits; ++length) {
            code |= static_cast<int>(next_bit());
            const int count = table.count[length];
            if (code - count < first) {
                return table.symbol[static_cast<std::size_t>(index + (code - first))];
            }
            index += count;
            first = (first + count) * 2;
            code *= 2;
        }
        fail("invalid Huffman code");
    }

    // Needs at least kMaxCodeBits bits in the bit buffer.
    unsigned decode_buffered(const HuffmanTable& table) {
        const std::uint32_t entry = table.fast[bit_buffer_ & kFastMask];
        if (entry != 0) {
            take(entry & 0xFFU);
            return entry >> 8;
        }
        return walk_code(table, [this] { return take(1); });
    }

    unsigned decode_bitwise(const HuffmanTable& table) {
        return walk_code(table, [this] { return bits(1); });
    }

    unsigned decode(const HuffmanTable& table) {
        if (buffered_input()) {
            refill_buffered();
            return decode_buffered(table);
        }
        return decode_bitwise(table);
    }

    // ---- blocks

    void stored_block() {
        take(bit_count_ & 7U);
        const std::uint32_t length = bits(16);
        const std::uint32_t complement = bits(16);
        if (complement != (~length & 0xFFFFU)) {
            fail("stored block length check failed");
        }
        std::size_t left = length;
        while (left > 0 && bit_count_ >= 8) {
            out_.put(static_cast<std::uint8_t>(take(8)));
            --left;
        }
        while (left > 0) {
            if (in_pos_ == in_end_) {
                refill_input();
            }
            const std::size_t count = std::min({left, in_end_ - in_pos_, static_cast<std::size_t>(out_.room())});
            if (count == 0) {
                out_.put(input_.get()[in_pos_++]);  // over the cap: raises
                continue;
            }
            std::memcpy(out_.write_position(), input_.get() + in_pos_, count);
            in_pos_ += count;
            left -= count;
            out_.advance(count);
        }
    }

    void read_dynamic_tables() {
        const unsigned literal_count = bits(5) + 257;
        const unsigned distance_count = bits(5) + 1;
        const unsigned code_length_count = bits(4) + 4;
        if (literal_count > 286 || distance_count > 30) {
            fail("too many length or distance codes");
        }
        std::array<std::uint8_t, 19> code_length_lengths{};
        for (unsigned i = 0; i < code_length_count; ++i) {
            code_length_lengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(bits(3));
        }
        HuffmanTable& code_lengths = memory_->code_length;
        if (detail::build_huffman_table(code_lengths, code_length_lengths) != 0 ||
            code_lengths.count[0] == code_length_lengths.size()) {
            fail("incomplete code-length code");
        }

        std::array<std::uint8_t, 286 + 30> lengths{};
        const unsigned total = literal_count + distance_count;
        unsigned index = 0;
        while (index < total) {
            const unsigned symbol = decode(code_lengths);
            if (symbol < 16) {
                lengths[index++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            unsigned repeat = 0;
            if (symbol == 16) {
                if (index == 0) {
                    fail("repeat with no previous length");
                }
                repeated = lengths[index - 1];
                repeat = 3 + bits(2);
            } else if (symbol == 17) {
                repeat = 3 + bits(3);
            } else {
                repeat = 11 + bits(7);
            }
            if (index + repeat > total) {
                fail("too many code lengths");
            }
            std::fill_n(lengths.begin() + index, repeat, repeated);
            index += repeat;
        }
        if (lengths[256] == 0) {
            fail("no end-of-block code");
        }
        const std::span<const std::uint8_t> all(lengths.data(), total);
        if (!usable(memory_->literal, all.first(literal_count))) {
            fail("invalid literal/length code");
        }
        if (!usable(memory_->distance, all.subspan(literal_count))) {
            fail("invalid distance code");
        }
    }

    // An incomplete code is allowed only when it holds a single symbol.
    static bool usable(HuffmanTable& table, std::span<const std::uint8_t> lengths) {
        const int left = detail::build_huffman_table(table, lengths);
        return left == 0 || (left > 0 && lengths.size() - table.count[0] == 1);
    }

    void codes(const HuffmanTable& literals, const HuffmanTable& distances) {
        for (;;) {
            if (buffered_input() && out_.room() >= kMaxMatch) {
                if (decode_run(literals, distances)) {
                    return;
                }
                continue;
            }
            // Near the end of the input buffer or of the output stretch:
            // one symbol at a time, every bit and byte through the exact rules.
            const unsigned symbol = decode_bitwise(literals);
            if (symbol < 256) {
                out_.put(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) {
                return;
            }
            if (symbol > 285) {
                fail("invalid length symbol");
            }
            const unsigned length = kLengthBase[symbol - 257] + bits(kLengthExtra[symbol - 257]);
            const unsigned distance_symbol = decode_bitwise(distances);
            if (distance_symbol > 29) {
                fail("invalid distance symbol");
            }
            const unsigned distance = kDistanceBase[distance_symbol] + bits(kDistanceExtra[distance_symbol]);
            if (distance > out_.total()) {
                fail("distance reaches before the start of the data");
            }
            out_.copy_match(length, distance);
        }
    }

    // The hot loop: runs while at least 8 input bytes are buffered and a
    // longest match fits before the next flush point or the cap, so neither
    // needs checking per byte. Works on local copies of the state, which
    // writes to the window cannot alias. Returns true at the block's end.
    bool decode_run(const HuffmanTable& literals, const HuffmanTable& distances) {
        std::uint8_t* const ring = out_.ring();
        const std::uint8_t* const input = input_.get();
        std::uint64_t buffer = bit_buffer_;
        unsigned count = bit_count_;
        std::size_t position = in_pos_;
        const std::size_t last_refill = in_end_ - 8;
        std::uint8_t* const out_start = out_.write_position();
        const std::uint64_t total_at_start = out_.total();
        std::uint8_t* out = out_start;
        std::uint8_t* const out_stop = out_start + out_.room() - kMaxMatch;
        const auto consume = [&](unsigned n) {
            buffer >>= n;
            count -= n;
        };
        const auto take_bits = [&](unsigned n) {
            const auto value = static_cast<unsigned>(buffer & ((std::uint64_t{1} << n) - 1));
            consume(n);
            return value;
        };
        const auto decode_symbol = [&](const HuffmanTable& table) {
            const std::uint32_t entry = table.fast[buffer & kFastMask];
            if (entry != 0) {
                consume(entry & 0xFFU);
                return entry >> 8;
            }
            return walk_code(table, [&] { return take_bits(1); });
        };
        const auto save_state = [&] {
            bit_buffer_ = buffer;
            bit_count_ = count;
            in_pos_ = position;
            out_.advance(static_cast<std::uint64_t>(out - out_start));
        };

        bool block_ended = false;
        while (position <= last_refill && out <= out_stop) {
            // 56 bits cover the longest length/distance pair (15+5+15+13).
            buffer |= load_le64(input + position) << count;
            const unsigned bytes = (63 - count) >> 3;
            position += bytes;
            count += bytes * 8;
            buffer &= (std::uint64_t{1} << count) - 1;

            const unsigned symbol = decode_symbol(literals);
            if (symbol < 256) {
                *out++ = static_cast<std::uint8_t>(symbol);
                // Literals come in runs; a second one needs no refill and
                // still fits, as out_stop leaves room for a whole match.
                const std::uint32_t next = literals.fast[buffer & kFastMask];
                if (next != 0 && (next >> 8) < 256) {
                    consume(next & 0xFFU);
                    *out++ = static_cast<std::uint8_t>(next >> 8);
                }
                continue;
            }
            if (symbol == 256) {
                block_ended = true;
                break;
            }
            if (symbol > 285) {
                save_state();
                fail("invalid length symbol");
            }
            const unsigned length = kLengthBase[symbol - 257] + take_bits(kLengthExtra[symbol - 257]);
            const unsigned distance_symbol = decode_symbol(distances);
            if (distance_symbol > 29) {
                save_state();
                fail("invalid distance symbol");
            }
            const unsigned distance = kDistanceBase[distance_symbol] + take_bits(kDistanceExtra[distance_symbol]);
            if (distance > total_at_start + static_cast<std::uint64_t>(out - out_start)) {
                save_state();
                fail("distance reaches before the start of the data");
            }
            OutputWindow::copy_in_ring(ring, out, length, distance);
            out += length;
        }
        save_state();
        return block_ended;
    }

    const InflateSource& source_;
    OutputWindow out_;
    std::uint64_t bit_buffer_ = 0;
    unsigned bit_count_ = 0;
    std::size_t in_pos_ = 0;
    std::size_t in_end_ = 0;
    std::unique_ptr<DecoderMemory> memory_;
    std::size_t input_size_;
    std::unique_ptr<std::uint8_t[]> input_;
};

}  // namespace

std::uint64_t inflate(const InflateSource& source, const InflateSink& sink, std::uint64_t max_out,
                      std::size_t input_size) {
    return Inflater(source, sink, max_out, input_size).run();
}

}  // namespace tarven
