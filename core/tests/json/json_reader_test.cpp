#include "json/json_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "small_stack.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

std::u16string units_of(std::string_view utf8) {
    std::u16string units;
    // A malformed literal fails the test here instead of passing silently as a parse failure of
    // the reader.
    EXPECT_TRUE(java::utf8_to_utf16_strict(utf8, units)) << "test input must be well-formed UTF-8";
    return units;
}

JsonValue read(std::string_view utf8) { return parse_json(units_of(utf8)); }

// The failure sentence (and detail) of reading `utf8`, or "" when it reads.
struct Failure {
    std::string message;
    std::string detail;
};
// When the reader does not throw, both fields are empty, so a case that expects a sentence fails.
// Exceptions other than JsonParseError are not caught.
Failure failure_of(const std::function<JsonValue(std::u16string_view)>& reader, std::u16string_view units) {
    try {
        reader(units);
    } catch (const JsonParseError& error) {
        return {error.what(), error.detail};
    }
    return {};
}

struct FailureCase {
    std::string input;
    std::string message;
    // Selects parse_json_object, which also refuses any top-level value that is not an object.
    bool object_only = false;
};

TEST(JsonReader, FailureSentences) {
    // Positions count UTF-16 units: in "[\"😀\" x]" the '[' is at 0, the quote at 1, the emoji
    // takes units 2 and 3, the closing quote is at 4, the space at 5 and the 'x' at 6. A
    // byte-order mark or U+00A0 is an unexpected character, not whitespace.
    const std::vector<FailureCase> cases = {
        {"", "Unexpected end of input"},
        {" \t\n ", "Unexpected end of input"},
        {"\xEF\xBB\xBF{}", "Unexpected character '\xEF\xBB\xBF' at position 0"},
        {"\xC2\xA0" "1", "Unexpected character '\xC2\xA0' at position 0"},
        {"[1,]", "Unexpected character ']' at position 3"},
        {"{\"a\":1,}", "Expected string key at position 7"},
        {"{\"a\" 1}", "Expected ':' at position 5"},
        {"{\"a\"", "Expected ':' at position 4"},
        {"[1 2]", "Expected ',' or ']' at position 3"},
        {"{\"a\":1 \"b\":2}", "Expected ',' or '}' at position 7"},
        {"tru", "Expected literal 'true' at position 0"},
        {"trUe", "Expected literal 'true' at position 0"},
        {"[fals]", "Expected literal 'false' at position 1"},
        {"nul", "Expected literal 'null' at position 0"},
        {"truex", "Unexpected trailing content at position 4"},
        {"[", "Unexpected end of input"},
        {"[1", "Unexpected end of input"},
        {"[1,", "Unexpected end of input"},
        {"{", "Unexpected end of input"},
        {"{\"a\":", "Unexpected end of input"},
        {"{\"a\":1", "Unexpected end of input"},
        {"{\"a\":1,", "Unexpected end of input"},
        {"\"abc", "Unterminated string"},
        {"\"ab\\", "Unterminated escape sequence"},
        {"\"\\q\"", "Invalid escape character '\\q'"},
        {"\"\\u00e", "Truncated unicode escape"},
        {"\"\\u00e\"", "Invalid unicode escape at position 3"},
        {"-", "Invalid number literal '-'"},
        {"1e+", "Invalid number literal '1e+'"},
        {"-x", "Invalid number literal '-'"},
        {"\xD9\xA1", "Invalid number literal '\xD9\xA1'"},
        {".5", "Unexpected character '.' at position 0"},
        {"+1", "Unexpected character '+' at position 0"},
        {"0x10", "Unexpected trailing content at position 1"},
        {"[0x10]", "Expected ',' or ']' at position 2"},
        {"[\"\xF0\x9F\x98\x80\" x]", "Expected ',' or ']' at position 6"},
        {"{} {}", "Unexpected trailing content at position 3", true},
        {"[]", "Expected a JSON object at the top level", true},
        {"[1] x", "Unexpected trailing content at position 4", true},
        {"\"s\"", "Expected a JSON object at the top level", true},
    };
    for (const auto& c : cases) {
        const auto units = units_of(c.input);
        // Both readers are wrapped in one std::function type so the same failure_of call serves
        // every case.
        const auto reader = c.object_only ? std::function<JsonValue(std::u16string_view)>(parse_json_object)
                                          : std::function<JsonValue(std::u16string_view)>(parse_json);
        const Failure failure = failure_of(reader, units);
        EXPECT_EQ(failure.message, c.message) << "input: " << c.input;
        // Only the invalid-unicode-escape failure carries a detail; every other failure must leave
        // it empty.
        if (c.message.rfind("Invalid unicode escape", 0) != 0) {
            EXPECT_EQ(failure.detail, "") << c.input;
        }
    }
}

