/*
 * Tests the decoder with hand-made streams. Hex vectors must decode, or fail with an exact
 * sentence, both whole and one byte per source call. Other tests cover the output cap and how far
 * the source is pulled. Dynamic blocks are written bit by bit with BitWriter. All dynamic headers
 * share one code-length code, given by usual_code_lengths and sent in kOrder, so length_symbol can
 * emit each code length as a fixed 2- or 5-bit pattern. Each test builds a stream, runs
 * run_inflate and checks the output, the returned count, the consumed count or the error sentence.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "inflate_harness.hpp"

namespace tarven::ziptest {
namespace {

// Takes two hex digits every three characters, so tokens must be split by exactly one character;
// e.g. "01 03" gives two bytes, and a lone trailing digit is dropped by the i + 2 <= size test.
std::string hex(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i + 2 <= text.size(); i += 3) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

struct Vector {
    const char* name;
    const char* stream_hex;
    std::string expected_output;
    const char* expected_error;  // nullptr: decodes
};

// Lets gtest print a failing parameter by its name instead of its raw fields.
void PrintTo(const Vector& v, std::ostream* out) {
    *out << v.name;
}

class HandVectors : public testing::TestWithParam<Vector> {};

TEST_P(HandVectors, DecodeOrFailWithTheirSentence) {
    const Vector& v = GetParam();
    // Whole input at once, and one byte per source call (the careful path).
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}}) {
        // With piece 1 each refill yields a single byte, so every multi-bit read that outruns the
        // buffer spans several source calls.
        const InflateRun run = run_inflate(hex(v.stream_hex), UINT64_MAX, piece);
        if (v.expected_error == nullptr) {
            // gtest evaluates the streamed message only when the assertion fails, that is only
            // when error holds a value, so the dereference is reached only then.
            ASSERT_FALSE(run.error) << *run.error;
            EXPECT_EQ(run.output, v.expected_output);
            // The returned count must equal the number of bytes the sink received.
            EXPECT_EQ(run.returned, v.expected_output.size());
        } else {
            ASSERT_TRUE(run.error) << "decoded " << run.output.size() << " bytes";
            EXPECT_EQ(*run.error, v.expected_error);
        }
    }
}

// The last lambda turns each vector's name into the test name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Streams, HandVectors,
    testing::Values(
        Vector{"stored", "01 03 00 fc ff 61 62 63", "abc", nullptr},
        Vector{"empty_fixed", "03 00", "", nullptr},
        Vector{"distance_one_length_258", "4b 4c 1c f1 00 00", std::string(259, 'a'), nullptr},
        Vector{"trailing_bytes_ignored", "03 00 ff ff ff", "", nullptr},
        Vector{"block_type_3", "07", "", "invalid DEFLATE block type"},
        Vector{"stored_complement", "01 03 00 fc fe 61 62 63", "", "stored block length check failed"},
        Vector{"stored_short", "01 03 00 fc ff 61 62", "", "unexpected end of compressed data"},
        Vector{"distance_before_start", "03 02 00", "", "distance reaches before the start of the data"},
        Vector{"length_symbol_286", "1b 03 00", "", "invalid length symbol"},
        Vector{"ends_inside_block", "4b 04", "", "unexpected end of compressed data"},
        Vector{"no_input", "", "", "unexpected end of compressed data"},
        // Fixed distance code 30 has no symbol: 15 bits are read, then it fails.
        Vector{"fixed_distance_30", "4b 04 3e 00 00", "", "invalid Huffman code"},
        Vector{"fixed_distance_30_cut", "4b 04 3e 00", "", "unexpected end of compressed data"},
        Vector{"no_final_block", "02 00", "", "unexpected end of compressed data"}),
    [](const testing::TestParamInfo<Vector>& param_info) { return std::string(param_info.param.name); });

// A cap equal to the output size passes. One byte below it must fail with no sink call at all. A
// cap of 0 fails for the 3-byte stored block but not for the empty fixed block, which returns 0.
TEST(Inflate, CapCountsEveryByteAndHandsNothingOverBeforeFailing) {
    const std::string stream = hex("01 03 00 fc ff 61 62 63");
    const InflateRun at_cap = run_inflate(stream, 3);
    EXPECT_FALSE(at_cap.error);
    EXPECT_EQ(at_cap.output, "abc");

    const InflateRun over = run_inflate(stream, 2);
    ASSERT_TRUE(over.error);
    EXPECT_EQ(*over.error, "the entry expands to more than the allowed size");
    EXPECT_TRUE(over.pieces.empty());

    EXPECT_EQ(*run_inflate(stream, 0).error, "the entry expands to more than the allowed size");
    EXPECT_EQ(run_inflate(hex("03 00"), 0).returned, 0U);
}

// A stored block of n bytes of 'x' (n below 65,536).
std::string stored_stream(std::size_t n) {
    BitWriter w;
    // Bit 1 marks the final block and the two zero bits select a stored block; align_to_byte then
    // skips the other five bits of that byte.
    w.bits(1, 1);
    w.bits(0, 2);
    w.align_to_byte();
    // bits writes least significant bit first, so LEN and its complement come out as little-endian
    // 16-bit values; e.g. stored_stream(5) is 10 bytes: one header byte, four length bytes, five
    // 'x'.
    w.bits(static_cast<std::uint32_t>(n), 16);
    // For n = 5 this is 0xFFFA. n of 65,536 or more would not fit the 16-bit fields.
    w.bits(static_cast<std::uint32_t>(~n & 0xFFFF), 16);
    return w.bytes() + std::string(n, 'x');
}

// 40,000 stored bytes under a cap of 32,768: exactly one sink call of 32,768 bytes must arrive
// before the cap error, and nothing beyond it.
TEST(Inflate, FullHalfWindowReachesTheSinkBeforeTheCapFails) {
    const InflateRun run = run_inflate(stored_stream(40000), 32768);
    ASSERT_TRUE(run.error);
    EXPECT_EQ(*run.error, "the entry expands to more than the allowed size");
    ASSERT_EQ(run.pieces.size(), 1U);
    EXPECT_EQ(run.pieces[0].second, 32768U);
}

TEST(Inflate, AsksTheSourceOnlyForBitsItNeeds) {
    // One byte per call: the decoder must stop pulling at the final block's end.
    const std::string stream = stored_stream(5) + "GARBAGE";
    const InflateRun run = run_inflate(stream, UINT64_MAX, 1);
    ASSERT_FALSE(run.error);
    // stored_stream(5) is 10 bytes, so consumed must be 10 and none of the 7 GARBAGE bytes may be
    // pulled.
    EXPECT_EQ(run.consumed, stream.size() - 7);

    const InflateRun fixed_run = run_inflate(hex("03 00") + "GARBAGE", UINT64_MAX, 1);
    ASSERT_FALSE(fixed_run.error);
    EXPECT_EQ(fixed_run.consumed, 2U);  // 3 header bits and the 7-bit end code
}

// ---- dynamic blocks, written bit by bit

// The code-length code used below: 16, 17 and 18 with 2 bits, lengths 0 to 7 with 5 bits.
constexpr std::array<unsigned, 19> kOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Writes the 3-bit lengths of the first count code-length symbols in kOrder. The header's HCLEN
// must say count - 4 for the decoder to read the same number.
void code_length_code(BitWriter& w, const std::array<unsigned, 19>& lengths, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        w.bits(lengths[kOrder[i]], 3);
    }
}

// Three lengths of 2 and eight of 5 fill the code exactly (3/4 + 8/32 = 1). The canonical codes
// are then 00, 01 and 10 for 16, 17 and 18, and 11000 to 11111 for 0 to 7, which is what
// length_symbol writes.
std::array<unsigned, 19> usual_code_lengths() {
    std::array<unsigned, 19> lengths{};
    lengths[16] = lengths[17] = lengths[18] = 2;
    for (unsigned s = 0; s < 8; ++s) {
        lengths[s] = 5;
    }
    return lengths;
}

// Only lengths 0 to 7 and the repeat symbols 16 to 18 have codes in usual_code_lengths, so callers
// pass only those.
void length_symbol(BitWriter& w, unsigned symbol) {
    if (symbol >= 16) {
        w.code(symbol - 16, 2);
    } else {
        w.code(0b11000 + symbol, 5);
    }
}

// BFINAL 1 and type 2, then HLIT as literals - 257, HDIST as distances - 1, and HCLEN 14, so 18
// lengths follow. The 19th in kOrder, symbol 15, is 0 and may be left out.
void header(BitWriter& w, unsigned literals, unsigned distances) {
    w.bits(1, 1);
    w.bits(2, 2);
    w.bits(literals - 257, 5);
    w.bits(distances - 1, 5);
    w.bits(18 - 4, 4);
    code_length_code(w, usual_code_lengths(), 18);
}

// Lengths of literal/length symbols and then distance symbols, written plainly.
void lengths(BitWriter& w, const std::vector<unsigned>& all) {
    for (const unsigned length : all) {
        length_symbol(w, length);
    }
}

// Starts from 257 zero lengths and grows the vector for symbols above 256. E.g.
// {{97,1},{256,2},{257,2}} gives 258 entries, matching header(w, 258, ...).
std::vector<unsigned> literal_lengths(std::initializer_list<std::pair<unsigned, unsigned>> coded) {
    std::vector<unsigned> result(257, 0);
    for (const auto& [symbol, length] : coded) {
        if (symbol >= result.size()) {
            result.resize(symbol + 1, 0);
        }
        result[symbol] = length;
    }
    return result;
}

std::vector<unsigned> concat(std::vector<unsigned> a, const std::vector<unsigned>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Literal lengths 1, 2, 2 make a complete code (1/2 + 1/4 + 1/4). The lone 3-bit distance code
// uses one pattern of eight, and the test requires it to be accepted.
TEST(InflateDynamic, SingleIncompleteCodesAreAcceptedAndUnusedPatternsRefused) {
    // 'a' = 1 bit "0", end = "10", 257 (length 3) = "11"; one distance code of 3 bits.
    const auto lit = literal_lengths({{97, 1}, {256, 2}, {257, 2}});
    BitWriter ok;
    header(ok, 258, 1);
    lengths(ok, concat(lit, {3}));
    ok.code(0, 1);      // 'a'
    ok.code(0b11, 2);   // length 3
    ok.code(0b000, 3);  // distance 1
    ok.code(0b10, 2);   // end
    const InflateRun run = run_inflate(ok.bytes());
    ASSERT_FALSE(run.error) << *run.error;
    // One literal, then a copy of length 3 at distance 1, gives four 'a's.
    EXPECT_EQ(run.output, "aaaa");

    BitWriter unused_pattern;
    header(unused_pattern, 258, 1);
    lengths(unused_pattern, concat(lit, {3}));
    unused_pattern.code(0, 1);
    unused_pattern.code(0b11, 2);
    // 100 is not the single assigned distance pattern 000, so decoding must fail here. The 16 zero
    // bits keep the input from running out first.
    unused_pattern.code(0b100, 3);
    unused_pattern.bits(0, 16);
    EXPECT_EQ(run_inflate(unused_pattern.bytes()).error, "invalid Huffman code");
}

// Distance length 0 leaves no distance symbols. A block using only a literal and end-of-block must
// decode. A block that reaches a length symbol must fail when it reads the distance.
TEST(InflateDynamic, DistanceCodeWithoutSymbolsFailsOnlyWhenUsed) {
    const auto lit = literal_lengths({{97, 1}, {256, 2}, {257, 2}});
    BitWriter unused;
    header(unused, 258, 1);
    lengths(unused, concat(lit, {0}));
    unused.code(0, 1);
    unused.code(0b10, 2);
    EXPECT_EQ(run_inflate(unused.bytes()).output, "a");

    BitWriter used;
    header(used, 258, 1);
    lengths(used, concat(lit, {0}));
    used.code(0, 1);
    used.code(0b11, 2);
    used.bits(0, 16);
    EXPECT_EQ(run_inflate(used.bytes()).error, "invalid Huffman code");
}

// write emits a block's opening bits; error is the sentence the decoder must raise for them.
struct TableCase {
    const char* name;
    void (*write)(BitWriter&);
    const char* error;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

class DynamicTableErrors : public testing::TestWithParam<TableCase> {};

TEST_P(DynamicTableErrors, RaiseTheirSentence) {
    BitWriter w;
    GetParam().write(w);
    w.bits(0, 32);  // enough padding that no case runs out of input first
    const InflateRun run = run_inflate(w.bytes());
    ASSERT_TRUE(run.error);
    EXPECT_EQ(*run.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DynamicTableErrors,
    testing::Values(
        TableCase{"literal_count_287",
                  [](BitWriter& w) {
                      w.bits(1, 1);
                      w.bits(2, 2);
                      // HLIT 30 asks for 287 literal/length codes.
                      w.bits(30, 5);
                      w.bits(0, 5);
                  },
                  "too many length or distance codes"},
        TableCase{"distance_count_31",
                  [](BitWriter& w) {
                      w.bits(1, 1);
                      w.bits(2, 2);
                      w.bits(0, 5);
                      // HDIST 30 asks for 31 distance codes.
                      w.bits(30, 5);
                  },
                  "too many length or distance codes"},
        TableCase{"code_length_code_all_zero",
                  [](BitWriter& w) {
                      // 5 in three bits is BFINAL 1 with type 2. The 14 zero bits give HLIT, HDIST
                      // and HCLEN 0, so only four code lengths are read, all zero, which leaves an
                      // empty code.
                      w.bits(5, 3);
                      w.bits(0, 14);
                      code_length_code(w, {}, 19);
                  },
                  "incomplete code-length code"},
        TableCase{"code_length_code_incomplete",
                  [](BitWriter& w) {
                      w.bits(5, 3);
                      w.bits(0, 10);
                      // HCLEN 15 means all 19 code lengths are read.
                      w.bits(15, 4);
                      std::array<unsigned, 19> cl{};
                      // A single symbol of length 1 covers only half the code space.
                      cl[0] = 1;
                      code_length_code(w, cl, 19);
                  },
                  "incomplete code-length code"},
        TableCase{"code_length_code_oversubscribed",
                  [](BitWriter& w) {
                      w.bits(5, 3);
                      w.bits(0, 10);
                      w.bits(15, 4);
                      std::array<unsigned, 19> cl{};
                      // Three symbols of length 1 claim 3/2 of the code space, yet the expected
                      // sentence is the same as for an incomplete code.
                      cl[0] = cl[1] = cl[2] = 1;
                      code_length_code(w, cl, 19);
                  },
                  "incomplete code-length code"},
        TableCase{"repeat_first",
                  [](BitWriter& w) {
                      header(w, 257, 1);
                      // A repeat-previous symbol as the very first length has nothing to repeat;
                      // the two zero bits are its repeat count.
                      length_symbol(w, 16);
                      w.bits(0, 2);
                  },
                  "repeat with no previous length"},
        TableCase{"repeat_past_the_end",
                  [](BitWriter& w) {
                      header(w, 257, 1);
                      length_symbol(w, 18);
                      w.bits(127, 7);  // 138 zeros
                      length_symbol(w, 18);
                      w.bits(127, 7);  // 138 more: 276 > 258
                  },
                  "too many code lengths"},
        TableCase{"no_end_of_block",
                  [](BitWriter& w) {
                      header(w, 257, 1);
                      // All 258 lengths are zero, so symbol 256 has no code.
                      length_symbol(w, 18);
                      w.bits(127, 7);
                      length_symbol(w, 18);
                      w.bits(109, 7);  // 120 zeros: 258 in all
                  },
                  "no end-of-block code"},
        TableCase{"literal_code_oversubscribed",
                  [](BitWriter& w) {
                      header(w, 257, 1);
                      // Three literal/length symbols of length 1 overfill the code.
                      lengths(w, concat(literal_lengths({{0, 1}, {1, 1}, {256, 1}}), {1}));
                  },
                  "invalid literal/length code"},
        TableCase{"literal_code_incomplete",
                  [](BitWriter& w) {
                      header(w, 257, 1);
                      // Two symbols of length 2 fill only half the literal/length code.
                      lengths(w, concat(literal_lengths({{0, 2}, {256, 2}}), {1}));
                  },
                  "invalid literal/length code"},
        TableCase{"distance_code_incomplete",
                  [](BitWriter& w) {
                      header(w, 257, 2);
                      // Two distance codes of length 2 fill half the code. Unlike a lone single
                      // code, this must be refused.
                      lengths(w, concat(literal_lengths({{0, 1}, {256, 1}}), {2, 2}));
                  },
                  "invalid distance code"}),
    [](const testing::TestParamInfo<TableCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace tarven::ziptest
