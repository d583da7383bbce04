// Backups of a pack root: what is copied where, which backups pruning keeps,
// restoring, and copying trees with links.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "fs/io_error.hpp"
#include "pack/backups.hpp"
#include "pack/copy_tree.hpp"
#include "pack_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using packtest::snapshot_of;

// Members initialise in declaration order, and fs needs host's context, so host must stay declared
// first.
class BackupsTest : public ::testing::Test {
protected:
    test::TestHost host;
    Fs fs{host.context()};
    std::string root = host.path("mc");

    void lay_out_pack() {
        host.dir.write("mc/mods/a.jar", "A");
        host.dir.write("mc/mods/sub/b.jar", "B");
        host.dir.write("mc/config/x.txt", "X");
        host.dir.write("mc/options.txt", "player");
    }

    // Lists only folders in the backups folder, sorted; a plain file there never shows up.
    // directory_iterator throws if the folder is missing.
    std::vector<std::string> backup_names() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(host.path("mc/pravine-backups"))) {
            if (entry.is_directory()) names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// With no entries, only mods is copied; config and options.txt are left out. The backup is named
// version-label below mc/pravine-backups.
TEST_F(BackupsTest, AnEmptyListBacksUpTheWholeModsFolder) {
    lay_out_pack();
    const std::string backup = make_backup(fs, root, "1.0", "20250301T100000Z", {}, 3);
    EXPECT_EQ(backup, host.path("mc/pravine-backups/1.0-20250301T100000Z"));
    EXPECT_EQ(snapshot_of(backup), (packtest::Snapshot{{"mods", "folder"},
                                                       {"mods/a.jar", "file:A"},
                                                       {"mods/sub", "folder"},
                                                       {"mods/sub/b.jar", "file:B"}}));
}

// A trailing slash, no slash, or a trailing backslash all name the same folder.
TEST_F(BackupsTest, FolderEntriesInEveryFormCopyTheSameTree) {
    lay_out_pack();
    const packtest::Snapshot expected = snapshot_of(make_backup(fs, root, "1", "a", {"mods/"}, 3));
    EXPECT_EQ(snapshot_of(make_backup(fs, root, "1", "b", {"mods"}, 3)), expected);
    EXPECT_EQ(snapshot_of(make_backup(fs, root, "1", "c", {"mods\\"}, 3)), expected);
}

// Backslashes split paths like slashes do, the missing entry is skipped without error, and
// "mods/sub/" copies sub below mods with nothing else from mods.
TEST_F(BackupsTest, CopiesEachEntryUnderItsPathAndSkipsMissingOnes) {
    lay_out_pack();
    const std::string backup = make_backup(fs, root, "2.0", "L", {"config\\x.txt", "missing/y", "mods/sub/"}, 3);
    EXPECT_EQ(snapshot_of(backup), (packtest::Snapshot{{"config", "folder"},
                                                       {"config/x.txt", "file:X"},
                                                       {"mods", "folder"},
                                                       {"mods/sub", "folder"},
                                                       {"mods/sub/b.jar", "file:B"}}));
}

TEST_F(BackupsTest, NamesTheFolderByVersionWordAndLabel) {
    struct Case {
        std::string version;
        std::string folder;
    };
    // An empty or blank version becomes "unknown", but any other leading space stays. '/', '\\',
    // ':' and NUL each become '_', and so does a leading '.'. So "../../x" goes '.'→'_', '.',
    // '/'→'_', '.', '.', '/'→'_', 'x', giving "_._.._x".
    const Case cases[] = {
        {"", "unknown-L"},
        {"   ", "unknown-L"},
        {" 1.0", " 1.0-L"},
        {"../../x", "_._.._x-L"},
        {"a/b\\c:d", "a_b_c_d-L"},
        {std::string("n\0ul", 4), "n_ul-L"},
        {".hidden", "_hidden-L"},
    };
    for (const Case& c : cases) {
        // The missing entry copies nothing, yet the folder is still created; a keep of 10 means
        // none of the seven is pruned.
        EXPECT_EQ(make_backup(fs, root, c.version, "L", {"nothing"}, 10), host.path("mc/pravine-backups/" + c.folder));
        EXPECT_TRUE(host.dir.exists("mc/pravine-backups/" + c.folder)) << c.folder;
    }
    EXPECT_FALSE(host.dir.exists("x-L"));
}

TEST_F(BackupsTest, AKeepBelowOneChangesNothing) {
    for (const std::int32_t keep : {0, -1}) {
        try {
            // The check happens before anything is written, so mc is never created.
            make_backup(fs, root, "1", "L", {}, keep);
            FAIL();
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "keepBackups must be at least 1");
        }
    }
    EXPECT_FALSE(host.dir.exists("mc"));
}

TEST_F(BackupsTest, RanksBySuffixBytesThenByWholeName) {
    // Suffixes are compared as bytes, not as numbers: '9' > '1' puts a-9 ahead of a-10, and a-100
    // beats a-10 by length. Equal suffixes fall back to the whole name ("unknown" > "2.0"). 0xC3
    // in é beats 'z', and equal names give false.
    EXPECT_TRUE(backup_newer_first("unknown-20250303T100000Z", "1.1-20250302T100000Z"));
    EXPECT_TRUE(backup_newer_first("unknown-5", "2.0-5"));
    EXPECT_TRUE(backup_newer_first("a-9", "a-10"));
    EXPECT_TRUE(backup_newer_first("a-100", "a-10"));
    EXPECT_TRUE(backup_newer_first("zzz", "a-y"));  // no '-': the whole name is the suffix
    EXPECT_TRUE(backup_newer_first("x-\xc3\xa9", "x-z"));
    EXPECT_FALSE(backup_newer_first("a-1", "a-1"));
}

TEST_F(BackupsTest, PruningKeepsTheNewestBySuffixAndIgnoresFiles) {
    for (const char* name : {"1.0-20250301T100000Z", "1.1-20250302T100000Z", "unknown-20250303T100000Z",
                             "0.9-20250101T100000Z"}) {
        host.dir.write(std::string("mc/pravine-backups/") + name + "/mods/a.jar", name);
    }
    host.dir.write("mc/pravine-backups/zz-note.txt", "a file, never counted");
    // With a keep of 3 only 0.9-20250101T100000Z goes; the file is neither removed nor counted
    // toward the three.
    prune_backups(fs, root, 3);
    EXPECT_EQ(backup_names(), (std::vector<std::string>{"1.0-20250301T100000Z", "1.1-20250302T100000Z",
                                                        "unknown-20250303T100000Z"}));
    EXPECT_TRUE(host.dir.exists("mc/pravine-backups/zz-note.txt"));
    prune_backups(fs, root, 1);
    EXPECT_EQ(backup_names(), (std::vector<std::string>{"unknown-20250303T100000Z"}));
    prune_backups(fs, host.path("elsewhere"), 1);  // no backups folder: nothing to do
}

TEST_F(BackupsTest, MakingABackupPrunesButNeverTheOneJustMade) {
    host.dir.write("mc/mods/a.jar", "A");
    // With a keep of 2, the third backup prunes 1.0.
    make_backup(fs, root, "1.0", "20250301T100000Z", {}, 2);
    make_backup(fs, root, "1.1", "20250302T100000Z", {}, 2);
    make_backup(fs, root, "1.2", "20250303T100000Z", {}, 2);
    EXPECT_EQ(backup_names(), (std::vector<std::string>{"1.1-20250302T100000Z", "1.2-20250303T100000Z"}));
    // A clock set back ranks the new backup lowest; it stays all the same.
    const std::string fresh = make_backup(fs, root, "1.3", "20240101T000000Z", {}, 2);
    EXPECT_EQ(backup_names(), (std::vector<std::string>{"1.1-20250302T100000Z", "1.2-20250303T100000Z",
                                                        "1.3-20240101T000000Z"}));
    EXPECT_EQ(host.dir.read("mc/pravine-backups/1.3-20240101T000000Z/mods/a.jar"), "A");
    EXPECT_EQ(fresh, host.path("mc/pravine-backups/1.3-20240101T000000Z"));
}

TEST_F(BackupsTest, ABackupFolderOfTheSameNameIsReused) {
    host.dir.write("mc/mods/a.jar", "new");
    host.dir.write("mc/pravine-backups/1-L/mods/a.jar", "old");
    host.dir.write("mc/pravine-backups/1-L/mods/kept.jar", "kept");
    // The existing folder's a.jar is overwritten, while kept.jar, which the pack lacks, survives.
    make_backup(fs, root, "1", "L", {}, 3);
    EXPECT_EQ(host.dir.read("mc/pravine-backups/1-L/mods/a.jar"), "new");
    EXPECT_EQ(host.dir.read("mc/pravine-backups/1-L/mods/kept.jar"), "kept");
}

TEST_F(BackupsTest, RestoreAddsAndOverwritesButDeletesNothing) {
    lay_out_pack();
    const std::string backup = make_backup(fs, root, "1.0", "L", {"mods/", "config"}, 3);
    host.dir.write("mc/mods/a.jar", "changed");
    std::filesystem::remove(host.path("mc/config/x.txt"));
    host.dir.write("mc/mods/extra.jar", "extra");
    // Restore overwrites a.jar, brings back the deleted x.txt, and leaves extra.jar and
    // options.txt as they were.
    restore_backup(fs, backup, root);
    EXPECT_EQ(host.dir.read("mc/mods/a.jar"), "A");
    EXPECT_EQ(host.dir.read("mc/config/x.txt"), "X");
    EXPECT_EQ(host.dir.read("mc/mods/extra.jar"), "extra");
    EXPECT_EQ(host.dir.read("mc/options.txt"), "player");
}

TEST_F(BackupsTest, RestoreRefusesABackupThatIsNoFolder) {
    host.dir.write("mc/pravine-backups/file", "x");
    // A regular file and a missing path both fail with kind 5 and a message naming the backup.
    for (const std::string& backup : std::vector<std::string>{host.path("mc/pravine-backups/file"), host.path("mc/pravine-backups/none")}) {
        try {
            restore_backup(fs, backup, root);
            FAIL();
        } catch (const IoError& error) {
            EXPECT_EQ(error.kind(), 5);
            EXPECT_EQ(std::string(error.what()), "Backup directory does not exist: " + backup);
        }
    }
}

TEST_F(BackupsTest, AFailedRestoreReadLeavesTheOriginalWhole) {
    host.dir.write("mc/mods/a.jar", "original");
    host.dir.write("backup/mods/a.jar", "from the backup");
    // Reading the backup's copy fails, so the pack's a.jar is kept and no temporary file is left
    // beside it.
    host.fs.fail_matching(test::FsMember::read, "backup/mods/a.jar", TARVEN_SERVICE_IO_ERROR);
    EXPECT_THROW(restore_backup(fs, host.path("backup"), root), IoError);
    EXPECT_EQ(host.dir.read("mc/mods/a.jar"), "original");
    EXPECT_FALSE(host.dir.exists("mc/mods/a.jar.tarven-tmp"));
}

TEST_F(BackupsTest, CopyTreeFollowsLinksAndSkipsWhatIsNeitherFileNorFolder) {
    host.dir.write("src/f.txt", "F");
    host.dir.write("elsewhere/g.txt", "G");
    std::filesystem::create_directories(host.path("src/empty"));
    std::filesystem::create_symlink(host.path("src/f.txt"), host.path("src/file-link"));
    std::filesystem::create_symlink(host.path("elsewhere"), host.path("src/folder-link"));
    std::filesystem::create_symlink(host.path("nowhere"), host.path("src/dangling"));
    // Links to a file and to a folder are copied as their contents, the dangling link is skipped,
    // and the empty folder is kept.
    copy_tree(fs, host.path("src"), host.path("dst"));
    EXPECT_EQ(snapshot_of(host.path("dst")), (packtest::Snapshot{{"empty", "folder"},
                                                                 {"f.txt", "file:F"},
                                                                 {"file-link", "file:F"},
                                                                 {"folder-link", "folder"},
                                                                 {"folder-link/g.txt", "file:G"}}));
    // A missing source creates nothing and throws nothing.
    copy_tree(fs, host.path("missing"), host.path("dst2"));
    EXPECT_FALSE(host.dir.exists("dst2"));
}

TEST_F(BackupsTest, CopyTreeEndsOnALinkBackIntoTheTree) {
    host.dir.write("src/a/f.txt", "F");
    std::filesystem::create_symlink(host.path("src/a"), host.path("src/a/loop"));
    std::filesystem::create_symlink(host.path("src"), host.path("src/a/up"));
    // Both links lead back into the tree being copied; they are left out, so the copy ends instead
    // of recursing.
    copy_tree(fs, host.path("src"), host.path("dst"));
    EXPECT_EQ(snapshot_of(host.path("dst")),
              (packtest::Snapshot{{"a", "folder"}, {"a/f.txt", "file:F"}}));
}

TEST_F(BackupsTest, CopyIntoPlaceRefusesALinkBackIntoTheTree) {
    host.dir.write("src/a/f.txt", "F");
    std::filesystem::create_symlink(host.path("src/a"), host.path("src/a/loop"));
    try {
        // Unlike copy_tree, this refuses the loop with an IoError naming the link.
        copy_tree_into_place(fs, host.path("src"), host.path("dst"));
        ADD_FAILURE() << "the loop was not refused";
    } catch (const IoError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot copy " + host.path("src/a/loop") +
                      ": it is a symbolic link that leads back into a folder being copied.");
    }
}

