/*
 * Tests lookup and formatting of messages in a MessageSet, which holds a language, that language's
 * messages and the English ones. lookup_message tries the language's map, then the English map,
 * then shows the key between guillemets. format_message looks a message up the same way and fills
 * its numbered placeholders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/messages.hpp"

namespace tarven::i18n {
namespace {

MessageSet german_with_english_fallback() {
    // Fields in order: the language row, its messages, the English fallback; "only.en" exists in
    // English only.
    return MessageSet{*find_language("de"),
                      {{"greet", "Hallo {0}"}, {"both", "de"}},
                      {{"greet", "Hello {0}"}, {"both", "en"}, {"only.en", "English only"}}};
}

TEST(Messages, LookupTakesTheLanguageThenEnglishThenShowsTheKey) {
    const MessageSet set = german_with_english_fallback();
    EXPECT_EQ(lookup_message(set, "both"), "de");
    EXPECT_EQ(lookup_message(set, "only.en"), "English only");
    EXPECT_EQ(lookup_message(set, "x.y"), "\xE2\x80\xB9x.y\xE2\x80\xBA");
    EXPECT_EQ(lookup_message(set, ""), "\xE2\x80\xB9\xE2\x80\xBA");
    EXPECT_TRUE(has_message(set, "only.en"));
    EXPECT_TRUE(has_message(set, "both"));
    EXPECT_FALSE(has_message(set, "x.y"));
    // has_message is true when either map holds the key, and keys compare case-sensitively.
    EXPECT_FALSE(has_message(set, "Both"));
}

// Only {digits} with no leading zero, blank or sign counts as a placeholder; an index past the
// arguments, or too large to hold, is left as written. Text an argument brings in is not scanned
// again, and "{{0}}" gives "{x}" because doubled braces are no escape.
TEST(Messages, FormatFillsPlaceholdersByPositionInOnePass) {
    const struct {
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"Hello {0}, {1}", {"A", "B"}, "Hello A, B"},
        {"{0}{0}", {"x"}, "xx"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{1}", {"x"}, "{1}"},
        {"{0}", {}, "{0}"},
        {"{name} { 0} {00} {0 } {-0} {0", {"x"}, "{name} { 0} {00} {0 } {-0} {0"},
        {"{{0}}", {"x"}, "{x}"},
        {"{10}/{1}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten/1"},
        {"{99999999999999999999}", {"x"}, "{99999999999999999999}"},
        // What an argument brings in is never read again.
        {"{0}", {"{1}", "y"}, "{1}"},
        {"{0}{1}", {"{", "0}"}, "{0}"},
        {"{0}", {"\xC3\xA9"}, "\xC3\xA9"},
        {"", {"x"}, ""},
    };
    for (const auto& c : cases) {
        const MessageSet set{*find_language("en"), {{"k", c.text}}, {}};
        EXPECT_EQ(format_message(set, "k", c.arguments), c.expected) << c.text;
    }
}

TEST(Messages, FormatFillsAMissingKeyShownBetweenGuillemets) {
    const MessageSet set = german_with_english_fallback();
    const std::vector<std::string> arguments = {"Welt"};
    EXPECT_EQ(format_message(set, "greet", arguments), "Hallo Welt");
    // A missing key is itself formatted, then shown between the marks.
    EXPECT_EQ(format_message(set, "gone.{0}", arguments), "\xE2\x80\xB9gone.Welt\xE2\x80\xBA");
}

}  // namespace
}  // namespace tarven::i18n
