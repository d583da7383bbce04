// A \u escape is read the way Java's Integer.parseInt(text, 16) reads its four
// units, and its failure detail is that method's exception text.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "json/json_reader.hpp"
#include "tests/text/oracle_run.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

TEST(JsonUnicodeEscape, AgreesWithJdk17ParseInt) {
    const auto java = test::find_jdk17_java();
    // Without a JDK 17 the test is skipped rather than failed.
    if (!java) GTEST_SKIP() << "no JDK 17 found; install default-jdk-headless for this check";
    // The alphabet mixes ASCII hex digits, signs, space, non-hex letters, the quote, and non-ASCII
    // digits and letters, so random escapes reach both the accepted and the refused cases.
    static constexpr char16_t kUnits[] = {u'0', u'7', u'9', u'a', u'f', u'A', u'F', u'g', u'G', u'+', u'-',
                                          u' ', u'x', u'"', 0x0663, 0x0BEF, 0xFF10, 0xFF21, 0xFF26, 0xFF27,
                                          0xFF41, 0xFF46, 0xFF47, 0x00B2, 0x00E9};
    // A fixed seed makes the 4000 random escapes the same on every run.
    std::mt19937_64 random(8);
    std::vector<std::u16string> escapes = {u"12G4", u"+041", u"-001", u"-000", u"00e\"", u"++12", u"+-12", u"FFFF"};
    for (int i = 0; i < 4000; ++i) {
        std::u16string four;
        for (int k = 0; k < 4; ++k) four.push_back(kUnits[random() % std::size(kUnits)]);
        escapes.push_back(four);
    }
    std::ostringstream lines;
    for (const auto& four : escapes) lines << java::utf16_to_utf8(four) << '\n';
    const test::ScratchFile file(lines.str());
    // The oracle gets one escape per line and answers one line each, in the same order: either the
    // parsed integer, or "! " followed by the exception text.
    const auto output = test::run_and_capture("LC_ALL=C.UTF-8 " + *java + " -Dfile.encoding=UTF-8 -Dstdout.encoding=UTF-8 " +
                                              test::oracle_path("JavaText.java") + " hex " + file.path().string());
    ASSERT_TRUE(output.has_value()) << "the Java oracle failed to run";
    std::istringstream answers(*output);
    for (const auto& four : escapes) {
        std::string expected;
        ASSERT_TRUE(std::getline(answers, expected));
        const std::u16string literal = u"\"\\u" + four + u"\"";
        try {
            const JsonValue value = parse_json(literal);
            ASSERT_NE(expected.rfind("! ", 0), 0u) << "Java refused " << java::utf16_to_utf8(four);
            // Java's value can be negative: "-001" gives -1, and masking keeps its low 16 bits,
            // 0xFFFF.
            const auto unit = static_cast<char16_t>(std::stol(expected) & 0xFFFF);
            EXPECT_EQ(value.text(), java::utf16_to_utf8(std::u16string(1, unit))) << java::utf16_to_utf8(four);
        } catch (const JsonParseError& error) {
            ASSERT_EQ(expected.rfind("! ", 0), 0u) << "Java accepted " << java::utf16_to_utf8(four);
            // Offset 3 is the first unit after the quote, the backslash and 'u'.
            EXPECT_STREQ(error.what(), "Invalid unicode escape at position 3");
            EXPECT_EQ(error.detail, expected.substr(2));
        }
    }
}

}  // namespace
}  // namespace tarven