TEST_F(BackupsTest, AFailedBackupKeepsWhatWasCopiedAndDoesNotPrune) {
    lay_out_pack();
    host.dir.write("mc/pravine-backups/0-A/x", "");
    host.dir.write("mc/pravine-backups/0-B/x", "");
    // Each file is written under its temporary name first.
    host.fs.fail_matching(test::FsMember::open, "backups/1-C/mods/sub/b.jar.tarven-tmp", TARVEN_SERVICE_NO_SPACE);
    // With a keep of 1, pruning would have removed 0-A and 0-B; they remain, so a failed backup
    // prunes nothing.
    EXPECT_THROW(make_backup(fs, root, "1", "C", {}, 1), IoError);
    EXPECT_EQ(host.dir.read("mc/pravine-backups/1-C/mods/a.jar"), "A");
    EXPECT_EQ(backup_names(), (std::vector<std::string>{"0-A", "0-B", "1-C"}));
}

// On Linux "..\x" is one name, which a join reads as "../x". The three
// tests below plant such names where backups list folders: nothing outside is
// read, written or removed, and the odd file itself stays where it is.

TEST_F(BackupsTest, ABackupCopiesNothingThroughANameWithBackslashes) {
    const std::string deep_root = host.path("a/b/mc");
    host.dir.write("a/victim.txt", "outside");
    host.dir.write("a/b/mc/victim.txt", "the player's");
    host.dir.write("a/b/mc/mods/x.jar", "X");
    // From mods/../../../victim.txt (a/victim.txt) to <backup>/mods/../../../victim.txt (a/b/mc/victim.txt).
    host.dir.write("a/b/mc/mods/..\\..\\..\\victim.txt", "odd");
    // The snapshot of the whole host folder before the backup.
    packtest::Snapshot before = snapshot_of(host.dir.path());

    const std::string backup = make_backup(fs, deep_root, "1.0", "L", {}, 3);

    EXPECT_EQ(snapshot_of(backup), (packtest::Snapshot{{"mods", "folder"}, {"mods/x.jar", "file:X"}}));
    packtest::Snapshot after = snapshot_of(host.dir.path());
    // Only the new backup folder may differ, and it holds just mods/x.jar, so the odd file was
    // neither copied nor used to reach a victim.
    std::erase_if(after, [](const auto& entry) { return entry.first.starts_with("a/b/mc/pravine-backups"); });
    EXPECT_EQ(after, before);
}

TEST_F(BackupsTest, PruningRemovesNothingThroughANameWithBackslashes) {
    host.dir.write("mc/mods/a.jar", "A");
    for (const std::string name : {"1.0-a", "1.0-b", "1.0-c"}) host.dir.write("mc/pravine-backups/" + name + "/x", "");
    // Joined it is mc/mods, a folder, and it ranks oldest.
    host.dir.write("mc/pravine-backups/..\\mods", "odd");
    const packtest::Snapshot before = snapshot_of(host.dir.path());
    prune_backups(fs, root, 3);
    // Nothing changes: the three backups stay, and mc/mods is not removed through the odd name.
    EXPECT_EQ(snapshot_of(host.dir.path()), before);
}

TEST_F(BackupsTest, RestoreCopiesNothingThroughANameWithBackslashes) {
    const std::string deep_root = host.path("a/b/mc");
    const std::string backup = host.path("a/b/mc/pravine-backups/1.0-L");
    host.dir.write("a/victim.txt", "outside");
    host.dir.write("a/b/mc/victim.txt", "the player's");
    host.dir.write("a/b/mc/pravine-backups/1.0-L/mods/x.jar", "X");
    // From <backup>/../../victim.txt (a/b/mc/victim.txt) to a/b/mc/../../victim.txt (a/victim.txt).
    host.dir.write("a/b/mc/pravine-backups/1.0-L/..\\..\\victim.txt", "odd");
    // The expected tree is the one before, plus mods/x.jar restored into the pack; neither victim
    // changes.
    packtest::Snapshot expected = snapshot_of(host.dir.path());
    expected["a/b/mc/mods"] = "folder";
    expected["a/b/mc/mods/x.jar"] = "file:X";

    restore_backup(fs, backup, deep_root);

    EXPECT_EQ(snapshot_of(host.dir.path()), expected);
}

}  // namespace
}  // namespace tarven::inst
