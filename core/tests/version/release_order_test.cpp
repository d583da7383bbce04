/*
 * Pins the release ordering. A text is read either as a release name or as a plain version. A
 * release name is a numeric part, at most one lowercase letter and an optional "-hotfix";
 * release_text first drops anything from the first '+'. compare_versions_hotfix throws
 * InvalidVersion on texts of neither form. try_compare_versions_hotfix gives an empty optional for
 * those same pairs and the same value otherwise. An ascending chain, mixed cases, refusals and a
 * randomized total-order check cover the comparison; parse_release_name and release_text are
 * checked directly.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "version/release_order.hpp"

namespace tarven {
namespace {

using Text = std::optional<std::string_view>;

// The chain is listed in strictly ascending order, so the expected sign for any pair, each name
// with itself included, follows from the indices alone. A "-hotfix" sits just above its base, a
// letter above both, and "1.2.4" above "1.2.3z".
TEST(ReleaseOrder, TheChainOfReleasesIsOrderedBothWays) {
    const std::vector<std::string> chain = {"1.2.3",  "1.2.3-hotfix", "1.2.3a", "1.2.3a-hotfix",
                                            "1.2.3b", "1.2.3z",       "1.2.4",  "1.10"};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        for (std::size_t j = 0; j < chain.size(); ++j) {
            SCOPED_TRACE(chain[i] + " vs " + chain[j]);
            EXPECT_EQ(compare_versions_hotfix(chain[i], chain[j]), i < j ? -1 : (i > j ? 1 : 0));
        }
    }
}

// The build suffix is ignored ("1.2.3+7" equals "1.2.3+9"), a letter outranks no letter ("1.2" is
// below "1.2.0a"), and trailing and leading zeros are ignored as in plain versions.
TEST(ReleaseOrder, CasesOfMixedForms) {
    const struct {
        Text a;
        Text b;
        int expected;
    } cases[] = {
        {"1.2.3+7", "1.2.3+9", 0},
        {"1.2", "1.2.0a", -1},
        {"1.2.0", "1.2", 0},
        {" 1.2 +x", "1.2", 0},
        {"1.2.3+build.7", "1.2.3-hotfix", -1},
        {"01.2a", "1.2a", 0},
        {"\u0661.\u0662", "1.2", 0},  // no release name, so read as plain versions
        {"1.2.3 ", "1.2.3-hotfix", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(*c.a) + " vs " + std::string(*c.b));
        EXPECT_EQ(compare_versions_hotfix(c.a, c.b), c.expected);
        EXPECT_EQ(compare_versions_hotfix(c.b, c.a), -c.expected);
        EXPECT_EQ(try_compare_versions_hotfix(c.a, c.b), c.expected);
    }
}

// Texts of neither form are refused with the plain-version message. "+build" is blank once the
// suffix goes, and "-Hotfix" is not the suffix because the match is case-sensitive.
TEST(ReleaseOrder, RefusesTextsThatAreNeitherForm) {
    const struct {
        Text a;
        Text b;
        const char* message;
    } cases[] = {
        {"1.2.3", "1.2.3-beta", "Malformed version string (b): '1.2.3-beta' \u2014 segment '3-beta' is not a non-negative integer"},
        {"1.2.3a", "1.2.3.x", "Malformed version string (a): '1.2.3a' \u2014 segment '3a' is not a non-negative integer"},
        {std::nullopt, std::nullopt, "Version string (a) must not be null or blank"},
        {"+build", "1", "Version string (a) must not be null or blank"},
        // The numeric part of a release name is what gets quoted.
        {"2147483648a", "1a", "Malformed version string (a): '2147483648' \u2014 segment '2147483648' is out of range"},
        {"1.2-Hotfix", "1", "Malformed version string (a): '1.2-Hotfix' \u2014 segment '2-Hotfix' is not a non-negative integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            compare_versions_hotfix(c.a, c.b);
            ADD_FAILURE() << "accepted";
        } catch (const InvalidVersion& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Every refused pair must also give no value from the non-throwing variant.
        EXPECT_FALSE(try_compare_versions_hotfix(c.a, c.b).has_value());
    }
}

TEST(ReleaseName, ReadsOnlyTheExactForm) {
    const auto hotfix_b = parse_release_name("4.0.3b-hotfix");
    ASSERT_TRUE(hotfix_b.has_value());
    EXPECT_EQ(hotfix_b->numeric, "4.0.3");
    EXPECT_EQ(hotfix_b->letter, 2);
    EXPECT_TRUE(hotfix_b->hotfix);
    // Refused forms include an uppercase or second letter, anything after "hotfix", empty segments
    // and a space at either end.
    for (const char* not_a_name : {"", "a1", ".1", "1.2.", "1.2A", "1.2ab", "1.2-beta", "1.2-hotfix2",
                                   "1.2-Hotfix", "1..2", " 1.2", "1.2 "}) {
        EXPECT_FALSE(parse_release_name(not_a_name).has_value()) << not_a_name;
    }
    // The text is cut at the first '+' and then trimmed, so " 1.2 +x+y" gives "1.2"; an absent
    // text stays absent.
    EXPECT_EQ(release_text(" 1.2 +x+y"), "1.2");
    EXPECT_EQ(release_text(std::nullopt), std::nullopt);
}

// Release names and plain versions mixed at random must still form a total order.
TEST(ReleaseOrder, IsAntisymmetricAndTransitiveOnRandomNames) {
    // A fixed seed gives the same 70 names on every run. Components of 0 to 2, with one to three
    // of them, make ties and near ties frequent.
    std::mt19937 random(5);
    std::vector<std::string> names;
    while (names.size() < 70) {
        std::string name = std::to_string(random() % 3);
        for (unsigned parts = random() % 3; parts > 0; --parts) {
            name += "." + std::to_string(random() % 3);
        }
        if (random() % 3 == 0) {
            name += static_cast<char>('a' + random() % 3);
        }
        if (random() % 3 == 0) {
            name += "-hotfix";
        }
        if (random() % 5 == 0) {
            name += "+" + std::to_string(random() % 9);
        }
        names.push_back(name);
    }
    // Every result is computed once into a table, so the cubic check below reads instead of
    // recomputing; 70 names give 343,000 triples.
    std::vector<std::vector<int>> order(names.size(), std::vector<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < names.size(); ++j) {
            order[i][j] = compare_versions_hotfix(names[i], names[j]);
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < names.size(); ++j) {
            ASSERT_EQ(order[i][j], -order[j][i]) << names[i] << " vs " << names[j];
            for (std::size_t k = 0; k < names.size(); ++k) {
                // Transitivity of "not greater": a <= b and b <= c must give a <= c.
                if (order[i][j] <= 0 && order[j][k] <= 0) {
                    ASSERT_LE(order[i][k], 0) << names[i] << " <= " << names[j] << " <= " << names[k];
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarven
