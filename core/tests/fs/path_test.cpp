/*
 * Checks the path helpers against tables of cases. path_join takes its separator from the folder.
 * parent_folder and file_name split off the last component. split_path yields a root and
 * normalised components, which join_path_parts rebuilds. is_within compares two split paths. Each
 * loop streams the input into the failure message, so a failing row names itself.
 */
#include "fs/path.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarven::inst {
namespace {

// One row for path_join: the folder, the name appended to it, and the exact expected string.
struct JoinCase {
    std::string folder, name, joined;
};

TEST(PathJoin, UsesTheFoldersSeparator) {
    // The joined name takes the folder's separator: "/x/" + "a\\b" gives "/x/a/b", so the name's
    // backslashes are rewritten and the folder's trailing slash is not doubled. An empty folder
    // leaves the name as it is, and an empty name still adds a separator ("rel/").
    const std::vector<JoinCase> cases = {
        {"C:\\games", "mods/a.jar", "C:\\games\\mods\\a.jar"},
        {"/x/", "a\\b", "/x/a/b"},
        {"", "a\\b", "a\\b"},
        {"/g/mods", "a.jar", "/g/mods/a.jar"},
        {"C:\\games\\", "a.jar", "C:\\games\\a.jar"},
        {"C:/games\\x", "a\\b", "C:/games\\x/a/b"},  // mixed: a slash wins
        {"rel", "", "rel/"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(path_join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    }
}

TEST(ParentFolderAndFileName, FollowTheRootRules) {
    struct Case {
        std::string path, parent, name;
    };
    // Trailing separators are dropped before splitting, so "a\\b\\\\" gives parent "a" and name
    // "b". A lone root is its own parent. "C:\\" gives an empty parent and the name "C:". A
    // doubled separator keeps one in the parent ("a//b" gives "a/").
    const std::vector<Case> cases = {
        {"", "", ""},           {"/", "/", ""},
        {"/a", "/", "a"},       {"a", "", "a"},
        {"C:\\x", "C:\\", "x"}, {"a/b/", "a", "b"},
        {"a//b", "a/", "b"},    {"/g/mods/x.jar", "/g/mods", "x.jar"},
        {"C:\\", "", "C:"},     {"a\\b\\\\", "a", "b"},
        {"//", "/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parent_folder(c.path), c.parent) << c.path;
        EXPECT_EQ(file_name(c.path), c.name) << c.path;
    }
}

TEST(SplitPath, NormalisesComponentsUnderItsRoot) {
    struct Case {
        std::string path;
        PathParts parts;
    };
    // A ".." that would climb above a root is dropped, as in "/../a" and
    // "C:\\games\\..\\..\\mods", but it is kept in a relative path. A UNC-style start gets root
    // "/". "C:games" has root "C:" with no separator. "1:x" is not read as a drive, so it stays
    // one component.
    const std::vector<Case> cases = {
        {"../a/./b/../c", {"", {"..", "a", "c"}}},
        {"/../a", {"/", {"a"}}},
        {"\\\\server\\share", {"/", {"server", "share"}}},
        {"a/../../b", {"", {"..", "b"}}},
        {"../../x", {"", {"..", "..", "x"}}},
        {"C:\\games\\..\\..\\mods", {"C:\\", {"mods"}}},
        {"C:games", {"C:", {"games"}}},
        {"1:x", {"", {"1:x"}}},
        {"", {"", {}}},
        {"/", {"/", {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split_path(c.path), c.parts) << c.path;
    }
    // Rejoining drops "." components, empty components and the trailing separator, using the
    // separator given.
    EXPECT_EQ(join_path_parts(split_path("C:\\games\\.\\mods\\"), '\\'), "C:\\games\\mods");
    EXPECT_EQ(join_path_parts(split_path("/g//mods/../x"), '/'), "/g/x");
}

TEST(IsWithin, ComparesRootAndLeadingComponents) {
    const PathParts base = split_path("/g/mods");
    EXPECT_TRUE(is_within(split_path("/g/mods"), base));
    EXPECT_TRUE(is_within(split_path("/g/mods/a/b"), base));
    EXPECT_FALSE(is_within(split_path("/g/modsx"), base));
    EXPECT_FALSE(is_within(split_path("/g"), base));
    EXPECT_FALSE(is_within(split_path("g/mods/a"), base));
    // Both sides are normalised first, so "/g/mods/../x" is really "/g/x" and lies outside.
    // "/g/modsx" shares only a text prefix, not a whole component. "g/mods/a" fails because its
    // root is empty, not "/".
    EXPECT_FALSE(is_within(split_path("/g/mods/../x"), base));
}

}  // namespace
}  // namespace tarven::inst
