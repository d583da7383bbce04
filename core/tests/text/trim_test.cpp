/*
 * Checks the byte-level trim, strip, is_blank and ASCII case helpers on hand-picked UTF-8 texts.
 * It then sends 3000 random UTF-16 texts to the JavaText.java reference program under a JDK 17 and
 * compares the program's answers with ours. Texts go out as hexadecimal UTF-16 lines in a scratch
 * file, and the answers come back in the same order, three tokens per text, so the two lists must
 * stay aligned.
 */
#include "text/trim.hpp"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "tests/text/oracle_run.hpp"
#include "text/utf.hpp"

namespace tarven::java {
namespace {

const std::string kIdeographicSpace = "\xE3\x80\x80";  // U+3000
const std::string kLineSeparator = "\xE2\x80\xA8";     // U+2028
const std::string kNoBreakSpace = "\xC2\xA0";          // U+00A0

TEST(JavaTrim, DropsControlBytesOnly) {
    EXPECT_EQ(trim("\t a b \n"), "a b");
    // The length is given so that the embedded NUL bytes are kept; a plain literal would end at
    // the first one.
    EXPECT_EQ(trim(std::string("\0x\0", 3)), "x");
    // trim leaves the two bytes of U+00A0 in place; only single control and space bytes are
    // dropped.
    EXPECT_EQ(trim(kNoBreakSpace + "x"), kNoBreakSpace + "x");
    EXPECT_EQ(trim(" \x01\x1F "), "");
    EXPECT_EQ(trim(""), "");
}

TEST(JavaStrip, DropsJavaWhitespaceCodePoints) {
    EXPECT_EQ(strip(kIdeographicSpace + "x" + kLineSeparator), "x");
    // strip keeps U+00A0 as well, while it removes U+3000 and U+2028 in the case above.
    EXPECT_EQ(strip(kNoBreakSpace + "x"), kNoBreakSpace + "x");
    EXPECT_EQ(strip(" \t\n"), "");
    // A four-byte code point between spaces survives whole; the spaces are removed without cutting
    // into its bytes.
    EXPECT_EQ(strip(" \xF0\x9F\x98\x80 "), "\xF0\x9F\x98\x80");
}

TEST(JavaBlank, EmptyOrWhitespaceOnly) {
    EXPECT_TRUE(is_blank(""));
    EXPECT_TRUE(is_blank("\t\n"));
    EXPECT_TRUE(is_blank(kIdeographicSpace));
    EXPECT_FALSE(is_blank(kNoBreakSpace));
    EXPECT_FALSE(is_blank("a"));
}

TEST(AsciiCase, FoldsAsciiLettersOnly) {
    EXPECT_EQ(ascii_lower("AbC-\xC3\x89Z"), "abc-\xC3\x89z");
    EXPECT_TRUE(equals_ignore_case("ABC", "abc"));
    EXPECT_FALSE(equals_ignore_case("\xC3\x89", "\xC3\xA9"));
    EXPECT_FALSE(equals_ignore_case("abc", "abcd"));
    EXPECT_FALSE(equals_ignore_case("[", "{"));  // '[' + 32 is '{': only letters fold
}

// An empty text is written as "." so that each input line and each answer token still holds
// something that operator>> can read.
std::string hex_units(std::u16string_view units) {
    return units.empty() ? "." : test::utf16_hex(units);
}

// Java trims and strips UTF-16 strings; on well-formed text our byte-level
// functions must give the same code points.
TEST(JavaTrimStripBlank, AgreeWithJdk17OnRandomTexts) {
    const auto java = test::find_jdk17_java();
    if (!java) GTEST_SKIP() << "no JDK 17 found; install default-jdk-headless for this check";
    // The alphabet mixes units that trim, strip, both or neither may drop, plus a plain letter and
    // an accented one.
    static constexpr char16_t kAlphabet[] = {0x0000, 0x0009, 0x000A, 0x000B, 0x001C, 0x001F, 0x0020, 0x0041,
                                            0x0085, 0x00A0, 0x1680, 0x180E, 0x2000, 0x2007, 0x200A, 0x200B,
                                            0x2028, 0x202F, 0x205F, 0x3000, 0xFEFF, 0x00E9};
    // A fixed seed keeps the 3000 texts the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(99);
    std::vector<std::u16string> texts;
    std::ostringstream lines;
    for (int i = 0; i < 3000; ++i) {
        std::u16string units;
        // Lengths run from 0 to 6 units, so empty texts are included.
        const std::size_t length = random() % 7;
        for (std::size_t k = 0; k < length; ++k) units.push_back(kAlphabet[random() % std::size(kAlphabet)]);
        // About one text in five ends with a whole surrogate pair, so the text stays well-formed
        // and the pair is never split.
        if (random() % 5 == 0) units += std::u16string{char16_t{0xD83D}, char16_t{0xDE00}};
        texts.push_back(units);
        lines << hex_units(units) << '\n';
    }
    const test::ScratchFile file(lines.str());
    const auto output = test::run_and_capture(*java + " " + test::oracle_path("JavaText.java") + " strings " +
                                              file.path().string());
    ASSERT_TRUE(output.has_value()) << "the Java oracle failed to run";
    std::istringstream answers(*output);
    for (const auto& units : texts) {
        std::string trimmed, stripped;
        int blank = 0;
        // Each answer is trimmed hex, stripped hex and 1 or 0 for blank; running out of answers
        // fails here instead of comparing against stale values.
        ASSERT_TRUE(answers >> trimmed >> stripped >> blank);
        // The functions under test work on UTF-8 bytes, so the text is converted to UTF-8 and the
        // results are converted back to UTF-16 hex to match the JDK's form.
        const std::string text = utf16_to_utf8(units);
        EXPECT_EQ(hex_units(utf8_to_utf16(trim(text))), trimmed) << hex_units(units);
        EXPECT_EQ(hex_units(utf8_to_utf16(strip(text))), stripped) << hex_units(units);
        EXPECT_EQ(is_blank(text), blank == 1) << hex_units(units);
    }
}

}  // namespace
}  // namespace tarven::java
