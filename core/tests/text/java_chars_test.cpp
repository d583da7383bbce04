/*
 * Checks the Java-style character classes: is_whitespace over code points, digit10 and digit16
 * over UTF-16 units, and the shape of the decimal-digit and whitespace tables. Fixed cases pin
 * range edges. Two tests compare every code point or unit with what a JDK oracle program prints,
 * and each skips when its JDK cannot be found.
 */
#include "text/java_chars.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "tests/text/oracle_run.hpp"

namespace tarven::java {
namespace {

TEST(JavaWhitespace, TableEdges) {
    // Each accepted point lies in a whitespace range. The refusals below include neighbours of
    // those ranges and other points the table leaves out, and 0x110000 lies past the last code
    // point U+10FFFF.
    for (char32_t yes : {0x0009u, 0x000Bu, 0x001Cu, 0x0020u, 0x1680u, 0x2000u, 0x2028u, 0x205Fu, 0x3000u}) {
        EXPECT_TRUE(is_whitespace(yes)) << std::hex << static_cast<unsigned>(yes);
    }
    for (char32_t no : {0x0008u, 0x000Eu, 0x0021u, 0x00A0u, 0x0085u, 0x180Eu, 0x2007u, 0x200Bu, 0x202Fu,
                        0xFEFFu, 0x10FFFFu, 0x110000u}) {
        EXPECT_FALSE(is_whitespace(no)) << std::hex << static_cast<unsigned>(no);
    }
}

TEST(JavaDigits, ValuesAndRefusals) {
    const std::pair<char16_t, int> digits[] = {{u'7', 7}, {0x0663, 3}, {0xFF19, 9}, {0x0BE6, 0}};
    for (const auto& [unit, value] : digits) {
        // Starting at -1 makes a call that reports success without storing a value show up as a
        // mismatch.
        std::int32_t got = -1;
        EXPECT_TRUE(digit10(unit, &got));
        EXPECT_EQ(got, value);
        EXPECT_TRUE(digit10(unit));
    }
    for (char16_t no : {char16_t{0x00B2}, char16_t{0x2155}, u'a', u'/', u':'}) EXPECT_FALSE(digit10(no));

    // digit16 returns the value or -1; letters just past f and F, in ASCII and beyond, must give
    // -1.
    const std::pair<char16_t, int> hex[] = {{u'f', 15}, {u'F', 15}, {0xFF26, 15}, {0xFF46, 15}, {0x0669, 9},
                                            {u'0', 0},  {u'a', 10}, {0xFF21, 10}, {u'g', -1},   {u'G', -1},
                                            {0xFF27, -1}, {0xFF47, -1}};
    for (const auto& [unit, value] : hex) EXPECT_EQ(digit16(unit), value) << std::hex << static_cast<unsigned>(unit);
}

TEST(JavaDigits, TableIsUnicode16Nd) {
    const auto rows = decimal_digit_ranges();
    ASSERT_EQ(rows.size(), 71u);
    std::size_t below_bmp_end = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(rows[i].first, rows[i].last);
        if (i > 0) {
            // A strict `<` after adding one requires a gap of at least one code point between
            // rows, so touching rows must already be merged into one.
            EXPECT_LT(rows[i - 1].last + 1, rows[i].first) << "rows are sorted, apart and merged";
        }
        // Whole sets of ten let a digit's value be (c - first) % 10, the rule the JDK 25 test
        // relies on.
        EXPECT_EQ((rows[i].last - rows[i].first + 1) % 10, 0u) << "every row is whole sets of ten";
        if (rows[i].last < 0x10000) ++below_bmp_end;
    }
    EXPECT_EQ(below_bmp_end, 37u);
    EXPECT_EQ(rows.front().first, 0x30u);
    EXPECT_EQ(rows.front().last, 0x39u);
    // With 37 rows below 0x10000, index 36 is the last BMP row.
    EXPECT_EQ(rows[36].first, 0xFF10u);
    EXPECT_EQ(rows.back().first, 0x1FBF0u);
    EXPECT_EQ(rows.back().last, 0x1FBF9u);
    // Each of these two rows spans several sets of ten, so it must appear as one merged row rather
    // than split.
    const std::set<std::pair<char32_t, char32_t>> merged = {{0x1D7CE, 0x1D7FF}, {0x116D0, 0x116E3}};
    std::size_t found = 0;
    for (const auto& row : rows) found += merged.count({row.first, row.last});
    EXPECT_EQ(found, 2u);
    EXPECT_EQ(whitespace_ranges().size(), 8u);
}

// Java 17 knows an older Unicode, but its whitespace and every BMP digit match.
TEST(JavaCharacterClasses, AgreeWithJdk17ForEveryCodePointAndUnit) {
    const auto java = test::find_jdk17_java();
    if (!java) GTEST_SKIP() << "no JDK 17 found; install default-jdk-headless for this check";
    const auto output = test::run_and_capture(*java + " " + test::oracle_path("JavaText.java") + " classes");
    ASSERT_TRUE(output.has_value()) << "the Java oracle failed to run";

    std::vector<std::pair<char32_t, char32_t>> whitespace_runs;
    std::map<char16_t, std::pair<int, int>> digits;
    std::istringstream lines(*output);
    std::string kind;
    while (lines >> kind) {
        // A `W` line gives a whitespace run as first and last; any other tag is read as a unit
        // followed by its base-10 and base-16 values.
        if (kind == "W") {
            unsigned long first = 0, last = 0;
            lines >> first >> last;
            whitespace_runs.emplace_back(first, last);
        } else {
            unsigned long unit = 0;
            int d10 = 0, d16 = 0;
            lines >> unit >> d10 >> d16;
            digits[static_cast<char16_t>(unit)] = {d10, d16};
        }
    }
    std::vector<std::pair<char32_t, char32_t>> ours;
    for (const auto& row : whitespace_ranges()) ours.emplace_back(row.first, row.last);
    // Adjacent rows of the table (U+001C..U+001F and the blank) read as one run.
    std::vector<std::pair<char32_t, char32_t>> merged;
    for (const auto& run : ours) {
        // The oracle reports maximal runs, so the table's rows are joined into the same form
        // before comparing.
        if (!merged.empty() && merged.back().second + 1 == run.first) {
            merged.back().second = run.second;
        } else {
            merged.push_back(run);
        }
    }
    EXPECT_EQ(merged, whitespace_runs);
    std::size_t run = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        while (run < whitespace_runs.size() && whitespace_runs[run].second < cp) ++run;
        const bool java_says = run < whitespace_runs.size() && whitespace_runs[run].first <= cp;
        ASSERT_EQ(is_whitespace(cp), java_says) << std::hex << static_cast<unsigned>(cp);
    }

    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
        const auto it = digits.find(static_cast<char16_t>(unit));
        // A unit the oracle did not list is neither kind of digit, so it stands for -1 in both.
        const int java10 = it == digits.end() ? -1 : it->second.first;
        const int java16 = it == digits.end() ? -1 : it->second.second;
        std::int32_t value = -1;
        const int ours10 = digit10(static_cast<char16_t>(unit), &value) ? value : -1;
        ASSERT_EQ(ours10, java10) << std::hex << unit;
        ASSERT_EQ(digit16(static_cast<char16_t>(unit)), java16) << std::hex << unit;
    }
}

// JDK 25 knows Unicode 16: every code point of the digit table, supplementary
// ones included, must be a digit of the same value there and nothing else.
TEST(JavaDigits, TableAgreesWithJdk25) {
    const auto java = test::find_jdk25_java();
    if (!java) GTEST_SKIP() << "Temurin JDK 25 not found under /usr/lib/jvm; the Unicode 16 check needs it";
    const auto output = test::run_and_capture(*java + " " + test::oracle_path("JavaDoubles.java") + " digits");
    ASSERT_TRUE(output.has_value()) << "the Java oracle failed to run";
    std::map<char32_t, int> java_digits;
    std::istringstream lines(*output);
    unsigned long cp = 0;
    int value = 0;
    while (lines >> cp >> value) java_digits[static_cast<char32_t>(cp)] = value;

    std::map<char32_t, int> ours;
    for (const auto& row : decimal_digit_ranges()) {
        // Values are built with the same rule the table test assumes, so equal maps mean the same
        // code points with the same values.
        for (char32_t c = row.first; c <= row.last; ++c) ours[c] = static_cast<int>((c - row.first) % 10);
    }
    EXPECT_EQ(ours, java_digits);
}

}  // namespace
}  // namespace tarven::java
