/*
 * Table test of is_mods_jar_path: a path passes only as mods/<name>.jar one folder deep, with
 * either case of extension. Leading dots or underscores, nested folders, backslashes, colons,
 * spaces, non-ASCII bytes, another prefix and stray whitespace all fail.
 */
#include <gtest/gtest.h>

#include "manifest/brand_block.hpp"

namespace tarven {
namespace {

TEST(ModsJarPath, KeepsTheJarOneFolderDeepInTheModsFolder) {
    const struct {
        std::string_view path;
        bool accepted;
    } cases[] = {
        {"mods/x.jar", true},  // ten bytes: the shortest path accepted
        {"mods/7.JAR", true},
        {"mods/ab.jar", true},       {"mods/X1.JAR", true},      {"mods/a+b-c_d.e.jar", true},
        {"mods/.x.jar", false},      {"mods/sub/x.jar", false},  {"mods/x..y.jar", false},
        {"mods/xy.zip", false},      {"Mods/xy.jar", false},     {"mods/.jar", false},
        {"mods/a\\b.jar", false},    {"mods/C:ab.jar", false},   {"mods/a b.jar", false},
        {"mods/_ab.jar", false},     {"mods/ab.jar ", false},    {"/mods/ab.jar", false},
        {"mods/ab\xC3\xA9.jar", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_mods_jar_path(c.path), c.accepted) << c.path;
}

}  // namespace
}  // namespace tarven
