/*
 * Tests the per-row facts that the catalogue shows: the minecraft version read from a file name,
 * the native-script names of three brands, the site page of the on-site row, and the third-party
 * flag.
 */
#include "catalog/row_facts.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "url/parsed_url.hpp"

namespace tarven {
namespace {

TEST(MinecraftVersionOf, ReadsTheDigitsAfterPlusMc) {
    // The first lower-case +mc followed by a digit is used. Dot-separated digit groups are taken,
    // and reading stops at a dot not followed by a digit or at any other byte. So +mc1..2 gives 1,
    // a trailing dot is dropped, and +MC or a +mc followed by a non-digit gives nothing.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"mod-2.0.1+mc1.21.4.jar", "1.21.4"},
        {"a+mcb+mc1.20", "1.20"},
        {"x+mc", std::nullopt},
        {"1.0+MC1.20", std::nullopt},
        {"+mc1..2", "1"},
        {"+mc1.2.", "1.2"},
        {"+mc+mc7", "7"},
        {"+m+mc10.x", "10"},
        {"v+mc26.3-beta+mc1.0", "26.3"},
        {"", std::nullopt},
        {"+mc.5", std::nullopt},
    };
    for (const auto& [text, version] : cases) EXPECT_EQ(minecraft_version_of(text), version) << text;
    EXPECT_EQ(minecraft_version_of(std::nullopt), std::nullopt);
}

TEST(NativeBrandName, OnlyThreeKeysHaveOne) {
    for (const std::string_view key : {"fennick", "quorine", "nivlen"}) {
        const auto name = native_brand_name(key);
        ASSERT_TRUE(name.has_value()) << key;
        EXPECT_FALSE(name->empty());
        // Only the first byte is checked, and only against a lower bound, not the text itself.
        EXPECT_GE(static_cast<unsigned char>(name->front()), 0xE3u) << "written in Japanese script";
    }
    for (const std::string_view key : {"merrin", "Fennick", "fennick ", "tarven", ""}) {
        EXPECT_EQ(native_brand_name(key), std::nullopt) << key;
    }
}

TEST(CatalogRowSite, OnlyTheOnSiteNivlenRowHasAPage) {
    std::optional<std::string> page;
    for (const BuiltinBrand& row : builtin_brands()) {
        const auto site = catalog_row_site(row);
        EXPECT_EQ(site.has_value(), row.key == "nivlen") << row.key;
        if (site) page = site;
    }
    ASSERT_TRUE(page.has_value());
    const auto parsed = parse_url(*page);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->scheme, "https");
    EXPECT_EQ(parsed->path, "/nivlen/");
    // Copying the nivlen row and changing its kind to BRAND shows that the site depends on the
    // kind being ON_SITE, not only on the key.
    BuiltinBrand not_on_site = *find_catalog_row("nivlen");
    not_on_site.kind = CatalogKind::BRAND;
    EXPECT_EQ(catalog_row_site(not_on_site), std::nullopt);
}

TEST(CatalogRowThirdParty, OnlyVobbleIsMadeBySomeoneElse) {
    for (const BuiltinBrand& row : builtin_brands()) {
        EXPECT_EQ(catalog_row_third_party(row), row.key == "vobble") << row.key;
    }
    // The store and agent rows are outside the nine, so they are checked separately.
    EXPECT_FALSE(catalog_row_third_party(self_catalog_row));
    EXPECT_FALSE(catalog_row_third_party(agent_catalog_row));
}

}  // namespace
}  // namespace tarven
