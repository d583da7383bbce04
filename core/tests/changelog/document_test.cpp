/*
 * Tests the shared JSON reading layer: parse_json_text, which turns bytes into a JsonValue or
 * throws a ChangelogError whose sentence names the caller's noun, and json_to_display_text and
 * string_member, which render values as display strings.
 */
#include "changelog/document.hpp"

#include <gtest/gtest.h>

#include <string>

#include "changelog/changelog_error.hpp"
#include "changelog/display_text.hpp"

namespace tarven::changelog {
namespace {

// The noun is placed into the sentence "The changelog <noun> is not valid JSON (<reason>).".
std::string refusal_of(const std::string& bytes, const char* noun) {
    try {
        parse_json_text(bytes, noun);
    } catch (const ChangelogError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(ParseJsonText, WordsTheReadersReason) {
    EXPECT_EQ(refusal_of("[]", "feed"), "The changelog feed is not valid JSON (Expected a JSON object at the top level).");
    // Trailing content after the object is refused; only the sentence's start is checked, so the
    // reason text is left open.
    EXPECT_EQ(refusal_of(R"({"a":1} x)", "brand list").rfind("The changelog brand list is not valid JSON (", 0), 0u);
    // A bad \u escape gives Java's number text as its reason.
    EXPECT_EQ(refusal_of(R"({"a":"\u12G4"})", "feed"),
              R"(The changelog feed is not valid JSON (For input string: "12G4" under radix 16).)");
}

TEST(ParseJsonText, ByteOrderMarkIsNotWhitespace) {
    EXPECT_EQ(refusal_of("\xEF\xBB\xBF{}", "feed").rfind("The changelog feed is not valid JSON (", 0), 0u);
    EXPECT_EQ(refusal_of("\t{}\u3000", "feed"), "(accepted)");
}

TEST(ParseJsonText, IllFormedUtf8IsReadLeniently) {
    // A lone continuation byte and a three-byte surrogate form inside strings.
    const JsonValue value = parse_json_text("{\"a\":\"x\x80y\",\"b\":\"\xED\xA0\x80\"}", "feed");
    ASSERT_EQ(value.kind(), JsonKind::object);
    EXPECT_EQ(value.members().size(), 2u);
    EXPECT_EQ(value.members()[1].value.text(), "\xED\xA0\x80");
}

TEST(JsonToDisplayText, PrintsValuesTheJavaWay) {
    const auto shown = [](const char* json) { return json_to_display_text(parse_json_text(json, "feed").members()[0].value); };
    EXPECT_EQ(json_to_display_text(nullptr), "null");
    // Arrays print as [a, b] and objects as {k=v}, both joined by ", "; strings print unquoted and
    // unescaped, every number with a decimal point or in E form, and negative zero keeps its sign.
    EXPECT_EQ(shown(R"({"v":[1,"a",null]})"), "[1.0, a, null]");
    EXPECT_EQ(shown(R"({"v":{"k":true,"n":{"m":false}}})"), "{k=true, n={m=false}}");
    EXPECT_EQ(shown(R"({"v":[[]]})"), "[[]]");
    EXPECT_EQ(shown(R"({"v":{}})"), "{}");
    EXPECT_EQ(shown(R"({"v":2.5})"), "2.5");
    EXPECT_EQ(shown(R"({"v":1e7})"), "1.0E7");
    EXPECT_EQ(shown(R"({"v":-0.0})"), "-0.0");
    EXPECT_EQ(shown(R"({"v":" a\"b "})"), " a\"b ");
}

TEST(StringMember, NullAndMissingMembersGiveEmptyText) {
    const JsonValue object = parse_json_text(R"({"a":null,"b":false,"c":3})", "feed");
    // string_member gives "" for a null or missing member and for any non-object, and the display
    // text for any other value.
    EXPECT_EQ(string_member(object, "a"), "");
    EXPECT_EQ(string_member(object, "z"), "");
    EXPECT_EQ(string_member(object, "b"), "false");
    EXPECT_EQ(string_member(object, "c"), "3.0");
    EXPECT_EQ(string_member(object.members()[2].value, "c"), "") << "a number has no members";
}

}  // namespace
}  // namespace tarven::changelog
