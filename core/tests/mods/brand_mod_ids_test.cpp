/*
 * Tests how the mod ids of a brand are assembled. brand_mod_ids puts the trimmed manifest id
 * first, when it is not blank, then the built-in ids, dropping only exact repeats.
 * other_brands_mod_ids gathers the built-in ids of every other brand, and builtin_brand_mod_ids
 * returns shared rows looked up by exact key. name_in_list_ci and brand_row_of both trim and fold
 * ASCII case.
 */
#include "mods/brand_mod_ids.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace tarven::inst {
namespace {

// Unknown or wrongly cased keys have no built-in ids, so without a manifest id the list is empty.
TEST(BrandModIds, PutTheManifestIdFirstThenTheBuiltInOnesOnce) {
    const struct {
        const char* key;
        std::optional<std::string_view> manifest_id;
        ModIdList expected;
    } cases[] = {
        {"plumet", std::nullopt, {"plumet"}},
        {"plumet", " plumet ", {"plumet"}},
        {"plumet", "plumet-core", {"plumet-core", "plumet"}},
        {"plumet", "   ", {"plumet"}},
        {"tamsel", "Tamsel", {"Tamsel", "tamsel"}},  // only an exact repeat is dropped
        {"nivlen", std::nullopt, {}},
        {"varro", "varro", {"varro"}},
        {"Plumet", std::nullopt, {}},  // the built-in lookup is exact
    };
    for (const auto& c : cases) EXPECT_EQ(brand_mod_ids(c.key, c.manifest_id), c.expected) << c.key;
}

// The seven built-in brands come in a fixed order; a key matching none of them exactly, whatever
// its case, leaves all seven in.
TEST(BrandModIds, OtherBrandsLeaveOutOnlyTheExactKey) {
    EXPECT_EQ(other_brands_mod_ids("plumet"),
              (ModIdList{"zenth", "quorine", "fennick", "merrin", "vobble", "tamsel"}));
    EXPECT_EQ(other_brands_mod_ids("merrin"),
              (ModIdList{"plumet", "zenth", "quorine", "fennick", "vobble", "tamsel"}));
    EXPECT_EQ(other_brands_mod_ids("Plumet"),
              (ModIdList{"plumet", "zenth", "quorine", "fennick", "merrin", "vobble", "tamsel"}));
    EXPECT_EQ(other_brands_mod_ids("nivlen").size(), 7u);
}

// Every unknown key, including the empty one, returns the same empty row, and no trimming is done.
TEST(BrandModIds, BuiltInRowsAreSharedAndReadOnly) {
    EXPECT_EQ(&builtin_brand_mod_ids("zenth"), &builtin_brand_mod_ids("zenth"));
    EXPECT_EQ(builtin_brand_mod_ids("zenth"), ModIdList{"zenth"});
    EXPECT_EQ(&builtin_brand_mod_ids("nivlen"), &builtin_brand_mod_ids(""));
    EXPECT_TRUE(builtin_brand_mod_ids(" zenth").empty());
}

TEST(BrandModIds, NamesMatchTrimmedWithoutAsciiCase) {
    const ModIdList ids = {" Plumet-Core ", "zenth"};
    EXPECT_TRUE(name_in_list_ci("plumet-core", ids));
    EXPECT_TRUE(name_in_list_ci("\tZENTH ", ids));
    EXPECT_FALSE(name_in_list_ci("plumet", ids));
    EXPECT_FALSE(name_in_list_ci("ZÉNTH", {"zénth"}));  // only ASCII letters fold
    EXPECT_FALSE(name_in_list_ci("", {}));
}

TEST(BrandModIds, BrandRowsComeFromTheManifestTable) {
    ASSERT_NE(brand_row_of(" Vobble "), nullptr);
    EXPECT_EQ(brand_row_of(" Vobble ")->key, "vobble");
    EXPECT_EQ(brand_row_of("nivlen"), nullptr);
}

}  // namespace
}  // namespace tarven::inst
