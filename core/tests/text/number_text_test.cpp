/*
 * Tests the Java-compatible number routines: double_to_long's saturating cast, format_double's
 * Double.toString forms, and parse_double's grammar. Fixed cases pin the edges, and a seeded round
 * trip checks that printing and then parsing gives back the same bits. Two tests write hex bit
 * patterns to a scratch file for a JDK oracle and compare its answers, in order, with ours. Each
 * of them skips when its JDK is absent.
 */
#include "text/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/text/oracle_run.hpp"

namespace tarven::java {
namespace {

constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DoubleToLong, FollowsJavaCast) {
    // NaN gives 0, values beyond the long range clamp to INT64_MAX or INT64_MIN, and the rest
    // truncate toward zero, so -0.5 gives 0 and -2.9 gives -2.
    EXPECT_EQ(double_to_long(std::nan("")), 0);
    EXPECT_EQ(double_to_long(9.3e18), INT64_MAX);
    EXPECT_EQ(double_to_long(kInf), INT64_MAX);
    // 9223372036854775808.0 is 2^63, one past INT64_MAX, so it clamps rather than wrapping.
    EXPECT_EQ(double_to_long(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(double_to_long(-9.3e18), INT64_MIN);
    EXPECT_EQ(double_to_long(-kInf), INT64_MIN);
    EXPECT_EQ(double_to_long(-0.5), 0);
    EXPECT_EQ(double_to_long(2.9), 2);
    EXPECT_EQ(double_to_long(-2.9), -2);
    EXPECT_EQ(double_to_long(1e18), 1000000000000000000);
}

TEST(FormatDouble, JavaForms) {
    // Plain notation holds from 0.001 up to just below 1e7, with scientific notation outside that
    // span. So 0.001 prints plainly while 0.0009999999999999998 takes E-4, and 9999999.999999998
    // stays plain while 10000000.0 becomes 1.0E7.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1.0"},
        {100.0, "100.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.001, "0.001"},
        {0.0009999999999999998, "9.999999999999998E-4"},
        {9999999.0, "9999999.0"},
        {9999999.999999998, "9999999.999999998"},
        {10000000.0, "1.0E7"},
        {12345678.9, "1.23456789E7"},
        {1.0e-4, "1.0E-4"},
        {0.5, "0.5"},
        {0.0123, "0.0123"},
        {1.5, "1.5"},
        {1234567.0, "1234567.0"},
        {-1.5, "-1.5"},
        {9223372036854775808.0, "9.223372036854776E18"},
        {1e23, "1.0E23"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
        {kMinSubnormal, "4.9E-324"},
        {2 * kMinSubnormal, "9.9E-324"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {std::nan(""), "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(format_double(value), text);
}

TEST(ParseDouble, AcceptsTheGrammar) {
    // Accepted texts have an optional sign, digits with an optional point and at least one digit
    // before or after it, then an optional exponent with digits. Huge exponents saturate, so
    // 1e99999999999999999999 is infinite while 0e99999999999999999999 stays zero.
    const std::pair<const char*, double> cases[] = {
        {"0", 0.0},     {"+5", 5.0},      {"007", 7.0},     {".5", 0.5},        {"5.", 5.0},
        {"5.e3", 5000}, {"1e5", 1e5},     {"1E+05", 1e5},   {"1e-5", 1e-5},     {"-2.5e-3", -2.5e-3},
        {"1e400", kInf}, {"-1e400", -kInf}, {"1e-400", 0.0}, {"4.9e-324", kMinSubnormal},
        {"1e99999999999999999999", kInf}, {"0e99999999999999999999", 0.0},
    };
    for (const auto& [text, value] : cases) {
        const auto got = parse_double(text);
        ASSERT_TRUE(got.has_value()) << text;
        EXPECT_EQ(*got, value) << text;
    }
    const auto negative_zero = parse_double("-0");
    ASSERT_TRUE(negative_zero.has_value());
    // Checked through signbit because -0.0 == 0.0 would also pass for a positive zero.
    EXPECT_TRUE(std::signbit(*negative_zero));
    const auto negative_underflow = parse_double("-1e-400");
    ASSERT_TRUE(negative_underflow.has_value());
    EXPECT_TRUE(std::signbit(*negative_underflow) && *negative_underflow == 0.0);
}

TEST(ParseDouble, RefusesEverythingElse) {
    // Refused texts: empty or sign-only ones, exponents without digits, repeated points,
    // surrounding spaces, hex, the words Infinity and NaN, f and d suffixes, a ',' point, doubled
    // signs and non-ASCII bytes.
    for (const char* text : {"", "+", "-", ".", "+.", "e5", ".e5", "1e", "1e+", "1e-", "1.2.3", "1..2", " 1", "1 ",
                             "0x10", "Infinity", "NaN", "1f", "1d", "1,5", "--1", "\xD9\xA1", "1\xD9\xA1"}) {
        EXPECT_FALSE(parse_double(text).has_value()) << text;
    }
}

TEST(FormatDouble, ParseGivesBackTheSameBits) {
    std::mt19937_64 random(424242);
    for (int i = 0; i < 300000; ++i) {
        // Every 64-bit pattern is a double; NaN and infinities are skipped, and comparing bits
        // also tells -0.0 from 0.0.
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) continue;
        const auto back = parse_double(format_double(x));
        ASSERT_TRUE(back.has_value()) << format_double(x);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(x)) << format_double(x);
    }
}

// Doubles whose shortest form has few digits are where the two-digit rule and
// the plain/scientific boundaries matter; random bit patterns rarely hit them.
std::vector<double> doubles_for_java() {
    std::mt19937_64 random(2025);
    std::vector<double> out = {kMinSubnormal, 2 * kMinSubnormal, 3 * kMinSubnormal, 1e23, 1e22, 1e-323,
                               0.001, 1e7, 9999999.999999998, 0.0009999999999999998, 6.32e-322};
    for (int i = 0; i < 60000; ++i) out.push_back(std::bit_cast<double>(random()));
    for (int i = 0; i < 60000; ++i) {
        // Exponents run from -330 to 309 and mantissas from 1 to 99, so the texts span subnormals
        // to overflow; strtod turns each into a double.
        const int exponent = static_cast<int>(random() % 640) - 330;
        const double digit = static_cast<double>(1 + random() % 99);
        out.push_back(std::strtod((std::to_string(static_cast<int>(digit)) + "e" + std::to_string(exponent)).c_str(), nullptr));
    }
    // A bit pattern below 4096 has a zero exponent field, so it is zero or a tiny subnormal.
    for (int i = 0; i < 20000; ++i) out.push_back(std::bit_cast<double>(random() % 4096));  // subnormals
    // Overflowed texts and random NaN or infinite patterns are dropped, leaving only finite
    // values.
    std::erase_if(out, [](double x) { return !std::isfinite(x); });
    return out;
}

TEST(FormatDouble, AgreesWithJdk25DoubleToString) {
    const auto java = test::find_jdk25_java();
    if (!java) {
        GTEST_SKIP() << "Temurin JDK 25 not found under /usr/lib/jvm; Double.toString of JDK 17 prints "
                        "older forms, so only a JDK 19 or later can check format_double";
    }
    const auto values = doubles_for_java();
    std::ostringstream lines;
    // One hex bit pattern per line; the oracle answers one line per value in the same order.
    for (double x : values) lines << std::hex << std::bit_cast<std::uint64_t>(x) << '\n';
    const test::ScratchFile file(lines.str());
    const auto output = test::run_and_capture(*java + " " + test::oracle_path("JavaDoubles.java") + " tostring " +
                                              file.path().string());
    ASSERT_TRUE(output.has_value()) << "the Java oracle failed to run";
    std::istringstream answers(*output);
    int mismatches = 0;
    for (double x : values) {
        std::string expected;
        ASSERT_TRUE(std::getline(answers, expected));
        // ++mismatches runs only on a mismatch, so every mismatch is counted but only the first
        // ten are reported.
        if (format_double(x) != expected && ++mismatches <= 10) {
            ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint64_t>(x) << ": Java " << expected
                          << ", ours " << format_double(x);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(DoubleToLong, AgreesWithJdk17Cast) {
    const auto java = test::find_jdk17_java();
    if (!java) GTEST_SKIP() << "no JDK 17 found; install default-jdk-headless for this check";
    std::mt19937_64 random(5);
    std::vector<double> values = {std::nan(""), kInf, -kInf, -0.0, 9.3e18, -9.3e18, 0.9999, -0.9999,
                                  9223372036854775807.0, -9223372036854775808.0, 4503599627370497.5};
    for (int i = 0; i < 5000; ++i) values.push_back(std::bit_cast<double>(random()));
    // ldexp scales integers from -50000 to 49999 by 2^-16 up to 2^63, giving fractions, exact
    // integers and values past the long range.
    for (int i = 0; i < 5000; ++i) values.push_back(std::ldexp(static_cast<double>(random() % 100000) - 50000.0,
                                                               static_cast<int>(random() % 80) - 16));
    std::ostringstream lines;
    for (double x : values) lines << std::hex << std::bit_cast<std::uint64_t>(x) << '\n';
    const test::ScratchFile file(lines.str());
    const auto output = test::run_and_capture(*java + " " + test::oracle_path("JavaText.java") + " longs " +
                                              file.path().string());
    ASSERT_TRUE(output.has_value()) << "the Java oracle failed to run";
    std::istringstream answers(*output);
    for (double x : values) {
        long long expected = 0;
        ASSERT_TRUE(answers >> expected);
        // hexfloat prints the exact value of a failing input.
        ASSERT_EQ(double_to_long(x), expected) << std::hexfloat << x;
    }
}

}  // namespace
}  // namespace tarven::java
