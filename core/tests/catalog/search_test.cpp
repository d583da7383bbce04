/*
 * Tests catalog_row_matches, the search over catalogue rows, across the nine table rows plus the
 * agent and store rows. A query is first trimmed of spaces, tabs, control bytes and the U+3000
 * space. A query that is absent, or empty after trimming, matches all eleven rows. Any other query
 * matches a row whose key or display name contains it, ignoring ASCII case.
 */
#include "catalog/search.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalog/row_facts.hpp"

namespace tarven {
namespace {

// The keys of the rows (the nine, then the agent and the store) the query matches.
std::vector<std::string_view> matches_of(std::optional<std::string_view> query) {
    std::vector<BuiltinBrand> rows(builtin_brands().begin(), builtin_brands().end());
    rows.push_back(agent_catalog_row);
    rows.push_back(self_catalog_row);
    std::vector<std::string_view> keys;
    for (const BuiltinBrand& row : rows) {
        if (catalog_row_matches(row, query)) keys.push_back(row.key);
    }
    return keys;
}

using Keys = std::vector<std::string_view>;

TEST(CatalogRowMatches, EmptyQueriesMatchEveryRow) {
    for (const std::optional<std::string_view> query :
         {std::optional<std::string_view>(), std::optional<std::string_view>(""), std::optional<std::string_view>("   "),
          std::optional<std::string_view>("\x01"), std::optional<std::string_view>("\t\u3000"),
          std::optional<std::string_view>(" \x01\x02 ")}) {
        EXPECT_EQ(matches_of(query).size(), 11u) << (query ? *query : "(absent)");
    }
}

TEST(CatalogRowMatches, NamesAndKeysIgnoreAsciiCase) {
    EXPECT_EQ(matches_of("QUO"), Keys{"quorine"});
    EXPECT_EQ(matches_of(" Merrin "), Keys{"merrin"});
    EXPECT_EQ(matches_of("zz"), Keys{});
    EXPECT_EQ(matches_of("VOBBLE!"), Keys{"vobble"});
    EXPECT_EQ(matches_of("zEnTh"), Keys{"zenth"});
    EXPECT_EQ(matches_of("pelmont"), (Keys{"tarven-agent", "tarven"}));
    // Only the agent row's key contains the hyphen, so keys are searched as well as names.
    EXPECT_EQ(matches_of("TARVEN-"), Keys{"tarven-agent"}) << "keys count too";
    // en is found inside keys and names alike: zenth, fennick, nivlen and both tarven keys contain
    // it, and no other row does.
    EXPECT_EQ(matches_of("en"), (Keys{"zenth", "fennick", "nivlen", "tarven-agent", "tarven"}));
}

TEST(CatalogRowMatches, NativeNamesMatchAsTyped) {
    const std::string quorine = *native_brand_name("quorine");
    EXPECT_EQ(matches_of(quorine), Keys{"quorine"});
    // The first six bytes of the native name, padded with a space and a tab, still match quorine
    // only.
    EXPECT_EQ(matches_of(" " + quorine.substr(0, 6) + "\t"), Keys{"quorine"}) << "a trimmed prefix";
    EXPECT_EQ(matches_of(*native_brand_name("fennick")), Keys{"fennick"});
    EXPECT_EQ(matches_of(*native_brand_name("nivlen")), Keys{"nivlen"});
    // The no-break space (C2 A0) is not trimmed, so it must occur in a name.
    EXPECT_EQ(matches_of("\xC2\xA0" "merrin"), Keys{});
}

}  // namespace
}  // namespace tarven
