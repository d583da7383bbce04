/*
 * Checks the reader that turns UTF-16 text into Value trees against the core's JSON value reader:
 * each listed failure must give the same sentence from both, and each accepted text must be
 * accepted by both. Further tests pin down what the reader keeps: member order, folding of
 * repeated keys, each number's original text beside its double, string decoding to UTF-8 with lone
 * surrogates kept, the object-only entry point and the Cursor's messages.
 */
#include "editjson/reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "json/json_reader.hpp"
#include "utf16.hpp"

namespace tarven::editjson {
namespace {

using testing::u16;

// Returns the SyntaxError sentence, or "(accepted)" when parse returns normally; other exception
// types are not caught.
std::string failure_of(std::u16string_view text) {
    try {
        parse(text);
    } catch (const SyntaxError& failure) {
        return failure.what();
    }
    return "(accepted)";
}

// The core's JSON value reader is an independent reader of the same grammar
// with the same sentences: it is the oracle for every case below.
std::string value_reader_failure_of(std::u16string_view text) {
    try {
        parse_json(text);
    } catch (const JsonParseError& failure) {
        return failure.what();
    }
    return "(accepted)";
}

// nested_arrays(2, u"1") gives [[1]]. In the depth cases 1025 brackets are allowed but anything
// one level deeper is refused at the offset where it starts: 1026 brackets fail at 1025, the last
// '[', and an object inside 1024 brackets fails at 1029, just after its colon and before the space
// is skipped.
std::u16string nested_arrays(std::size_t levels, std::u16string_view innermost) {
    return std::u16string(levels, u'[') + std::u16string(innermost) + std::u16string(levels, u']');
}

struct FailureCase {
    std::u16string text;
    std::string message;
};

std::vector<FailureCase> failure_cases() {
    return {
        {u"", "Unexpected end of input"},
        {u"   ", "Unexpected end of input"},
        {u"{", "Unexpected end of input"},
        {u"[", "Unexpected end of input"},
        {u"[1", "Unexpected end of input"},
        {u"{\"a\":1", "Unexpected end of input"},
        {u"{\"a\":", "Unexpected end of input"},
        {u"tru", "Expected literal 'true' at position 0"},
        {u"trUe", "Expected literal 'true' at position 0"},
        {u"nul", "Expected literal 'null' at position 0"},
        {u"[fals]", "Expected literal 'false' at position 1"},
        {u"truex", "Unexpected trailing content at position 4"},
        {u"[1] x", "Unexpected trailing content at position 4"},
        {u"[1,]", "Unexpected character ']' at position 3"},
        {u"[1 2]", "Expected ',' or ']' at position 3"},
        {u"{\"a\" 1}", "Expected ':' at position 5"},
        {u"{\"a\"", "Expected ':' at position 4"},
        {u"{\"a\":1,}", "Expected string key at position 7"},
        {u"{1:2}", "Expected string key at position 1"},
        {u"{\"a\":1 \"b\":2}", "Expected ',' or '}' at position 7"},
        {u".5", "Unexpected character '.' at position 0"},
        {u"+1", "Unexpected character '+' at position 0"},
        {u"-", "Invalid number literal '-'"},
        {u"1e", "Invalid number literal '1e'"},
        {u"1e+", "Invalid number literal '1e+'"},
        {u"\u0661\u0662", "Invalid number literal '\u0661\u0662'"},
        {u"0x10", "Unexpected trailing content at position 1"},
        {u"\"a\\u12\"", "Truncated unicode escape"},
        {u"\"\\u00e", "Truncated unicode escape"},
        {u"\"\\u00e\"", "Invalid unicode escape at position 3"},
        {u"\"\\u12G4\"", "Invalid unicode escape at position 3"},
        {u"\"\\x\"", "Invalid escape character '\\x'"},
        {u"\"abc", "Unterminated string"},
        {u"\"\\", "Unterminated escape sequence"},
        {u"\uFEFF{}", "Unexpected character '\xEF\xBB\xBF' at position 0"},
        {u"\u00A0[]", "Unexpected character '\xC2\xA0' at position 0"},
        {u"[\"\\", "Unterminated escape sequence"},
        {nested_arrays(1026, u""), "Nesting is too deep at position 1025"},
        {nested_arrays(1025, u"1"), "Nesting is too deep at position 1025"},
        {u"[" + nested_arrays(1025, u"") + u"]", "Nesting is too deep at position 1025"},
        {nested_arrays(1024, u"{\"a\": 1}"), "Nesting is too deep at position 1029"},
    };
}

// The fixed sentence and the value reader's sentence are both compared, so a changed message in
// either reader shows up; the label keeps at most 40 units so the deep-nesting cases stay
// readable.
TEST(EditJsonReader, RefusesWithTheSentencesOfTheValueReader) {
    for (const FailureCase& c : failure_cases()) {
        const std::string label = java::utf16_to_utf8(c.text.substr(0, 40));
        EXPECT_EQ(failure_of(c.text), c.message) << label;
        EXPECT_EQ(failure_of(c.text), value_reader_failure_of(c.text)) << label;
    }
}

TEST(EditJsonReader, AcceptsWhatTheValueReaderAccepts) {
    const std::u16string accepted[] = {
        u"  {\"b\":1,\"a\":2}  ",
        u"\u3000[1,\u2028 2]\u205F",
        u"\"raw\ttab and \u0001\"",
        u"[\"\\u+041\", \"\\u-001\", \"\\uD83D\\uDE00\", \"\\ud800\"]",
        u"[007, -0, 5., 5.e3, 1E+05, -.5, 1e400]",
        nested_arrays(1025, u""),
        nested_arrays(1024, u"1"),
    };
    for (const std::u16string& text : accepted) {
        EXPECT_EQ(failure_of(text), "(accepted)") << java::utf16_to_utf8(text.substr(0, 40));
        EXPECT_EQ(value_reader_failure_of(text), "(accepted)");
    }
}

// A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 reads as a=3
// then b=2.
TEST(EditJsonReader, KeepsMemberOrderAndFoldsRepeatedKeysInTheirFirstPlace) {
    const Value object = parse(u"  {\"b\":1,\"a\":2}  ");
    ASSERT_EQ(object.kind, Kind::object);
    ASSERT_EQ(object.members.size(), 2u);
    EXPECT_EQ(object.members[0].key, "b");
    EXPECT_EQ(object.members[1].key, "a");

    const Value repeated = parse(u"{\"a\":1,\"b\":2,\"a\":3}");
    ASSERT_EQ(repeated.members.size(), 2u);
    EXPECT_EQ(repeated.members[0].key, "a");
    EXPECT_EQ(repeated.members[0].value.text, "3");
    EXPECT_EQ(repeated.members[1].key, "b");
}

// 1e400 and -1e400 overflow to infinities of their sign while their text is kept; the signbit
// check separates -0 from 0, which compare equal.
TEST(EditJsonReader, KeepsEveryNumberTextBesideItsValue) {
    const Value array = parse(u"[1.50, 1E2, 007, -0, 5., 5.e3, 1E+05, -.5, 1e400, -1e400]");
    const struct {
        const char* text;
        double value;
    } expected[] = {{"1.50", 1.5}, {"1E2", 100.0}, {"007", 7.0},    {"-0", -0.0},
                    {"5.", 5.0},   {"5.e3", 5000.0}, {"1E+05", 1e5}, {"-.5", -0.5},
                    {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}};
    ASSERT_EQ(array.elements.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Value& number = array.elements[i];
        EXPECT_EQ(number.kind, Kind::number);
        EXPECT_EQ(number.text, expected[i].text);
        EXPECT_EQ(number.number, expected[i].value) << expected[i].text;
        EXPECT_EQ(std::signbit(number.number), std::signbit(expected[i].value)) << expected[i].text;
    }
}

TEST(EditJsonReader, DecodesStringsToUtf8KeepingLoneSurrogates) {
    const struct {
        std::u16string literal;
        std::string text;
    } cases[] = {
        {u"\"a\\u0041\"", "aA"},
        {u"\"\\u+041\"", "A"},
        {u"\"\\u-001\"", "\xEF\xBF\xBF"},
        {u"\"\\u-000\"", std::string(1, '\0')},
        {u"\"\\uFF10\\u\uFF26\uFF46\uFF10\uFF10\"", "\xEF\xBC\x90\xEF\xBC\x80"},
        {u"\"\\u\u0660\u0660\u0664\u0661\"", "A"},
        {u"\"\\uD83D\\uDE00\"", "\xF0\x9F\x98\x80"},
        {u"\"\\ud800\"", "\xED\xA0\x80"},
        {u"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\/\b\f\n\r\t"},
        {u"\"raw\u0001\u00e9\"", "raw\x01\xC3\xA9"},
    };
    for (const auto& c : cases) {
        const Value node = parse(c.literal);
        EXPECT_EQ(node.kind, Kind::string);
        EXPECT_EQ(node.text, c.text) << java::utf16_to_utf8(c.literal);
    }
}

TEST(EditJsonReader, ReadsLiteralsAndScalarsAtTheTop) {
    EXPECT_EQ(parse(u"true").kind, Kind::boolean);
    EXPECT_TRUE(parse(u" true ").boolean);
    EXPECT_FALSE(parse(u"false").boolean);
    EXPECT_EQ(parse(u"null").kind, Kind::null);
    EXPECT_EQ(parse(u"[]").kind, Kind::array);
    EXPECT_EQ(parse(u"{}").kind, Kind::object);
}

// The whole text is read before the top-level kind is checked, so '[1] x' gets the
// trailing-content sentence and not the object one.
TEST(EditJsonReader, ObjectTextMustHoldAnObject) {
    EXPECT_EQ(parse_object_text(u"{\"a\":[]}").members.size(), 1u);
    const auto failure = [](std::u16string_view text) {
        try {
            parse_object_text(text);
        } catch (const SyntaxError& error) {
            return std::string(error.what());
        }
        return std::string("(accepted)");
    };
    EXPECT_EQ(failure(u"[1]"), "Expected a JSON object at the top level");
    EXPECT_EQ(failure(u"[1] x"), "Unexpected trailing content at position 4");
}

// The wrong unit is named in UTF-8 with the cursor's position; expect at the end of the text, and
// expect_literal there, throw as well.
TEST(EditJsonReader, CursorExpectNamesTheUnitAndPosition) {
    Cursor cursor{u"ab"};
    cursor.expect(u'a');
    EXPECT_EQ(cursor.pos, 1u);
    try {
        cursor.expect(u'\u00e9');
        FAIL() << "expect accepted the wrong unit";
    } catch (const SyntaxError& failure) {
        EXPECT_STREQ(failure.what(), "Expected '\xC3\xA9' at position 1");
    }
    cursor.pos = 2;
    EXPECT_THROW(cursor.expect(u'b'), SyntaxError);
    EXPECT_THROW(cursor.expect_literal("b"), SyntaxError);
}

}  // namespace
}  // namespace tarven::editjson
