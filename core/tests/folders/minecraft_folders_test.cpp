/*
 * Tests the helpers that list where Minecraft usually keeps its folder on each operating system,
 * and that pick the first of those candidates found on disk. The table test passes an os code, a
 * home text and an appdata text to default_minecraft_folders and compares the ordered list it
 * returns. The last test builds folders in the TestHost temporary directory and checks the two
 * lookups that go through Fs.
 */
#include "folders/minecraft_folders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using Paths = std::vector<std::string>;

// In these cases macOS lists Application Support before .minecraft and ignores appdata. Windows
// puts a non-blank appdata first and then home's AppData\Roaming, listing a duplicate once, and
// treats an all-blank appdata as absent. Linux ignores appdata, os 0 with a trailing slash on home
// still gives a single separator, and an empty home gives no candidates.
TEST(DefaultMinecraftFolders, FollowEachSystemsHabit) {
    const struct {
        std::uint32_t os;
        const char* home;
        const char* appdata;
        Paths expected;
    } cases[] = {
        {os_macos, "/Users/p", "", {"/Users/p/Library/Application Support/minecraft", "/Users/p/.minecraft"}},
        {os_macos, "", "/ignored", {}},
        {os_windows, "C:\\Users\\p", "   ", {"C:\\Users\\p\\AppData\\Roaming\\.minecraft"}},
        {os_windows, "C:\\Users\\p", "C:\\Users\\p\\AppData\\Roaming", {"C:\\Users\\p\\AppData\\Roaming\\.minecraft"}},
        {os_windows, "C:\\Users\\p", "D:\\Roaming", {"D:\\Roaming\\.minecraft", "C:\\Users\\p\\AppData\\Roaming\\.minecraft"}},
        {os_windows, "", "", {}},
        {os_linux, "/home/p", "C:\\x", {"/home/p/.minecraft"}},
        {0, "/home/p/", "", {"/home/p/.minecraft"}},
        {7, "", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(default_minecraft_folders(c.os, c.home, c.appdata), c.expected)
            << "os " << c.os << ", home '" << c.home << "', appdata '" << c.appdata << "'";
    }
}

// Texts are compared exactly, so "/A" is kept beside "/a" and only the repeated "/a" is dropped.
TEST(AppendUnique, KeepsTheFirstOfEqualTexts) {
    Paths paths;
    append_unique(paths, "/a");
    append_unique(paths, "/A");
    append_unique(paths, "/a");
    EXPECT_EQ(paths, (Paths{"/a", "/A"}));
}

TEST(FirstMinecraftFolder, TakesTheFirstFolderAndTheFirstPackRoot) {
    test::TestHost host;
    const Fs fs(host.context());
    const std::string home = host.dir.path();
    // Nothing has been created under home yet, so neither lookup finds a candidate.
    EXPECT_EQ(first_existing_minecraft_folder(fs, os_macos, home, ""), std::nullopt);
    EXPECT_EQ(first_default_pack_root(fs, os_macos, home, ""), std::nullopt);

    // The first candidate exists but has nothing installed; the second is a pack root.
    std::filesystem::create_directories(home + "/Library/Application Support/minecraft/mods");
    host.dir.write(".minecraft/mods/a.jar", "x");

    // Existing is enough for this lookup, even though that folder's mods is empty.
    EXPECT_EQ(first_existing_minecraft_folder(fs, os_macos, home, ""),
              home + "/Library/Application Support/minecraft");
    // The pack-root lookup passes over the empty Application Support candidate and takes
    // .minecraft, whose mods folder holds a jar.
    EXPECT_EQ(first_default_pack_root(fs, os_macos, home, ""), home + "/.minecraft");
    EXPECT_EQ(first_default_pack_root(fs, os_linux, home, ""), home + "/.minecraft");
}

}  // namespace
}  // namespace tarven::inst
