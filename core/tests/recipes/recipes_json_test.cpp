/*
 * Checks recipes_catalog_json, the JSON text that lists the recipe table. It is a fixed head
 * holding the mirror base and a user agent, then one object per recipe. Each object has twelve
 * keys in a fixed order, writes kind as MOD or SHADER, and adds the folder and the candidate URLs.
 * OverrideGuard swaps in small tables for the exact-output tests, and a Python round trip checks
 * that the text survives parsing and re-dumping unchanged.
 */
#include "recipes/recipes_json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json_reader.hpp"
#include "recipes/download_urls.hpp"
#include "recipes/recipe_table.hpp"
#include "tests/changelog/python_json.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

// Puts a table in force for one test and the built-in one back after it.
class OverrideGuard {
public:
    // The table is used by address while the guard is alive, so it must outlive the guard. Copying
    // is deleted so that only one destructor restores the built-in table.
    explicit OverrideGuard(const std::vector<OptimisationRecipe>& table) { set_recipe_table_override(&table); }
    ~OverrideGuard() { set_recipe_table_override(nullptr); }
    OverrideGuard(const OverrideGuard&) = delete;
    OverrideGuard& operator=(const OverrideGuard&) = delete;
};

// This is everything before the first tool object; every test compares its output against it.
const std::string kHead =
    std::string(R"({"site_base":")") + std::string(kRecipeMirrorBase) + R"(","user_agent":"Tarven-Store","tools":[)";

TEST(RecipesCatalogJson, ListsTheNineToolsWithTheirFolders) {
    const std::string json = recipes_catalog_json();
    ASSERT_TRUE(json.starts_with(kHead));
    const JsonValue catalog = parse_json_object(java::utf8_to_utf16(json));
    const JsonValue* tools = json_object_get(catalog, "tools");
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->elements().size(), 9u);
    const std::vector<std::string> keys = {"id",           "name",            "kind",    "version", "file_name", "size",
                                           "sha512",       "official_url",    "redistributable", "licence", "folder",
                                           "urls"};
    int mods = 0;
    for (const JsonValue& tool : tools->elements()) {
        ASSERT_EQ(tool.members().size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(tool.members()[i].key, keys[i]);
        const std::string kind(json_object_get(tool, "kind")->text());
        const std::string folder(json_object_get(tool, "folder")->text());
        // A MOD row must name mods as its folder; any other kind must be written as SHADER with
        // shaderpacks.
        if (kind == "MOD") {
            ++mods;
            EXPECT_EQ(folder, "mods");
        } else {
            EXPECT_EQ(kind, "SHADER");
            EXPECT_EQ(folder, "shaderpacks");
        }
        // A redistributable tool lists the mirror URL as well as the official one.
        const std::size_t url_count = json_object_get(tool, "redistributable")->boolean() ? 2 : 1;
        EXPECT_EQ(json_object_get(tool, "urls")->elements().size(), url_count);
    }
    // Only sodium and iris are mods in the built-in table.
    EXPECT_EQ(mods, 2);
    EXPECT_NE(json.find(R"("size":1908068,)"), std::string::npos);
}

TEST(RecipesCatalogJson, WritesARowExactly) {
    const std::vector<OptimisationRecipe> table = {
        {"odd", "Odd \"name\" \xC3\xA9", 0, "1+x", "Odd (1).jar", -12, "ab", "https://u.example/o.jar", true, "MIT"},
        {"plain", "Plain", 3, "2", "p.zip", 0, "cd", "https://u.example/p.zip", false, "All Rights Reserved"},
    };
    const OverrideGuard guard(table);
    const std::string json = recipes_catalog_json();
    EXPECT_EQ(json, kHead +
                        R"({"id":"odd","name":"Odd \"name\" \u00e9","kind":"MOD","version":"1+x","file_name":"Odd (1).jar",)"
                        R"("size":-12,"sha512":"ab","official_url":"https://u.example/o.jar","redistributable":true,)"
                        R"("licence":"MIT","folder":"mods","urls":[")" +
                        std::string(kRecipeMirrorBase) +
                        R"(Odd%20%281%29.jar","https://u.example/o.jar"]},)"
                        R"({"id":"plain","name":"Plain","kind":"SHADER","version":"2","file_name":"p.zip","size":0,)"
                        R"("sha512":"cd","official_url":"https://u.example/p.zip","redistributable":false,)"
                        R"("licence":"All Rights Reserved","folder":"shaderpacks","urls":["https://u.example/p.zip"]}]})");
}

TEST(RecipesCatalogJson, AnEmptyTableGivesNoTools) {
    const std::vector<OptimisationRecipe> none;
    const OverrideGuard guard(none);
    // With no rows, the tools array is closed right after the head.
    EXPECT_EQ(recipes_catalog_json(), kHead + "]}");
}

TEST(RecipesCatalogJson, PythonReadsItBackUnchanged) {
    std::vector<std::string> texts = {recipes_catalog_json()};
    {
        const std::vector<OptimisationRecipe> table = {
            {"x", "\xF0\x9F\x98\x80\t\x7F", 0, "", "", -9223372036854775807 - 1, "", "", true, ""},
        };
        const OverrideGuard guard(table);
        texts.push_back(recipes_catalog_json());
    }
    const auto redumped = test::python_redump(texts);
    // python_redump gives nothing back when python3 is missing.
    if (!redumped) GTEST_SKIP() << "python3 is not installed; the JSON check needs it";
    // Python parses and re-serialises each text and gets the same bytes back.
    EXPECT_EQ(*redumped, texts);
}

}  // namespace
}  // namespace tarven
