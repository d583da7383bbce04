/*
 * Tests how a folder the user chose is judged. normalize_path cleans the text. is_pack_root and
 * require_pack_root accept or refuse a root. resolve_pack_root maps a chosen mods folder to its
 * parent. inspect_folder_choice describes a choice for a picker. Each fixture test builds a tree
 * in the TestHost temporary directory and compares the exact sentence carried by NotAPackRoot.
 * Some tests make members of the host's file service fail through fail_matching, to show which
 * failures turn into a refusal or a false answer and which pass through as IoError.
 */
#include "folders/pack_root.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

namespace stdfs = std::filesystem;
using test::FsMember;

// The dashes are spelled as bytes so that the sentences are checked against
// U+2014 independently of how the code under test was typed.
const std::string dash = "\xE2\x80\x94";
// The leading ". " lets this tail follow a path or clause directly in several refusal sentences.
const std::string choose_minecraft_or_mods =
    ". Choose your Minecraft folder " + dash + " the one that contains a mods folder " + dash +
    " or the mods folder itself.";
const std::string nothing_chosen = "No folder was chosen" + choose_minecraft_or_mods;
const std::string no_mods_subfolder =
    "This folder has no mods/ subdirectory, and it isn't a mods folder itself. Choose your "
    "Minecraft folder " + dash + " the one that contains a mods folder, for example .minecraft " +
    dash + " or the mods folder inside it.";
const std::string empty_mods_subfolder =
    "This folder has a mods/ subdirectory, but it is empty, so there is nothing here to update "
    "yet. Choose the Minecraft folder your mods are actually installed in, or the mods folder "
    "itself.";
const std::string loose_jars =
    "This folder has .jar files in it but is not called \"mods\", and Minecraft only loads mods "
    "from a folder called \"mods\". Choose that mods folder, or the Minecraft folder that contains "
    "it (for example .minecraft).";

// The refusal for a mods folder without jars names that folder's path after normalization.
std::string no_jars_in(const std::string& path) {
    return "This mods folder has no mod (.jar) files in it: " + path +
           ". Choose the folder your mods are actually in, or the Minecraft folder that contains it.";
}

class PackRootTest : public ::testing::Test {
protected:
    // A fresh Fs is built over the same host context on each call, so faults added to host.fs
    // between calls take effect.
    Fs fs() { return Fs(host.context()); }
    // Creates the folder and any missing parents, then returns its absolute path.
    std::string folder(const std::string& relative) {
        stdfs::create_directories(host.path(relative));
        return host.path(relative);
    }
    // Writes a one-byte file, creating parent folders as needed, and returns its absolute path.
    std::string file(const std::string& relative) { return host.dir.write(relative, "x"); }

    // Returns the refusal sentence, or "(accepted)" when nothing is thrown. Any other exception,
    // such as IoError, escapes and fails the test rather than matching a sentence.
    template <class Action>
    std::string refusal_of(Action&& action) {
        try {
            action();
        } catch (const NotAPackRoot& refusal) {
            return refusal.what();
        }
        return "(accepted)";
    }

    test::TestHost host;
};

// In these cases a trailing separator and empty or "." components vanish, and ".." drops the
// component before it. At the root, ".." stays at the root. A relative path keeps a leading "..".
// Backslash paths are split and rejoined with backslashes. A path that is empty or cancels out
// entirely becomes ".".
TEST(NormalizePath, DropsEmptyAndDotComponentsAndResolvesParents) {
    const struct {
        const char* path;
        const char* normal;
    } cases[] = {
        {"/home/p/.minecraft/mods/", "/home/p/.minecraft/mods"},
        {"/home/p/./.minecraft//mods", "/home/p/.minecraft/mods"},
        {"/home/p/x/../.minecraft", "/home/p/.minecraft"},
        {"/..", "/"},
        {"../a/./b/../c", "../a/c"},
        {"C:\\Users\\p\\.minecraft\\mods\\", "C:\\Users\\p\\.minecraft\\mods"},
        {"", "."},
        {".", "."},
        {"a/..", "."},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_path(c.path), c.normal) << c.path;
}

// pravine.json counts only as a regular file. As a folder it is ignored, and the empty mods folder
// decides the refusal. A mods folder with any entry is enough.
TEST_F(PackRootTest, ARegularPravineJsonOrAModsFolderWithEntriesMakesAPackRoot) {
    const std::string with_state = folder("state");
    folder("state/mods");
    file("state/pravine.json");
    const std::string state_is_folder = folder("state-folder");
    folder("state-folder/mods");
    folder("state-folder/pravine.json");
    const std::string with_mod = folder("mc");
    file("mc/mods/readme.txt");  // any entry counts, not only jars

    EXPECT_TRUE(is_pack_root(fs(), with_state));
    EXPECT_TRUE(is_pack_root(fs(), with_mod));
    EXPECT_EQ(refusal_of([&] { require_pack_root(fs(), state_is_folder); }), empty_mods_subfolder);
    EXPECT_EQ(refusal_of([&] { require_pack_root(fs(), host.path("none")); }),
              "This folder does not exist or is not a directory: " + host.path("none") +
                  choose_minecraft_or_mods);
    // require_pack_root names an empty path as "null" in this sentence, while resolve_pack_root
    // refuses an empty choice with nothing_chosen.
    EXPECT_EQ(refusal_of([&] { require_pack_root(fs(), ""); }),
              "This folder does not exist or is not a directory: null" + choose_minecraft_or_mods);
    // A regular file offered as the folder gets the same sentence as a missing path.
    EXPECT_EQ(refusal_of([&] { require_pack_root(fs(), file("plain")); }),
              "This folder does not exist or is not a directory: " + host.path("plain") +
                  choose_minecraft_or_mods);
}