TEST(JsonReader, InvalidUnicodeEscapeCarriesJavaDetail) {
    const Failure failure = failure_of(parse_json, units_of("\"\\u12G4\""));
    EXPECT_EQ(failure.message, "Invalid unicode escape at position 3");
    EXPECT_EQ(failure.detail, "For input string: \"12G4\" under radix 16");
    const Failure short_one = failure_of(parse_json, units_of("\"\\u00e\""));
    // When fewer than four hex units precede the closing quote, the quote is one of the four units
    // taken, so it appears inside the detail.
    EXPECT_EQ(short_one.detail, "For input string: \"00e\"\" under radix 16");
}

TEST(JsonReader, JavaWhitespaceBetweenTokens) {
    // Every non-ASCII sequence and control byte here sits between tokens and is skipped as
    // whitespace, so the array still has exactly two elements.
    const JsonValue value = read("\xE3\x80\x80[\xE2\x80\xA8" "1\x0B,\x1F" "2\xE2\x80\x8A]\xE3\x80\x80");
    ASSERT_EQ(value.kind(), JsonKind::array);
    ASSERT_EQ(value.elements().size(), 2u);
    EXPECT_EQ(value.elements()[1].number(), 2.0);
}

TEST(JsonReader, StringsAndEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"\\uD83D\\uDE00\"", "\xF0\x9F\x98\x80"},
        {"\"\\uDC00\"", "\xED\xB0\x80"},
        {"\"\\u+041\"", "A"},
        {"\"\\u-001\"", "\xEF\xBF\xBF"},
        {"\"\\u-000\"", std::string(1, '\0')},
        {"\"\\u0041\\uff26\\uFF26\\u\xD9\xA1\xD9\xA1\xD9\xA1\xD9\xA1\"", "A\xEF\xBC\xA6\xEF\xBC\xA6\xE1\x84\x91"},
        {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\/\b\f\n\r\t"},
        {"\"a\tb\"", "a\tb"},
        {std::string("\"a\0b\"", 5), std::string("a\0b", 3)},
        {"\"\"", ""},
    };
    for (const auto& [input, expected] : cases) {
        const JsonValue value = read(input);
        ASSERT_EQ(value.kind(), JsonKind::string) << input;
        EXPECT_EQ(value.text(), expected) << input;
    }
}

// The string scanner steps over blocks of units; an escape or the closing
// quote must be found at every offset within a block.
TEST(JsonReader, EscapesAndQuotesAtEveryOffset) {
    // With up to 9 units before and 5 after, the escape and the quotes land at every offset inside
    // a scanned block.
    for (std::size_t before = 0; before < 10; ++before) {
        for (std::size_t after = 0; after < 6; ++after) {
            const std::string a(before, 'a');
            const std::string b(after, 'b');
            EXPECT_EQ(read("\"" + a + "\\n" + b + "\"").text(), a + "\n" + b);
            EXPECT_EQ(read("\"" + a + "\\\"" + b + "\"").text(), a + "\"" + b);
            EXPECT_EQ(read("[\"" + a + "\",\"" + b + "\"]").elements()[1].text(), b);
        }
    }
}

TEST(JsonReader, RawHighSurrogateThenEscapedLowJoinUp) {
    // A lone surrogate cannot be written in UTF-8, so the raw high surrogate is pushed as a unit;
    // it must join the escaped low surrogate into one four-byte code point.
    std::u16string units = u"\"";
    units.push_back(0xD83D);
    units += u"\\uDE00\"";
    EXPECT_EQ(parse_json(units).text(), "\xF0\x9F\x98\x80");
}

