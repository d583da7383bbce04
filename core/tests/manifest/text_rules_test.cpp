/*
 * Covers the byte-level text helpers that the manifest rules use to test values and to build their
 * sentences.
 */
#include "manifest/text_rules.hpp"

#include <gtest/gtest.h>

namespace tarven {
namespace {

// Only the final byte is looked at, so trailing spaces or a closing quote after a full stop still
// get one, and empty text becomes a lone full stop.
TEST(EndSentence, AddsAFullStopUnlessTheLastByteEndsASentence) {
    const struct {
        std::string_view text;
        std::string_view ended;
    } cases[] = {
        {"done", "done."},   {"done.", "done."},  {"done!", "done!"},  {"done?", "done?"},
        {"", "."},           {"a. ", "a. ."},     {"a.\"", "a.\"."},
        // Only the last byte counts: an ideographic full stop (E3 80 82) still gets one.
        {"\xE3\x80\x82", "\xE3\x80\x82."},
    };
    for (const auto& c : cases) EXPECT_EQ(end_sentence(c.text), c.ended) << c.text;
}

// A trailing dot gives an empty key; text without a dot is returned whole.
TEST(FieldKey, IsTheTextAfterTheLastDot) {
    EXPECT_EQ(field_key("a.b.c"), "c");
    EXPECT_EQ(field_key("pack"), "pack");
    EXPECT_EQ(field_key("a.b."), "");
    EXPECT_EQ(field_key("plumet.jars.x.y.jar.path"), "path");
}

// A leading dot or several single dots are allowed. The name is not plain if it is empty, holds a
// run of two dots, holds either slash, has a C: prefix or ends in a slash.
TEST(PlainFileName, RefusesSeparatorsDrivesAndDoubleDots) {
    const struct {
        std::string_view name;
        bool plain;
    } cases[] = {
        {"mod.jar", true},      {".hidden.jar", true}, {"a.b.c.jar", true}, {"", false},
        {"..", false},          {"a..b.jar", false},   {"dir/a.jar", false}, {"dir\\a.jar", false},
        {"C:a.jar", false},     {"mod.jar/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_plain_file_name(c.name), c.plain) << c.name;
}

// No trimming is done; an empty suffix always matches, and a suffix longer than the text never
// does.
TEST(EndsWithIgnoreCase, FoldsAsciiLettersOnBothSides) {
    EXPECT_TRUE(ends_with_ignore_case("x.jar", ".JAR"));
    EXPECT_TRUE(ends_with_ignore_case("Mod-1.2.JAR", ".jar"));
    EXPECT_TRUE(ends_with_ignore_case("x.Zip", ".zip"));
    EXPECT_TRUE(ends_with_ignore_case("anything", ""));
    EXPECT_FALSE(ends_with_ignore_case("jar", ".jar"));
    EXPECT_FALSE(ends_with_ignore_case("x.jar ", ".jar"));
}

// Length is counted in bytes and must match exactly; a space counts as a non-hex byte.
TEST(HexOfLength, CountsBytesAndAcceptsBothCases) {
    const std::string lower(64, 'a');
    EXPECT_TRUE(is_hex_of_length(lower, 64));
    EXPECT_TRUE(is_hex_of_length(std::string(32, 'F') + std::string(32, '9'), 64));
    EXPECT_FALSE(is_hex_of_length(lower, 128));
    EXPECT_FALSE(is_hex_of_length(std::string(63, 'a') + "g", 64));
    EXPECT_FALSE(is_hex_of_length(" " + std::string(63, 'a'), 64));
}

// Only the first slash is cut; with no slash the text is returned whole.
TEST(AfterFirstSlash, GivesTheFileNameOfAModsPath) {
    EXPECT_EQ(after_first_slash("mods/a.jar"), "a.jar");
    EXPECT_EQ(after_first_slash("a/b/c"), "b/c");
    EXPECT_EQ(after_first_slash("plain.jar"), "plain.jar");
}

// Surrounding tabs and spaces are trimmed, but the leading two-byte sequence is not. The date must
// also exist in the calendar, so 29 February passes in 2028 and fails in 2026.
TEST(ParseDateText, TrimsControlBytesAndSpacesOnly) {
    ASSERT_TRUE(parse_date_text(" 2028-02-29\t").has_value());
    EXPECT_EQ(parse_date_text("2028-02-29")->day, 29);
    EXPECT_FALSE(parse_date_text(" 2026-02-29 ").has_value());
    EXPECT_FALSE(parse_date_text("\xC2\xA0" "2026-01-01").has_value());
}

TEST(QuoteJoinPrefix, BuildTheSentencePieces) {
    EXPECT_EQ(quote_text(" x "), "' x '");
    EXPECT_EQ(join_text("a", "b"), "ab");
    EXPECT_EQ(prefix_text("a", "b"), "ab");
}

}  // namespace
}  // namespace tarven