TEST_F(PackRootTest, AChosenModsFolderWithAJarGivesItsParent) {
    const std::string mc = folder("mc");
    file("mc/mods/A.JAR");

    // A jar is recognised whatever the case of its extension. The trailing separator is normalized
    // away in both returned paths.
    const ResolvedPackRoot resolved = resolve_pack_root(fs(), mc + "/mods/");
    EXPECT_EQ(resolved, (ResolvedPackRoot{mc, mc + "/mods", true}));
    // Choosing the Minecraft folder itself gives it back as the root, with the flag cleared.
    EXPECT_EQ(resolve_pack_root(fs(), mc + "/./"), (ResolvedPackRoot{mc, mc, false}));
    EXPECT_EQ(inspect_folder_choice(fs(), mc + "/mods"), (FolderChoice{mc, mc + "/mods", true, true, false}));
}

TEST_F(PackRootTest, AnEmptyModsFolderIsRefusedButOfferedToAPicker) {
    const std::string mc = folder("mc");
    const std::string mods = folder("mc/mods");

    // An empty mods folder is refused by resolve_pack_root and can_resolve_pack_root.
    // inspect_folder_choice still returns a choice, with the last flag set, so a picker can show
    // why it cannot be used.
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), mods); }), no_jars_in(mods));
    EXPECT_FALSE(can_resolve_pack_root(fs(), mods));
    EXPECT_EQ(inspect_folder_choice(fs(), mods), (FolderChoice{mc, mods, true, true, true}));
    // Choosing the parent of that empty mods folder gives a different sentence, and a choice whose
    // first flag is cleared.
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), mc); }), empty_mods_subfolder);
    EXPECT_EQ(inspect_folder_choice(fs(), mc), (FolderChoice{mc, mc, false, true, true}));
}

// Each of these is something Minecraft itself creates. With any one of them and no mods folder,
// the choice is refused with no_mods_subfolder, yet inspect_folder_choice returns an all-false
// choice instead of throwing.
TEST_F(PackRootTest, MinecraftsOwnFilesMarkAFolderWithNothingInstalled) {
    const char* traces[][2] = {
        {"versions", "folder"},        {"saves", "folder"},      {"resourcepacks", "folder"},
        {"launcher_profiles.json", "file"}, {"options.txt", "file"},
        {"launcher_profiles_microsoft_store.json", "file"},
    };
    for (const auto& trace : traces) {
        const std::string mc = folder(std::string("with-") + trace[0]);
        const std::string path = mc + "/" + trace[0];
        // host.dir.write takes a path relative to the temporary directory, so the directory's own
        // path and the separator after it are cut off.
        if (std::string(trace[1]) == "folder") stdfs::create_directory(path);
        else host.dir.write(path.substr(host.dir.path().size() + 1), "{}");
        EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), mc); }), no_mods_subfolder) << trace[0];
        EXPECT_EQ(inspect_folder_choice(fs(), mc), (FolderChoice{mc, mc, false, false, false})) << trace[0];
    }
    // Each trace counts only as the kind Minecraft makes it.
    const std::string wrong_kinds = folder("wrong-kinds");
    file("wrong-kinds/saves");
    folder("wrong-kinds/options.txt");
    // A file named saves and a folder named options.txt do not count as traces.
    EXPECT_EQ(refusal_of([&] { inspect_folder_choice(fs(), wrong_kinds); }), no_mods_subfolder);
}

TEST_F(PackRootTest, LooseJarsOutsideAModsFolderAreRefusedWithTheirOwnSentence) {
    const std::string jars = folder("jars");
    file("jars/x.jar");
    const std::string sub_named_jar = folder("other");
    // A folder whose name ends in .jar is not a loose jar, so this folder gets the ordinary
    // no_mods_subfolder sentence.
    folder("other/y.jar");

    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), jars); }), loose_jars);
    EXPECT_EQ(refusal_of([&] { inspect_folder_choice(fs(), jars); }), loose_jars);
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), sub_named_jar); }), no_mods_subfolder);
}

TEST_F(PackRootTest, NothingChosenOrAGoneFolderIsRefusedByBoth) {
    // An empty choice is refused by both functions with the same sentence.
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), ""); }), nothing_chosen);
    EXPECT_EQ(refusal_of([&] { inspect_folder_choice(fs(), ""); }), nothing_chosen);

    const std::string gone = "This folder doesn't exist any more: " + host.path("gone") +
                             choose_minecraft_or_mods;
    // The path in the sentence is normalized, so "gone/" and "x/../gone" both name
    // host.path("gone").
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), host.path("gone/")); }), gone);
    EXPECT_EQ(refusal_of([&] { inspect_folder_choice(fs(), host.path("x/../gone")); }), gone);
}

