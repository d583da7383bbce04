// The UTF-8 readers against the UTF-16 ones as the oracle: for every text,
// the same value or the same failure sentence, detail and position.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "json/json_reader.hpp"
#include "small_stack.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

// Every byte of the value, so that two dumps match only for equal values.
void dump(const JsonValue& value, std::string& out) {
    // Each dump starts with the numeric kind. Strings and keys carry a length prefix, so "ab"
    // followed by "c" cannot dump the same as "a" followed by "bc".
    out += std::to_string(static_cast<int>(value.kind()));
    switch (value.kind()) {
        case JsonKind::boolean: out += value.boolean() ? 't' : 'f'; break;
        // The raw bits are compared, so 0.0 and -0.0 differ where == would call them equal.
        case JsonKind::number: out += std::to_string(std::bit_cast<std::uint64_t>(value.number())); break;
        case JsonKind::string:
            out += std::to_string(value.text().size()) + ':';
            out += value.text();
            break;
        case JsonKind::array:
            out += '[';
            for (const JsonValue& element : value.elements()) dump(element, out);
            out += ']';
            break;
        case JsonKind::object:
            out += '{';
            for (const JsonMember& member : value.members()) {
                out += std::to_string(member.key.size()) + ':';
                out += member.key.view();
                dump(member.value, out);
            }
            out += '}';
            break;
        case JsonKind::null: break;
    }
}

// The result is "value " plus the dump, or "failure " plus the sentence and detail. Two readings
// therefore match only when both read the same value, or both fail with the same sentence,
// position and detail.
template <typename Read>
std::string outcome_of(Read read) {
    try {
        std::string out = "value ";
        dump(read(), out);
        return out;
    } catch (const JsonParseError& error) {
        return std::string("failure ") + error.what() + " | " + error.detail;
    }
}

void expect_same_reading(const std::string& bytes) {
    std::u16string units;
    // Both checks first confirm the text is well-formed UTF-8, since the UTF-16 oracle needs an
    // exact conversion; the second also checks that the well-formedness test agrees with the
    // strict decoder.
    ASSERT_TRUE(java::utf8_to_utf16_strict(bytes, units)) << bytes;
    ASSERT_TRUE(java::utf8_is_well_formed(bytes)) << bytes;
    // Both entry points are compared: the reader of any value and the object-only reader.
    EXPECT_EQ(outcome_of([&] { return parse_json_utf8(bytes); }), outcome_of([&] { return parse_json(units); }))
        << "text: " << bytes;
    EXPECT_EQ(outcome_of([&] { return parse_json_object_utf8(bytes); }),
              outcome_of([&] { return parse_json_object(units); }))
        << "text: " << bytes;
}

TEST(JsonUtf8Reader, ReadsLikeTheUtf16ReaderOnChosenTexts) {
    // The texts put multi-byte characters where tokens, escapes and errors fall, so any byte
    // offset leaking into a position would show.
    const std::vector<std::string> texts = {
        "", " ", "{}", "[]", "{\"a\":1,\"b\":[true,false,null],\"c\":\"x\"}", "{\"a\":1,\"a\":2}",
        // non-ASCII whitespace, digits and characters where a token should be
        "\xE3\x80\x80[\xE2\x80\xA8" "1\x0B,\x1F" "2\xE2\x80\x8A]\xE3\x80\x80", "\xC2\xA0" "1", "\xEF\xBB\xBF{}",
        "\xD9\xA1", "-\xD9\xA1\xD9\xA2", "1\xD9\xA1.\xEF\xBC\x90", "[1\xD9\xA1]", "\xF0\x9F\x98\x80",
        "[\xF0\x9F\x98\x80]", "[\"\xF0\x9F\x98\x80\" x]", "[\"\xC3\xA9\" \xC3\xA9]", "{\"\xC3\xA9\" \xE2\x80\x94}",
        "[1,\xE2\x80\x94]", "{\"a\":1 \xF0\x9F\x98\x80}", "\xE1\x9A\x80{}\xE1\x9A\x80",
        // escapes, surrogates and their joins
        "\"\\uD83D\\uDE00\"", "\"\\uD83D\\uD83D\\uDE00\"", "\"\\uD83D\xF0\x9F\x98\x80\"",
        "\"\xF0\x9F\x98\x80\\uDE00\"", "\"\\uDC00\"", "\"\\uD800\"", "\"\\uD800x\"", "\"\\u+041\"", "\"\\u-001\"",
        "\"\\u\xD9\xA1\xD9\xA1\xD9\xA1\xD9\xA1\"", "\"\\u\xEF\xBC\xA1\xEF\xBC\xA1" "00\"", "\"\\u12\xF0\x9F\x98\x80\"",
        "\"\\u123\xF0\x9F\x98\x80\"", "\"\\u1\xF0\x9F\x98\x80\"", "\"\\u00\xC3\xA9\"", "\"\\u00\xC3\xA9",
        "\"\\u0\xF0\x9F\x98\x80", "\"\\u\xF0\x9F\x98\x80\xF0\x9F\x98\x80\"", "\"\\\xC3\xA9\"", "\"\\\xF0\x9F\x98\x80\"",
        "\"\\u00e", "\"\\u00e\"", "\"\\q\"", "\"ab\\", "\"abc", "\"a\tb\"", std::string("\"a\0b\"", 5),
        "{\"\\uD83D\":\"\\uDE00\"}", "\"\xE2\x80\x94\\n\xE2\x80\x94\"",
        // failures after non-ASCII text, so positions count units
        "[\"\xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x80\",]", "{\"\xF0\x9F\x98\x80\":1,}", "[\"\xF0\x9F\x98\x80\"] x",
        "[\"\xF0\x9F\x98\x80\",tru]", "[\"\xF0\x9F\x98\x80\",\"\\u12G4\"]", "{\"\xF0\x9F\x98\x80\" 1}",
        "[\"\xF0\x9F\x98\x80\"\xE3\x80\x80,\xE3\x80\x80\"\\uZ\"]",
        // numbers
        "01", "-.5", "1.", "1.e5", "1e400", "-1e400", "1e-400", "-0", " 12.5e-1 ", "-", "1e+", "-x", ".5", "+1",
        "0x10", "[0x10]", "123456789012345678901234567890", "0.1000000000000000055511151231257827",
    };
    for (const std::string& text : texts) expect_same_reading(text);
}

