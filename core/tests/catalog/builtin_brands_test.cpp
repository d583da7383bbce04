/*
 * Checks the built-in table of nine catalogue rows: its order, names and kinds, and that every row
 * with a block agrees with the manifest's block table. It also checks exact-key lookup through
 * find_catalog_row and the names catalog_kind_name gives to kind numbers.
 */
#include "catalog/builtin_brands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manifest/brand_table.hpp"

namespace tarven {
namespace {

TEST(BuiltinBrands, NineRowsInStoreOrder) {
    std::vector<std::string_view> keys;
    for (const BuiltinBrand& row : builtin_brands()) keys.push_back(row.key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"merrin", "vobble", "zenth", "quorine", "plumet", "fennick", "nivlen",
                                                   "tamsel", "varro"}));
    const auto rows = builtin_brands();
    EXPECT_EQ(rows[1].display_name, "Vobble!");
    EXPECT_EQ(rows[6].kind, CatalogKind::ON_SITE);
    EXPECT_EQ(rows[7].kind, CatalogKind::TAMSEL);
    EXPECT_EQ(rows[8].kind, CatalogKind::RETIRED);
}

// Every row with a block names the manifest's block of its own key.
TEST(BuiltinBrands, BlockKindsNameTheirOwnManifestBlock) {
    int with_block = 0;
    for (const BuiltinBrand& row : builtin_brands()) {
        // Rows without a block must keep block_kind at 0.
        if (!row.has_block) {
            EXPECT_EQ(row.block_kind, 0) << row.key;
            continue;
        }
        ++with_block;
        EXPECT_EQ(row.kind, CatalogKind::BRAND) << row.key;
        const BrandBlockSpec* block = manifest_brand_by_key(row.key);
        ASSERT_NE(block, nullptr) << row.key;
        EXPECT_EQ(block->kind, row.block_kind) << row.key;
        EXPECT_EQ(block->display, row.display_name) << row.key;
    }
    // Six of the nine rows have blocks; the on-site, tamsel and retired rows do not.
    EXPECT_EQ(with_block, 6);
}

TEST(FindCatalogRow, ExactKeysOnly) {
    // find_catalog_row returns a pointer into builtin_brands(), so the test checks it is the same
    // table element, not just an equal one.
    EXPECT_EQ(find_catalog_row("merrin"), &builtin_brands()[0]);
    EXPECT_EQ(find_catalog_row("varro"), &builtin_brands()[8]);
    // Lookup is sensitive to case and spaces, and the store and agent keys are not among the nine
    // rows.
    for (const std::string_view key : {"Merrin", " merrin", "merrin ", "", "tarven", "tarven-agent", "merri"}) {
        EXPECT_EQ(find_catalog_row(key), nullptr) << key;
    }
}

TEST(CatalogKindName, UnknownKindsReadAsAnnounced) {
    // 3 is ANNOUNCED itself, and 7 and the largest 32-bit value show that every unknown kind reads
    // the same way.
    const std::vector<std::pair<std::uint32_t, std::string_view>> cases = {
        {0, "BRAND"},     {1, "TAMSEL"}, {2, "RETIRED"}, {3, "ANNOUNCED"},          {4, "ON_SITE"},
        {5, "SELF"},      {6, "AGENT"},  {7, "ANNOUNCED"}, {0xFFFFFFFFu, "ANNOUNCED"},
    };
    for (const auto& [kind, name] : cases) EXPECT_EQ(catalog_kind_name(kind), name) << kind;
}

}  // namespace
}  // namespace tarven
