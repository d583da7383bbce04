/*
 * Pins how compare_versions orders two optional version texts as -1, 0 or 1, what parse_version
 * returns, and how is_newer_version builds on the same reading. Every ordered pair is also checked
 * reversed, so the expected sign must flip. Refusals arrive as InvalidVersion. Its what() text is
 * compared exactly and names the argument (a, b, candidate or current), the original text and the
 * first bad segment.
 */
#include <gtest/gtest.h>

#include <string>

#include "version/version.hpp"

namespace tarven {
namespace {

using Text = std::optional<std::string_view>;

// expected is the result of compare_versions(a, b); the swapped call must give its negation.
struct Ordered {
    Text a;
    Text b;
    int expected;
};

// The table expects missing trailing components to count as zero ("1.0" equals "1") and components
// to compare as numbers (9 is below 10). Leading zeros and surrounding whitespace are ignored, and
// Arabic-Indic and full-width digits read like ASCII ones.
TEST(CompareVersions, OrdersByComponentsInBothDirections) {
    const Ordered cases[] = {
        {"1.0", "1", 0},
        {"1.0.1", "1", 1},
        {"1.0.0.1", "1", 1},
        {"1.2.9", "1.2.10", -1},
        {" 1.2 ", "1.2", 0},
        {"01.2", "1.2", 0},
        {"007", "7", 0},
        {"2147483647", "2147483646", 1},
        {"\u0661.\u0662", "1.2", 0},            // Arabic-Indic digits
        {"\uFF11.\uFF10", "1", 0},              // full-width digits
        {"\t1.2\n", "1.2.0.0", 0},
        {"0", "0.0.1", -1},
    };
    for (const Ordered& c : cases) {
        // Every case has both texts present, so dereferencing c.a and c.b never touches an empty
        // optional.
        SCOPED_TRACE(std::string(*c.a) + " vs " + std::string(*c.b));
        EXPECT_EQ(compare_versions(c.a, c.b), c.expected);
        EXPECT_EQ(compare_versions(c.b, c.a), -c.expected);
    }
}

TEST(ParseVersion, GivesTheComponentsInOrder) {
    EXPECT_EQ(parse_version("x", "1.02.300"), (std::vector<std::int32_t>{1, 2, 300}));
    // 2147483647 is the int32 maximum and the largest component accepted; 2147483648 is refused in
    // the next test.
    EXPECT_EQ(parse_version("x", "2147483647"), (std::vector<std::int32_t>{2147483647}));
}

struct Refusal {
    Text a;
    Text b;
    const char* message;
};

// Blankness is checked on the whole text before any splitting, with the ideographic space U+3000
// counted as blank. Splitting is on '.', so "1..2", "1." and ".1" each report an empty segment.
// Trimming applies only to the whole text, which leaves '1 ' as the bad segment of "1 .2", and the
// message quotes the text untrimmed.
TEST(CompareVersions, RefusesWithTheExactSentence) {
    const Refusal cases[] = {
        {"2147483648", "1", "Malformed version string (a): '2147483648' \u2014 segment '2147483648' is out of range"},
        {"1", "1.99999999999", "Malformed version string (b): '1.99999999999' \u2014 segment '99999999999' is out of range"},
        {"", "1", "Version string (a) must not be null or blank"},
        {std::nullopt, "1", "Version string (a) must not be null or blank"},
        {"1", " \u3000", "Version string (b) must not be null or blank"},
        {" 1.x ", "1", "Malformed version string (a): ' 1.x ' \u2014 segment 'x' is not a non-negative integer"},
        {"1..2", "1", "Malformed version string (a): '1..2' \u2014 segment '' is not a non-negative integer"},
        {"1.", "1", "Malformed version string (a): '1.' \u2014 segment '' is not a non-negative integer"},
        {".1", "1", "Malformed version string (a): '.1' \u2014 segment '' is not a non-negative integer"},
        {"x1.2", "1", "Malformed version string (a): 'x1.2' \u2014 segment 'x1' is not a non-negative integer"},
        {"1.2.3+build", "1", "Malformed version string (a): '1.2.3+build' \u2014 segment '3+build' is not a non-negative integer"},
        {"1.-2", "1", "Malformed version string (a): '1.-2' \u2014 segment '-2' is not a non-negative integer"},
        {"1.2-beta", "1", "Malformed version string (a): '1.2-beta' \u2014 segment '2-beta' is not a non-negative integer"},
        {"1 .2", "1", "Malformed version string (a): '1 .2' \u2014 segment '1 ' is not a non-negative integer"},
        // A digit outside the Basic Multilingual Plane (a surrogate pair) is no digit here.
        {"1.\U0001D7CE", "1", "Malformed version string (a): '1.\U0001D7CE' \u2014 segment '\U0001D7CE' is not a non-negative integer"},
        // Letters are refused before the digits are added up.
        {"99999999999x", "1", "Malformed version string (a): '99999999999x' \u2014 segment '99999999999x' is not a non-negative integer"},
        // The first fault ends the reading, with a read before b.
        {"1.x.99999999999", "y", "Malformed version string (a): '1.x.99999999999' \u2014 segment 'x' is not a non-negative integer"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            compare_versions(c.a, c.b);
            // Reaching this line means nothing was thrown; an exception of any other type escapes
            // the catch and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const InvalidVersion& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// An absent or blank current version loses to any candidate; equal versions, "1.2.0" against "1.2"
// included, are not newer.
TEST(IsNewerVersion, ComparesCandidateWithCurrent) {
    const struct {
        Text candidate;
        Text current;
        bool newer;
    } cases[] = {
        {"1.0", std::nullopt, true}, {"1.0", "", true},        {"1.0", "  ", true},
        {"1.2", "1.2", false},       {"1.2.1", "1.2", true},   {"1.2", "1.10", false},
        {"1.10", "1.2", true},       {"1.2.0", "1.2", false},
    };
    for (const auto& c : cases) {
        // value_or gives a readable label for an absent current version; the candidate is present
        // in every case.
        SCOPED_TRACE(std::string(*c.candidate) + " over " + std::string(c.current.value_or("(absent)")));
        EXPECT_EQ(is_newer_version(c.candidate, c.current), c.newer);
    }
}

// With both texts absent the candidate is reported, so it is checked first. A well-formed
// candidate then lets a bad current text be reported under its own label.
TEST(IsNewerVersion, ChecksTheCandidateFirstAndLabelsEachText) {
    const struct {
        Text candidate;
        Text current;
        const char* message;
    } cases[] = {
        {std::nullopt, std::nullopt, "Version string (candidate) must not be null or blank"},
        {" ", "x", "Version string (candidate) must not be null or blank"},
        {"1.0", "1.x", "Malformed version string (current): '1.x' \u2014 segment 'x' is not a non-negative integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            is_newer_version(c.candidate, c.current);
            ADD_FAILURE() << "accepted";
        } catch (const InvalidVersion& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace tarven