TEST(JsonUtf8Reader, RefusesTheSameNestingDepth) {
    // The depths sit on both sides of the limit. The second form starts with a four-byte character
    // that is two units, and each object level "{\"é\":" is 6 bytes but 5 units, so refusal
    // positions differ if bytes are counted.
    for (const std::size_t depth : {1024u, 1025u, 1026u}) {
        expect_same_reading(std::string(depth, '[') + std::string(depth, ']'));
        expect_same_reading("[\"\xF0\x9F\x98\x80\"," + std::string(depth, '[') + "1" + std::string(depth, ']') + "]");
        std::string objects;
        for (std::size_t i = 0; i < depth; ++i) objects += "{\"\xC3\xA9\":";
        expect_same_reading(objects);
    }
}

// The deepest legal document must read on a worker thread with a modest
// stack, as with the UTF-16 reader.
TEST(JsonUtf8Reader, DeepestDocumentFitsASmallStack) {
    // This is the same 1025-deep document that the UTF-16 test reads on a small stack.
    const std::string deepest = std::string(1025, '[') + std::string(1025, ']');
    EXPECT_TRUE(test::holds_on_small_stack([&] { return parse_json_utf8(deepest).kind() == JsonKind::array; }));
}

// Random texts built from the pieces where the two encodings differ.
TEST(JsonUtf8Reader, ReadsLikeTheUtf16ReaderOnRandomTexts) {
    static const char* const kPieces[] = {
        "{", "}", "[", "]", ",", ":", "\"", "\\", "\\u", "u", "0", "7", "1", "e", "E", "-", "+", ".", "a", "F", "G",
        "true", "false", "null", "tru", " ", "\n", "\x1F", "\x0B", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\xA8",
        "\xE3\x80\x80", "\xD9\xA1", "\xEF\xBC\x90", "\xEF\xBC\xA1", "\xC3\xA9", "\xE2\x80\x94", "\xF0\x9F\x98\x80",
        "D83D", "DE00", "\\uD83D", "\\uDE00", "\"k\":", "\"\xF0\x9F\x98\x80\"", "12.5", "1e400",
    };
    std::mt19937 random(23);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Each text has 0 to 13 pieces, so the empty text also occurs.
        const int pieces = static_cast<int>(random() % 14);
        for (int i = 0; i < pieces; ++i) text += kPieces[random() % std::size(kPieces)];
        expect_same_reading(text);
        // The loop stops at the first mismatch, so one fault does not repeat across 20000 rounds
        // of output.
        if (HasFailure()) return;
    }
}

TEST(JsonUtf8Reader, WellFormedCheckAgreesWithTheStrictDecoder) {
    // The texts cover a truncated sequence, an overlong form, an encoded surrogate, a value above
    // U+10FFFF and a stray continuation byte. They also put a bad byte and a valid two-byte
    // character after a 40-byte ASCII run.
    const std::vector<std::string> texts = {
        "", "a", "\xC3\xA9", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x98\x80", "\x80",
        std::string(40, 'a') + "\xFF", std::string(40, 'a') + "\xC3\xA9" + std::string(20, 'b'),
    };
    for (const std::string& text : texts) {
        std::u16string units;
        EXPECT_EQ(java::utf8_is_well_formed(text), java::utf8_to_utf16_strict(text, units)) << text;
    }
}

}  // namespace
}  // namespace tarven