TEST_F(PackRootTest, SymbolicLinksToFoldersCountAsFolders) {
    const std::string real = folder("real-mc");
    file("real-mc/mods/a.jar");
    stdfs::create_directory_symlink(real, host.path("linked-mc"));
    const std::string shared_mods = folder("shared-mods");
    file("shared-mods/b.jar");
    const std::string mc = folder("mc");
    stdfs::create_directory_symlink(shared_mods, mc + "/mods");

    const std::string linked = host.path("linked-mc");
    // A root reached through a link is reported under the linked path, not the link's target.
    EXPECT_EQ(resolve_pack_root(fs(), linked), (ResolvedPackRoot{linked, linked, false}));
    EXPECT_EQ(resolve_pack_root(fs(), linked + "/mods"), (ResolvedPackRoot{linked, linked + "/mods", true}));
    // A mods entry that links to a folder elsewhere still counts as this folder's mods folder.
    EXPECT_EQ(resolve_pack_root(fs(), mc + "/mods"), (ResolvedPackRoot{mc, mc + "/mods", true}));
    EXPECT_EQ(inspect_folder_choice(fs(), mc), (FolderChoice{mc, mc, false, true, false}));
}

TEST_F(PackRootTest, AModsFolderCountsOnlyWhenItsParentsModsEntryLeadsToIt) {
    // A folder called Mods is the mods folder only through a mods link to it.
    const std::string upper = folder("upper");
    file("upper/Mods/a.jar");
    // Before the link exists, Mods is only a folder of loose jars.
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), upper + "/Mods"); }), loose_jars);
    stdfs::create_directory_symlink(upper + "/Mods", upper + "/mods");
    // Once upper/mods leads to the same folder, Mods is treated as the mods folder and keeps its
    // own spelling in the result.
    EXPECT_EQ(resolve_pack_root(fs(), upper + "/Mods"), (ResolvedPackRoot{upper, upper + "/Mods", true}));

    // A comparison the host cannot make is a no, not an error.
    host.fs.fail_matching(FsMember::same_file, "/Mods", TARVEN_SERVICE_IO_ERROR);
    EXPECT_FALSE(is_mods_folder_of(fs(), upper, upper + "/Mods"));
    // With the comparison failing, resolve_pack_root falls back to treating Mods as loose jars.
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), upper + "/Mods"); }), loose_jars);
}

// "mc/mods/..\..\x.jar" joined is the jar beside mc, which is not in the
// mods folder.
TEST_F(PackRootTest, AJarIsLookedForOnlyInsideTheFolder) {
    const std::string mods = folder("mc/mods");
    file("x.jar");
    // On POSIX this is one entry inside mods whose name ends in .jar. It is still not taken as a
    // jar, so the folder counts as having none.
    file("mc/mods/..\\..\\x.jar");
    EXPECT_FALSE(folder_has_jar(fs(), mods));
    EXPECT_EQ(refusal_of([&] { resolve_pack_root(fs(), mods); }), no_jars_in(mods));
}

TEST_F(PackRootTest, AnUnlistableModsFolderCountsAsEmpty) {
    const std::string mc = folder("mc");
    file("mc/mods/a.jar");
    // Listing any path containing "/mods" now fails, although a jar is present.
    host.fs.fail_matching(FsMember::list_dir, "/mods", TARVEN_SERVICE_IO_ERROR);

    // The unlistable mods folder is judged as empty, giving a refusal or false answer rather than
    // an IoError.
    EXPECT_EQ(refusal_of([&] { require_pack_root(fs(), mc); }), empty_mods_subfolder);
    EXPECT_FALSE(folder_has_jar(fs(), mc + "/mods"));
    EXPECT_EQ(inspect_folder_choice(fs(), mc), (FolderChoice{mc, mc, false, true, true}));
}

TEST_F(PackRootTest, OtherFileServiceFailuresPassThrough) {
    const std::string mc = folder("mc");
    file("mc/mods/a.jar");
    // A denied stat of pravine.json is not a refusal. It reaches all three callers as IoError,
    // with the inspect verb and the host's reason.
    host.fs.fail_matching(FsMember::stat_kind, "/pravine.json", TARVEN_SERVICE_ACCESS_DENIED);
    try {
        resolve_pack_root(fs(), mc);
        ADD_FAILURE() << "no IoError";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), TARVEN_SERVICE_ACCESS_DENIED);
        EXPECT_EQ(std::string(error.what()), "Cannot inspect " + mc + "/pravine.json: access denied");
    }
    EXPECT_THROW(is_pack_root(fs(), mc), IoError);
    EXPECT_THROW(inspect_folder_choice(fs(), mc), IoError);
}

}  // namespace
}  // namespace tarven::inst
