/*
 * Pins down the built-in recipe table: its nine rows, their order and fields, and the format of
 * each digest. find_recipe must match an id byte for byte and return the first row that has it.
 * recipe_folder sends the default kind to mods and every other kind to shaderpacks.
 * set_recipe_table_override swaps in a caller's vector for both recipe_table and find_recipe until
 * it is given nullptr.
 */
#include "recipes/recipe_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarven {
namespace {

TEST(RecipeTable, HoldsTheNineRecipesInOrder) {
    struct Row {
        std::string_view id, name;
        std::int32_t kind;
        std::string_view version, file_name;
        std::int64_t size;
        bool redistributable;
        std::string_view licence;
    };
    // Only the first eight rows are spelled out field by field; the ninth is checked further down
    // by its shape.
    const std::vector<Row> expected = {
        {"sodium", "Sodium", 0, "0.9.2+mc26.3", "sodium-fabric-0.9.2+mc26.3.jar", 1908068, true, "PolyForm Shield 1.0.0"},
        {"iris", "Iris", 0, "1.11.7+mc26.3", "iris-fabric-1.11.7+mc26.3.jar", 2850938, true, "LGPL-3.0-only"},
        {"complementary-reimagined", "Complementary Reimagined", 1, "r5.9.3", "ComplementaryReimagined_r5.9.3.zip",
         553397, false, "Complementary License Agreement 1.7"},
        {"complementary-unbound", "Complementary Unbound", 1, "r5.9.3", "ComplementaryUnbound_r5.9.3.zip", 553400,
         false, "Complementary License Agreement 1.7"},
        {"bsl-shaders", "BSL Shaders", 1, "10.1.8", "BSL_v10.1.8.zip", 1134153, false, "All Rights Reserved"},
        {"photon-shader", "Photon", 1, "v1.3b", "photon_v1.3b.zip", 3800987, true, "Photon Shaders License Agreement"},
        {"solas-shader", "Solas", 1, "3.8", "Solas Shader V3.8.zip", 1242074, false, "All Rights Reserved"},
        {"makeup-ultra-fast-shaders", "MakeUp Ultra Fast", 1, "9.5g", "MakeUp-UltraFast-9.5g.zip", 405096, true,
         "LGPL-3.0-or-later"},
    };
    const auto table = recipe_table();
    ASSERT_EQ(table.size(), 9u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const OptimisationRecipe& row = table[i];
        EXPECT_EQ(row.id, expected[i].id);
        EXPECT_EQ(row.name, expected[i].name) << row.id;
        EXPECT_EQ(row.kind, expected[i].kind) << row.id;
        EXPECT_EQ(row.version, expected[i].version) << row.id;
        EXPECT_EQ(row.file_name, expected[i].file_name) << row.id;
        EXPECT_EQ(row.size, expected[i].size) << row.id;
        EXPECT_EQ(row.redistributable, expected[i].redistributable) << row.id;
        EXPECT_EQ(row.licence, expected[i].licence) << row.id;
    }
    const OptimisationRecipe& bliss = table[8];
    EXPECT_EQ(bliss.id, "bliss-shader");
    EXPECT_EQ(bliss.name, "Bliss");
    EXPECT_EQ(bliss.version, "2.1.2");
    EXPECT_EQ(bliss.size, 1791406);
    EXPECT_FALSE(bliss.redistributable);
    // The ninth file name is checked by its length, extension and parentheses, not byte for byte.
    EXPECT_EQ(bliss.file_name.size(), 42u);
    EXPECT_TRUE(bliss.file_name.ends_with(".zip"));
    EXPECT_NE(bliss.file_name.find('('), std::string_view::npos);
    EXPECT_NE(bliss.file_name.find(')'), std::string_view::npos);
    for (const OptimisationRecipe& row : table) {
        // Every row carries a SHA-512 digest as 128 lowercase hex characters; an uppercase letter
        // would fail the find_first_not_of check.
        EXPECT_EQ(row.sha512.size(), 128u) << row.id;
        EXPECT_EQ(row.sha512.find_first_not_of("0123456789abcdef"), std::string_view::npos) << row.id;
    }
}

TEST(FindRecipe, MatchesTheIdByteForByte) {
    ASSERT_NE(find_recipe("sodium"), nullptr);
    // find_recipe returns a pointer into the table itself, so it compares equal to the row's
    // address.
    EXPECT_EQ(find_recipe("sodium"), &recipe_table()[0]);
    EXPECT_EQ(find_recipe("bliss-shader"), &recipe_table()[8]);
    for (const std::string_view id : {"Sodium", "sodium ", " sodium", "", "sodiu"}) {
        EXPECT_EQ(find_recipe(id), nullptr) << id;
    }
    // The embedded NUL makes this view seven bytes long, so it does not match the six-byte id.
    EXPECT_EQ(find_recipe(std::string_view("sodium\0", 7)), nullptr);
}

TEST(RecipeFolder, ModsOrShaderPacks) {
    // A default-constructed recipe lands in mods.
    OptimisationRecipe recipe;
    EXPECT_EQ(recipe_folder(recipe), "mods");
    // Every other kind goes to shaderpacks, including -1 and 2, which none of the eight listed
    // rows uses.
    for (const std::int32_t kind : {1, 2, -1}) {
        recipe.kind = kind;
        EXPECT_EQ(recipe_folder(recipe), "shaderpacks") << kind;
    }
}

TEST(RecipeTableOverride, ReplacesTheTableUntilReset) {
    // Both rows share the id sodium but differ in name and kind, so the test can tell which one
    // find_recipe picks.
    const std::vector<OptimisationRecipe> mine = {
        {"sodium", "Mine", 1, "1", "a.zip", 5, "ab", "https://u.example/a.zip", false, "MIT"},
        {"sodium", "Second", 0, "1", "b.jar", 5, "ab", "https://u.example/b.jar", false, "MIT"},
    };
    set_recipe_table_override(&mine);
    EXPECT_EQ(recipe_table().size(), 2u);
    ASSERT_NE(find_recipe("sodium"), nullptr);
    EXPECT_EQ(find_recipe("sodium")->name, "Mine") << "the first row with the id wins";
    EXPECT_EQ(find_recipe("iris"), nullptr);

    const std::vector<OptimisationRecipe> none;
    // An empty vector is a real override that empties the table, unlike nullptr, which brings back
    // the nine built-in rows.
    set_recipe_table_override(&none);
    EXPECT_TRUE(recipe_table().empty());
    EXPECT_EQ(find_recipe("sodium"), nullptr);

    set_recipe_table_override(nullptr);
    EXPECT_EQ(recipe_table().size(), 9u);
    EXPECT_EQ(find_recipe("sodium")->name, "Sodium");
}

}  // namespace
}  // namespace tarven