TEST(JsonReader, NumbersAreCheckedByTheJavaNumberRules) {
    // Leading zeros and a missing integer or fraction part are accepted. An exponent beyond double
    // range gives infinity, and "-0" keeps its sign bit.
    EXPECT_EQ(read("01").number(), 1.0);
    EXPECT_EQ(read("-.5").number(), -0.5);
    EXPECT_EQ(read("1.").number(), 1.0);
    EXPECT_EQ(read("1.e5").number(), 1e5);
    EXPECT_EQ(read("1e400").number(), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(read("-0").number()));
    EXPECT_EQ(read(" 12.5e-1 ").number(), 1.25);
}

TEST(JsonReader, LiteralsArraysObjects) {
    const JsonValue value = read("{\"t\":true,\"f\":false,\"n\":null,\"a\":[[],{}],\"s\":\"x\"}");
    ASSERT_EQ(value.kind(), JsonKind::object);
    ASSERT_EQ(value.members().size(), 5u);
    EXPECT_EQ(value.members()[0].value.kind(), JsonKind::boolean);
    EXPECT_TRUE(value.members()[0].value.boolean());
    EXPECT_FALSE(value.members()[1].value.boolean());
    EXPECT_EQ(value.members()[2].value.kind(), JsonKind::null);
    EXPECT_EQ(value.members()[3].value.elements()[1].kind(), JsonKind::object);
    EXPECT_EQ(value.members()[4].value.text(), "x");
    EXPECT_EQ(parse_json(u"[]").kind(), JsonKind::array);
}

TEST(JsonReader, RepeatedKeysKeepFirstPlaceAndLastValue) {
    // The repeated "a" keeps its first slot and takes the last value, so there are two members,
    // with "a" first and equal to 3.
    const JsonValue value = read("{\"a\":1,\"b\":2,\"a\":3}");
    ASSERT_EQ(value.members().size(), 2u);
    EXPECT_EQ(value.members()[0].key, "a");
    EXPECT_EQ(value.members()[0].value.number(), 3.0);
    EXPECT_EQ(value.members()[1].key, "b");

    // Past the size where the reader switches to its index.
    std::string text = "{";
    // The 100 distinct keys are followed by repeats of the first, middle and last key, each of
    // which must update its original slot.
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k5\":\"again\",\"k99\":null,\"k0\":0.5}";
    const JsonValue big = read(text);
    ASSERT_EQ(big.members().size(), 100u);
    EXPECT_EQ(big.members()[5].value.text(), "again");
    EXPECT_EQ(big.members()[99].value.kind(), JsonKind::null);
    EXPECT_EQ(big.members()[0].value.number(), 0.5);
}

std::string nested_arrays(int depth, const std::string& innermost) {
    return std::string(static_cast<std::size_t>(depth), '[') + innermost + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, NestingLimit) {
    // 1025 nested arrays read. The 1026th '[' sits at offset 1025 and is refused.
    EXPECT_NO_THROW(read(nested_arrays(1025, "")));
    EXPECT_EQ(failure_of(parse_json, units_of(nested_arrays(1026, ""))).message,
              "Nesting is too deep at position 1025");
    // A scalar inside the arrays counts as one more level: 1024 arrays around "1" read, but 1025
    // arrays around it fail on the '1' at offset 1025.
    EXPECT_NO_THROW(read(nested_arrays(1024, "1")));
    EXPECT_EQ(failure_of(parse_json, units_of(nested_arrays(1025, "1"))).message,
              "Nesting is too deep at position 1025");
    std::string objects;
    for (int i = 0; i < 1026; ++i) objects += "{\"k\":";
    // Each "{\"k\":" is 5 units, so the 1026th '{' starts at 1025 × 5 = 5125.
    EXPECT_EQ(failure_of(parse_json, units_of(objects)).message, "Nesting is too deep at position 5125");
}

// The deepest legal document must read on a worker thread with a modest stack
// (sanitizer builds use far bigger frames, so they get more).
TEST(JsonReader, DeepestDocumentFitsASmallStack) {
    const std::u16string deepest = units_of(nested_arrays(1025, ""));
    // The lambda runs on the small-stack thread, and the expectation holds only if parsing the
    // deepest legal document there yields an array.
    EXPECT_TRUE(test::holds_on_small_stack([&] { return parse_json(deepest).kind() == JsonKind::array; }));
}

}  // namespace
}  // namespace tarven
