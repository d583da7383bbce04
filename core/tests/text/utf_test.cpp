/*
 * Tests the UTF-8 to UTF-16 decoders and the UTF-16 to UTF-8 encoder. The strict decoder must
 * accept exactly the well-formed inputs, the lenient one turns any byte string into units by its
 * own fixed rules, and the encoder writes lone surrogates as three-byte sequences. Fixed cases pin
 * exact outputs. Two differential tests send seeded random inputs to utf8_codec.py as hex lines
 * and compare its answer for each line, in order; they skip when no Python is found.
 */
#include "text/utf.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "tests/text/oracle_run.hpp"

namespace tarven::java {
namespace {

using test::hex_of;

// Lets a table list bytes above 0x7F as integers; each value is narrowed to char.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Writes each unit as a little-endian byte pair, low byte first, so 0x20AC gives AC then 20. The
// Python oracle reads E lines in this form and writes its decoded units for D lines in it too.
std::string units_to_hex_le(std::u16string_view units) {
    std::string raw;
    for (char16_t u : units) {
        raw.push_back(static_cast<char>(u & 0xFF));
        raw.push_back(static_cast<char>(u >> 8));
    }
    return hex_of(raw);
}

// Pairs an input with the units expected from it; the lenient decoder test reuses it.
struct StrictCase {
    std::string input;
    std::u16string units;
};

TEST(Utf8StrictDecoder, AcceptsWellFormedSequences) {
    const std::vector<StrictCase> cases = {
        {"", u""},
        {"A", u"A"},
        {bytes({0xC3, 0xA9}), u"\u00E9"},
        {bytes({0xE2, 0x82, 0xAC}), u"\u20AC"},
        {bytes({0xEF, 0xBF, 0xBF}), std::u16string(1, char16_t{0xFFFF})},
        {bytes({0xF0, 0x9F, 0x98, 0x80}), std::u16string{char16_t{0xD83D}, char16_t{0xDE00}}},
        {bytes({0xF4, 0x8F, 0xBF, 0xBF}), std::u16string{char16_t{0xDBFF}, char16_t{0xDFFF}}},
    };
    for (const auto& c : cases) {
        // out starts non-empty, and the empty input must still give u"", so the decoder has to
        // replace what out holds rather than append to it.
        std::u16string out = u"stale";
        EXPECT_TRUE(utf8_to_utf16_strict(c.input, out)) << hex_of(c.input);
        EXPECT_EQ(out, c.units) << hex_of(c.input);
    }
}

TEST(Utf8StrictDecoder, RefusesMalformedSequences) {
    // Every entry must be refused, including sequences cut short at the end (41 C3, E2 82) and a
    // lead byte followed by a non-continuation byte (C3 41).
    const std::vector<std::string> cases = {
        bytes({0xC0, 0x80}),       bytes({0xC1, 0xBF}),       bytes({0xE0, 0x80, 0x80}),
        bytes({0xE0, 0x9F, 0xBF}), bytes({0xF0, 0x8F, 0xBF, 0xBF}), bytes({0xED, 0xA0, 0x80}),
        bytes({0xED, 0xBF, 0xBF}), bytes({0xF4, 0x90, 0x80, 0x80}), bytes({0xF5, 0x80, 0x80, 0x80}),
        bytes({0x80}),             bytes({0x41, 0xC3}),       bytes({0xC3, 0x41}),
        bytes({0xE2, 0x82}),
    };
    for (const auto& input : cases) {
        std::u16string out;
        EXPECT_FALSE(utf8_to_utf16_strict(input, out)) << hex_of(input);
    }
}

TEST(Utf8LenientDecoder, ReadsEveryByteStringItsOwnWay) {
    // The expected units are fixed outputs of the lenient decoder's own rules for bad input; for
    // example, C0 80 gives unit 0 and ED A0 80 gives a lone 0xD800.
    const std::vector<StrictCase> cases = {
        {bytes({0xC0, 0x80}), std::u16string(1, char16_t{0})},
        {bytes({0xED, 0xA0, 0x80}), std::u16string(1, char16_t{0xD800})},
        {bytes({0x80, 0x41}), std::u16string(1, char16_t{0x0001})},
        {bytes({0xC3}), std::u16string(1, char16_t{0x0003})},
        {bytes({0xE2, 0x82}), std::u16string(1, char16_t{0x0082})},
        {bytes({0xF4, 0x90, 0x80, 0x80}), std::u16string{char16_t{0xDC00}, char16_t{0xDC00}}},
        {bytes({0xF0, 0x9F, 0x98}), std::u16string(1, char16_t{0x07D8})},
        {bytes({0x61, 0xE9, 0x2E, 0x6A, 0x61}), std::u16string{u'a', char16_t{0x9BAA}, u'a'}},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_utf16(c.input), c.units) << hex_of(c.input);
}

TEST(Utf16Encoder, KeepsLoneSurrogatesInThreeBytes) {
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {std::u16string{char16_t{0xD83D}, char16_t{0xDE00}}, bytes({0xF0, 0x9F, 0x98, 0x80})},
        {std::u16string(1, char16_t{0xD800}), bytes({0xED, 0xA0, 0x80})},
        {std::u16string(1, char16_t{0xDC00}), bytes({0xED, 0xB0, 0x80})},
        {std::u16string{char16_t{0xDE00}, char16_t{0xD83D}}, bytes({0xED, 0xB8, 0x80, 0xED, 0xA0, 0xBD})},
        {u"a\u00E9\u20AC", bytes({0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC})},
    };
    // Each case is checked both ways: the lenient decoder must read the encoding back to the same
    // units, including the reversed pair that was written as two separate three-byte sequences.
    for (const auto& [units, expected] : cases) {
        EXPECT_EQ(utf16_to_utf8(units), expected);
        EXPECT_EQ(utf8_to_utf16(expected), units) << "the lenient decoder reads the encoding back";
    }
}

// Random byte strings biased toward the bytes that start and continue
// sequences, so that every branch of the decoder is taken many times.
std::vector<std::string> random_byte_strings(std::size_t count) {
    // A fixed seed makes the 20000 strings the same on every run.
    std::mt19937_64 random(20260101);
    static constexpr unsigned char kInteresting[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                                     0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        std::string s;
        // Lengths run from 0 to 11 bytes.
        const std::size_t length = random() % 12;
        for (std::size_t k = 0; k < length; ++k) {
            // One pick in four is any byte; the other three come from the table, so lead and
            // continuation bytes meet often.
            const auto pick = random() % 4;
            // sizeof gives the element count here only because each element is a single byte.
            s.push_back(static_cast<char>(pick == 0 ? random() % 256
                                                    : kInteresting[random() % sizeof kInteresting]));
        }
        out.push_back(s);
    }
    return out;
}

TEST(Utf8StrictDecoder, AgreesWithPythonOnRandomBytes) {
    const auto python = test::find_python3();
    if (!python) GTEST_SKIP() << "python3 is not installed; the differential check needs it";
    const auto inputs = random_byte_strings(20000);
    std::ostringstream lines;
    // A D line asks the oracle to decode; its answer line is the little-endian units hex, or "-"
    // when it refuses.
    for (const auto& input : inputs) lines << "D " << hex_of(input) << '\n';
    const test::ScratchFile file(lines.str());
    const auto output = test::run_and_capture(*python + " " + test::oracle_path("utf8_codec.py") + " " +
                                              file.path().string());
    ASSERT_TRUE(output.has_value()) << "the Python oracle failed to run";
    std::istringstream answers(*output);
    std::size_t refused = 0;
    for (const auto& input : inputs) {
        std::string expected;
        // A missing answer line fails the test at once, so later comparisons cannot shift onto the
        // wrong input.
        ASSERT_TRUE(std::getline(answers, expected));
        std::u16string units;
        const bool ok = utf8_to_utf16_strict(input, units);
        if (expected == "-") {
            ++refused;
            EXPECT_FALSE(ok) << hex_of(input);
        } else {
            EXPECT_TRUE(ok) << hex_of(input);
            if (ok) {
                EXPECT_EQ(units_to_hex_le(units), expected) << hex_of(input);
                // On accepted input the lenient decoder must match the strict one, and encoding
                // the units must give back the original bytes.
                EXPECT_EQ(utf8_to_utf16(input), units) << "lenient equals strict on well-formed input";
                EXPECT_EQ(utf16_to_utf8(units), input);
            }
        }
    }
    // Refusals must number more than 1000 and fewer than the count minus 1000, so that both
    // outcomes are well covered by the random inputs.
    EXPECT_GT(refused, 1000u);
    EXPECT_LT(refused, inputs.size() - 1000u);
}

TEST(Utf16Encoder, AgreesWithPythonSurrogatepass) {
    const auto python = test::find_python3();
    if (!python) GTEST_SKIP() << "python3 is not installed; the differential check needs it";
    std::mt19937_64 random(7);
    // The units sit at the edges of the one-, two- and three-byte ranges and of both surrogate
    // ranges, and they include the two halves of one pair, which may land in order, reversed or
    // apart.
    static constexpr char16_t kUnits[] = {0x0000, 0x0041, 0x007F, 0x0080, 0x07FF, 0x0800, 0xD7FF, 0xD800,
                                          0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF, 0x3042, 0xD83D, 0xDE00};
    std::vector<std::u16string> inputs;
    std::ostringstream lines;
    for (int i = 0; i < 5000; ++i) {
        std::u16string units;
        const std::size_t length = random() % 8;
        for (std::size_t k = 0; k < length; ++k) units.push_back(kUnits[random() % std::size(kUnits)]);
        // An E line asks the oracle to encode; its answer is the hex of the UTF-8 bytes.
        lines << "E " << units_to_hex_le(units) << '\n';
        inputs.push_back(units);
    }
    const test::ScratchFile file(lines.str());
    const auto output = test::run_and_capture(*python + " " + test::oracle_path("utf8_codec.py") + " " +
                                              file.path().string());
    ASSERT_TRUE(output.has_value()) << "the Python oracle failed to run";
    std::istringstream answers(*output);
    for (const auto& units : inputs) {
        std::string expected;
        ASSERT_TRUE(std::getline(answers, expected));
        EXPECT_EQ(hex_of(utf16_to_utf8(units)), expected) << units_to_hex_le(units);
    }
}

}  // namespace
}  // namespace tarven::java
