// A whole-pack update on real folders: what ends where, what is refused
// before any change, and what is put back when a check fails.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "fs/io_error.hpp"
#include "pack/backups.hpp"
#include "pack/pack_state.hpp"
#include "pack/pack_update.hpp"
#include "pack_update_fixtures.hpp"

namespace tarven::inst {
namespace {

using packtest::Snapshot;

// Every update in this file passes this label with old version "1.0", so its backup folder is
// "1.0-" plus the label; a later test passes an empty old version and gets "unknown-L".
constexpr const char* kLabel = "20250301T100000Z";

// Members initialise in declaration order, so host must stay above fs and root, which both read
// it; each test gets a fresh host with its own pack folder "mc".
class PackUpdateTest : public ::testing::Test {
protected:
    test::TestHost host;
    Fs fs{host.context()};
    std::string root = host.path("mc");
    // Every stage name the update reports, in order, added to across all updates of one test
    // unless a test clears it.
    std::vector<std::string> stages;

    // Writes the named fixture zip into the host and applies it as version "2.0" over "1.0",
    // recording each stage before handing it to extra, so a test can throw from a chosen stage to
    // cancel there.
    PackUpdateResult update(std::string_view zip_name, std::string expected_sha256 = {},
                            const PackStageCallback& extra = {}) {
        const std::string zip = packtest::put_update_zip(host, zip_name);
        // An empty digest here means "use the zip's real one", so a test that needs an empty or
        // wrong digest calls apply_pack_update directly.
        if (expected_sha256.empty()) expected_sha256 = packtest::update_zip(zip_name).sha256;
        // The callback captures by reference and is only called while apply_pack_update runs,
        // before update returns.
        return apply_pack_update(fs, root, zip, expected_sha256, "2.0", "1.0", kLabel, [&](const char* stage) {
            stages.emplace_back(stage);
            if (extra) extra(stage);
        });
    }

    // Where the update is expected to put its backup: under pravine-backups in the pack root,
    // named from the old version and kLabel.
    std::string backup_folder() const { return host.path(std::string("mc/pravine-backups/1.0-") + kLabel); }

    // Runs the update, which must fail with `message`, and checks that the
    // pack root is as it was apart from the backups.
    void expect_refused_or_undone(std::string_view zip_name, const std::string& message) {
        // Backups are left out of the comparison because a refusal that comes after the backup
        // stage still leaves its backup folder.
        const Snapshot before = packtest::pack_root_without_backups(host);
        try {
            update(zip_name);
            // Reached only when the update returned normally, which for these zips is itself the
            // failure.
            ADD_FAILURE() << "no failure for " << zip_name;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        // On a mismatch, the whole pack root, backups included, is printed to show what was left
        // behind.
        EXPECT_EQ(packtest::pack_root_without_backups(host), before) << packtest::describe(packtest::snapshot_of(root));
        // Neither a staging folder nor its undo folder may outlive the failure.
        EXPECT_TRUE(packtest::staging_leftovers(host).empty());
    }
};

TEST_F(PackUpdateTest, AppliesTheNewPackEndToEnd) {
    packtest::lay_out_installed_pack(host);
    // The expected digest is passed in upper case with spaces and a tab around it, so the update
    // must trim whitespace and ignore case before comparing.
    std::string upper = packtest::update_zip("pack-2.0").sha256;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const PackUpdateResult result = update("pack-2.0", "  " + upper + "\t");

    // Stages come in this fixed order; other tests cancel or fail at "backup", "extract", "place"
    // and "record-state" by name.
    EXPECT_EQ(stages, (std::vector<std::string>{"verify", "backup", "extract", "place", "remove-old", "sweep",
                                                "record-owned", "verify-placed", "record-state"}));
    EXPECT_EQ(result.new_version, "2.0");
    EXPECT_EQ(result.backup_path, backup_folder());
    // The player's own options.txt is overwritten by the pack's, so it is set aside;
    // ".player-backup" is already taken by an older copy, so it goes to ".player-backup-2".
    EXPECT_EQ(result.player_backed_up, std::vector<std::string>{"options.txt"});
    // The old 0.9 core jar is reported as superseded and removed, not kept next to the new core.
    EXPECT_EQ(result.removed_superseded, std::vector<std::string>{"mods/varro-core-0.9+mc1.21.jar"});

    Snapshot after = packtest::pack_root_without_backups(host);
    // The state file holds the host's own path, so it is taken out here and checked through
    // read_pack_state below.
    const std::string state = after["pravine.json"];
    after.erase("pravine.json");
    EXPECT_EQ(after, (Snapshot{
                         {"config", "folder"},
                         {"config/pack.txt", "file:pack config"},  // owned: overwritten without a copy
                         {"mods", "folder"},
                         {"mods/player.jar", "file:player mod"},
                         {"mods/pravine-varro-core-1.1+mc1.21.jar", "file:core 1.1"},
                         {"mods/same.jar", "file:same bytes"},  // identical: not set aside
                         {"options.txt", "file:pack options"},
                         {"options.txt.player-backup", "file:older player backup"},
                         {"options.txt.player-backup-2", "file:player options"},
                         {"pravine-owned.txt", "file:" + std::string(packtest::kNewOwnedList)},
                         {"shaderpacks", "folder"},
                         {"shaderpacks/a", "folder"},
                         {"shaderpacks/a/b.txt", "file:shader"},
                     }))
        << packtest::describe(after);
    // The state file must parse back into this exact PackState, naming the root, the new version
    // and the backup folder.
    EXPECT_EQ(read_pack_state(fs, root + "/pravine.json"),
              (PackState{root, "2.0", "L1", "yesterday", backup_folder(), true}));

    // The backup holds what the old pack owned, and the whole module folder.
    const Snapshot backup = packtest::snapshot_of(backup_folder());
    // The backup keeps the old pack's owned files with their old bytes, including the player's
    // edit of config/pack.txt.
    EXPECT_EQ(backup.at("mods/pravine-varro-core-1.0+mc1.21.jar"), "file:core 1.0");
    EXPECT_EQ(backup.at("mods/varro-core-0.9+mc1.21.jar"), "file:core 0.9");
    EXPECT_EQ(backup.at("config/pack.txt"), "file:edited by the player");
    // options.txt is the player's, handled by the .player-backup copy, so it is not in the backup.
    EXPECT_FALSE(backup.contains("options.txt"));
    EXPECT_TRUE(packtest::staging_leftovers(host).empty());

    // Restoring the backup brings the old pack back instead of the new one:
    // every file the new list names is there exactly when the backup holds
    // it, with the backup's bytes; the player's files stay as they are.
    host.dir.write("mc/mods/added-later.jar", "the player's, after the update");
    // The restore must bring back files that only the old pack had, such as old-only.jar and the
    // 1.0 core.
    restore_backup(fs, result.backup_path, root);
    EXPECT_EQ(host.dir.read("mc/config/pack.txt"), "edited by the player");
    EXPECT_EQ(host.dir.read("mc/mods/old-only.jar"), "old only");
    EXPECT_EQ(host.dir.read("mc/mods/pravine-varro-core-1.0+mc1.21.jar"), "core 1.0");
    // Each entry the new list names must exist after the restore exactly when the backup holds it,
    // so the new core jar, absent from the backup, must be gone.
    for (const std::string entry : {"mods/pravine-varro-core-1.1+mc1.21.jar", "config/pack.txt", "options.txt",
                                    "mods/same.jar"}) {
        ASSERT_EQ(host.dir.exists("mc/" + entry), backup.contains(entry)) << entry;
        if (backup.contains(entry)) {
            EXPECT_EQ("file:" + host.dir.read("mc/" + entry), backup.at(entry)) << entry;
        }
    }
    EXPECT_EQ(host.dir.read("mc/mods/player.jar"), "player mod");
    EXPECT_EQ(host.dir.read("mc/mods/added-later.jar"), "the player's, after the update");
    EXPECT_EQ(host.dir.read("mc/options.txt.player-backup"), "older player backup");
    EXPECT_EQ(host.dir.read("mc/options.txt.player-backup-2"), "player options");
    // Below a folder entry the player keeps files of their own: nothing there is removed.
    EXPECT_EQ(host.dir.read("mc/shaderpacks/a/b.txt"), "shader");
    // The restore's temporary ".tarven-restore" names must all be gone once it returns.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tarven-restore")) << entry.path();
    }
}

// On Linux "..\..\victim.txt" is one name, which a join reads as two folders
// up: neither the backup of the module folder nor its restore may read or
// write there, and the player's file stays in the mods folder throughout.
TEST_F(PackUpdateTest, APlayersFileNamedWithBackslashesStaysAndLeadsNowhere) {
    packtest::lay_out_installed_pack(host);
    host.dir.write("victim.txt", "outside");
    // This single file name, written into mods, contains backslashes that a join would read as
    // climbing two folders above mods.
    host.dir.write("mc/mods/..\\..\\victim.txt", "the player's odd file");

    const PackUpdateResult result = update("pack-2.0");
    // The update neither moves nor removes the player's odd file.
    EXPECT_EQ(host.dir.read("mc/mods/..\\..\\victim.txt"), "the player's odd file");
    restore_backup(fs, result.backup_path, root);

    EXPECT_EQ(host.dir.read("mc/mods/..\\..\\victim.txt"), "the player's odd file");
    // The file two levels up is neither read into the backup nor overwritten by the restore.
    EXPECT_EQ(host.dir.read("victim.txt"), "outside");
    // Backing up the odd name must not create a file outside the module folder's backup.
    EXPECT_FALSE(host.dir.exists("mc/pravine-backups/victim.txt"));
}

TEST_F(PackUpdateTest, AWrongDigestChangesNothingAndMakesNoBackup) {
    packtest::lay_out_installed_pack(host);
    const Snapshot before = packtest::snapshot_of(root);
    const std::string zip = packtest::put_update_zip(host, "pack-2.0");
    // A digest of 64 zeros, an empty one and a blank one are each refused with HashMismatchError.
    for (const std::string& expected : std::vector<std::string>{std::string(64, '0'), std::string(), std::string("  ")}) {
        try {
            apply_pack_update(fs, root, zip, expected, "2.0", "1.0", kLabel, {});
            FAIL();
        } catch (const HashMismatchError& error) {
            // The message repeats the expected digest as given, without trimming.
            EXPECT_EQ(std::string(error.what()), "SHA-256 mismatch for " + zip + " (expected " + expected +
                                                     "); aborting before making any change to " + root);
        }
    }
    // snapshot_of(root) includes pravine-backups, so this also shows no backup was made.
    EXPECT_EQ(packtest::snapshot_of(root), before);
}

TEST_F(PackUpdateTest, AZipWithoutAListOwnsItsTopLevelJarsInMods) {
    // No old pack is laid out here, so the pack root starts empty.
    update("derived");
    // Without a list in the zip, the new owned list names each top-level jar in mods; pravine.json
    // is only required to exist, its content compared with itself.
    EXPECT_EQ(packtest::pack_root_without_backups(host),
              (Snapshot{{"mods", "folder"},
                        {"mods/a.jar", "file:A"},
                        {"pravine-owned.txt", "file:mods/a.jar\n"},
                        {"pravine.json", packtest::snapshot_of(root).at("pravine.json")}}));
}

TEST_F(PackUpdateTest, AnEmptyListDeletesTheOldFilesAndKeepsTheListFile) {
    packtest::lay_out_installed_pack(host);
    // The old list owns one file and the config folder as a whole.
    host.dir.write("mc/pravine-owned.txt", "mods/old-only.jar\nconfig/\n");
    update("empty-list");
    EXPECT_FALSE(host.dir.exists("mc/mods/old-only.jar"));
    // A folder entry is never deleted with its contents: the player's edit in config stays.
    EXPECT_EQ(host.dir.read("mc/config/pack.txt"), "edited by the player");
    // With an empty new list, the list file keeps its old text instead of being rewritten.
    EXPECT_EQ(host.dir.read("mc/pravine-owned.txt"), "mods/old-only.jar\nconfig/\n");
    EXPECT_FALSE(host.dir.exists("mc/readme.txt"));
}

TEST_F(PackUpdateTest, RemoveOldKeepsWhatTheNewListCoversAndSkipsFolders) {
    // The old list names b.jar with a backslash and config without a trailing slash; both must
    // still be read as paths in the pack root.
    host.dir.write("mc/pravine-owned.txt", "mods/a.jar\nmods\\b.jar\nconfig\nmods/gone.jar\n");
    host.dir.write("mc/mods/a.jar", "old A");
    host.dir.write("mc/mods/b.jar", "old B");
    host.dir.write("mc/mods/gone.jar", "gone");
    host.dir.write("mc/config/x.txt", "config");
    update("folder-entry");
    EXPECT_EQ(host.dir.read("mc/mods/a.jar"), "new A");
    EXPECT_EQ(host.dir.read("mc/mods/b.jar"), "new B");
    // The config entry is a folder, so remove-old skips it and x.txt stays.
    EXPECT_EQ(host.dir.read("mc/config/x.txt"), "config");
    // The new folder entry covers it: a file the new pack owns stays.
    EXPECT_TRUE(host.dir.exists("mc/mods/gone.jar"));
    // The new list is just the folder entry "mods/".
    EXPECT_EQ(host.dir.read("mc/pravine-owned.txt"), "mods/\n");
}

TEST_F(PackUpdateTest, RefusesACoveredJarOfTheMakersBrands) {
    packtest::lay_out_installed_pack(host);
    // The refusal names the jar and the mod it declares and says nothing changed.
    expect_refused_or_undone("tamsel", "Refusing to apply the pack update: it carries mods/helper.jar, a jar for mod "
                                       "Tamsel, and Tarven installs that only when the player asks for it. Nothing in " +
                                           root + " was changed.");
    // The refusal comes after the backup stage, so the backup folder is left even though the pack
    // files are as before.
    EXPECT_TRUE(host.dir.exists(std::string("mc/pravine-backups/1.0-") + kLabel));
    stages.clear();
    // The uncovered variant is applied; nothing is placed under extras.
    update("tamsel-uncovered");
    EXPECT_FALSE(host.dir.exists("mc/extras"));
}

TEST_F(PackUpdateTest, RefusesListsThatAreNotUtf8OrLeaveThePackRootBeforeAnyChange) {
    packtest::lay_out_installed_pack(host);
    const Snapshot before = packtest::snapshot_of(root);
    const auto expect_refusal = [&](std::string_view zip_name, const std::string& message) {
        try {
            update(zip_name);
            ADD_FAILURE() << zip_name;
        } catch (const VerificationError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        // These refusals come before the backup stage, so not even a backup folder appears.
        EXPECT_EQ(packtest::snapshot_of(root), before);  // not even a backup
    };
    expect_refusal("not-utf8", "Refusing to apply the pack update: its pravine-owned.txt is not valid UTF-8. Nothing in " +
                                   root + " was changed.");
    expect_refusal("escaping", "Refusing to apply the pack update: its owned list names mods/../../outside.txt, which "
                               "is not a path inside " +
                                   root + ". Nothing in " + root + " was changed.");
    // Here the installed pack's own list names an absolute path, which is checked too and refused
    // before any change.
    host.dir.write("mc/pravine-owned.txt", "mods/a.jar\n/etc/hosts\n");
    const Snapshot with_bad_old_list = packtest::snapshot_of(root);
    try {
        update("derived");
        ADD_FAILURE();
    } catch (const VerificationError& error) {
        EXPECT_EQ(std::string(error.what()), "Refusing to apply the pack update: the owned list of the pack folder names "
                                             "/etc/hosts, which is not a path inside " +
                                                 root + ". Nothing in " + root + " was changed.");
    }
    EXPECT_EQ(packtest::snapshot_of(root), with_bad_old_list);
}

TEST_F(PackUpdateTest, TwoJarsOfOneModuleFailTheCheckAndAreUndone) {
    packtest::lay_out_installed_pack(host);
    // Two jars of one module left in mods fail the post-apply check; the message names the backup,
    // yet the pack root must still be put back.
    expect_refused_or_undone(
        "two-cores", "Post-apply verification failed: " + root +
                         "/mods/ still contains 2 jars for pack module 'core' (pravine-varro-core-1.1+mc1.21.jar, "
                         "varro-core-1.0+mc1.21.jar). Fabric refuses to load two jars declaring the same mod id, so "
                         "Minecraft would not start. The previous state is in the backup at " +
                         backup_folder() + ".");
}

TEST_F(PackUpdateTest, AListedFileMissingFromTheZipFailsTheCheckAndIsUndone) {
    packtest::lay_out_installed_pack(host);
    // A file the new list names but the zip lacks is only noticed after placement and must be
    // undone like any other check failure.
    expect_refused_or_undone("missing-file",
                             "Post-apply verification failed: expected pack-owned file missing after placement: " +
                                 root + "/config/absent.txt");
}

TEST_F(PackUpdateTest, ACancelAtBackupComesBeforeTheBackupAndOneAtExtractIsUndone) {
    packtest::lay_out_installed_pack(host);
    const Snapshot before = packtest::snapshot_of(root);
    const auto cancel_at = [](std::string at) {
        return [at](const char* stage) {
            if (stage == at) throw CancelledError();
        };
    };
    // A cancel at "backup" stops before the backup is taken, so even pravine-backups is unchanged.
    EXPECT_THROW(update("pack-2.0", {}, cancel_at("backup")), CancelledError);
    EXPECT_EQ(packtest::snapshot_of(root), before);
    // A cancel at "extract" comes after the backup, so only the files outside pravine-backups are
    // compared.
    EXPECT_THROW(update("pack-2.0", {}, cancel_at("extract")), CancelledError);
    EXPECT_EQ(packtest::pack_root_without_backups(host), before);
    EXPECT_TRUE(packtest::staging_leftovers(host).empty());
}

TEST_F(PackUpdateTest, TakesTheFirstFreeStagingName) {
    // A dangling symlink counts as taken: the update stages in the next number and leaves the link
    // as it found it.
    std::filesystem::create_symlink("nowhere", host.path("pravine-staging-0"));
    bool staged_at_one = false;
    update("derived", {}, [&](std::string_view stage) {
        if (stage == "place") staged_at_one = host.dir.exists("pravine-staging-1/a.jar");
    });
    EXPECT_TRUE(staged_at_one);
    EXPECT_EQ(packtest::staging_leftovers(host), std::vector<std::string>{"pravine-staging-0"});
}

TEST_F(PackUpdateTest, APackRootWithoutAParentStagesInsideItself) {
    const std::string zip = packtest::put_update_zip(host, "derived");
    // The pack root is passed as the bare relative name "mc", which has no parent folder to stage
    // beside, so the working folder is changed to host's.
    const std::string previous = std::filesystem::current_path();
    std::filesystem::create_directories(host.path("mc"));
    std::filesystem::current_path(host.dir.path());
    bool staged_inside = false;
    try {
        apply_pack_update(fs, "mc", zip, packtest::update_zip("derived").sha256, "2.0", "", "L",
                          [&](std::string_view stage) {
                              if (stage == "place") staged_inside = host.dir.exists("mc/pravine-staging-0/a.jar");
                          });
    } catch (...) {
        // The working folder is put back before rethrowing, so a failure here cannot leave later
        // tests in the wrong folder.
        std::filesystem::current_path(previous);
        throw;
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(staged_inside);
    EXPECT_EQ(host.dir.read("mc/mods/a.jar"), "A");
    EXPECT_FALSE(host.dir.exists("mc/pravine-staging-0"));
    // An empty old version makes the backup folder "unknown-L".
    EXPECT_TRUE(host.dir.exists("mc/pravine-backups/unknown-L"));
}

TEST_F(PackUpdateTest, EntriesSpeltWithDotPartsArePlacedWhereTheyResolveTo) {
    packtest::lay_out_installed_pack(host);
    // Entries spelt with "." or ".." parts land where the path resolves, and no folder named by a
    // part that ".." cancels is created.
    update("dotted-names");
    EXPECT_EQ(host.dir.read("mc/mods/a.jar"), "A");
    EXPECT_EQ(host.dir.read("mc/b.jar"), "B");
    EXPECT_FALSE(host.dir.exists("mc/x"));
}

TEST_F(PackUpdateTest, AnUndoThatCannotPutAFileBackSaysWhichIsLeft) {
    packtest::lay_out_installed_pack(host);
    const std::string stuck = root + "/mods/pravine-varro-core-1.1+mc1.21.jar";
    // Every remove of the new core jar fails, which first keeps the two-cores check failing and
    // then keeps the undo from taking the jar away.
    host.fs.fail_matching(test::FsMember::remove, "mods/pravine-varro-core-1.1+mc1.21.jar", TARVEN_SERVICE_IO_ERROR);
    try {
        update("two-cores");
        ADD_FAILURE();
    } catch (const PackUpdateNotRolledBack& error) {
        // The undo carries on past the stuck file and reports it as left as is, with the old pack
        // otherwise back.
        EXPECT_EQ(error.left_as_is(), std::vector<std::string>{stuck});
        EXPECT_FALSE(error.new_pack_in_place());
        EXPECT_EQ(error.backup_path(), backup_folder());
        EXPECT_TRUE(std::string(error.what()).starts_with("Post-apply verification failed: ")) << error.what();
    }
    EXPECT_TRUE(host.dir.exists("mc/mods/pravine-varro-core-1.1+mc1.21.jar"));
    // The old 1.0 core is back even though the undo could not remove the new jar.
    EXPECT_EQ(host.dir.read("mc/mods/pravine-varro-core-1.0+mc1.21.jar"), "core 1.0");
}

TEST_F(PackUpdateTest, AFailureAfterPlacingSaysTheNewPackStays) {
    packtest::lay_out_installed_pack(host);
    // Writing the state file is the last stage; its rename failing after everything is placed
    // leaves the new pack where it is.
    host.fs.fail_matching(test::FsMember::rename, "mc/pravine.json", TARVEN_SERVICE_ACCESS_DENIED);
    try {
        update("pack-2.0");
        ADD_FAILURE();
    } catch (const PackUpdateNotRolledBack& error) {
        EXPECT_TRUE(error.new_pack_in_place());
        EXPECT_TRUE(error.left_as_is().empty());
        // The error keeps the failing call's kind rather than a generic one.
        EXPECT_EQ(error.kind(), TARVEN_SERVICE_ACCESS_DENIED);
    }
    EXPECT_EQ(host.dir.read("mc/mods/pravine-varro-core-1.1+mc1.21.jar"), "core 1.1");
}

TEST_F(PackUpdateTest, RemovesOnlyItsOwnPackRootsLeftoverStagingFolders) {
    // staging-0 has no owner file of its own but is removed along with its undo folder, whose
    // owner names this root.
    host.dir.write("pravine-staging-0/mods/a.jar", "half unpacked");
    host.dir.write("pravine-staging-0-undo/owner", root);
    host.dir.write("pravine-staging-0-undo/0", "saved copy");
    host.dir.write("pravine-staging-1-undo/owner", host.path("other"));  // another pack root's, maybe running
    host.dir.write("pravine-staging-2/x", "no owner");
    // The owner is compared whole, so a root that merely begins with this one's path is not
    // treated as a match.
    host.dir.write("pravine-staging-3-undo/owner", root + "x");
    update("derived");
    std::vector<std::string> left = packtest::staging_leftovers(host);
    std::sort(left.begin(), left.end());
    // Only folders whose undo owner names exactly this root are removed; an ownerless staging
    // folder stays.
    EXPECT_EQ(left, (std::vector<std::string>{"pravine-staging-1-undo", "pravine-staging-2", "pravine-staging-3-undo"}));
    EXPECT_EQ(host.dir.read("mc/mods/a.jar"), "A");
}

TEST_F(PackUpdateTest, APackRootThatIsNotUtf8IsRefusedBeforeAnyChange) {
    const std::string zip = packtest::put_update_zip(host, "derived");
    // The folder name mixes bytes that are not valid UTF-8 with a valid multi-byte sequence.
    const std::string bad_root = host.path("mc-\xff\xfe-\xc3\xa9");
    const Snapshot before = packtest::snapshot_of(host.dir.path());
    try {
        apply_pack_update(fs, bad_root, zip, packtest::update_zip("derived").sha256, "2.0", "1.0", kLabel, {});
        ADD_FAILURE();
    } catch (const IoError& error) {
        // In the message invalid bytes are shown as upper-case \x escapes, while valid UTF-8 is
        // kept as it is.
        EXPECT_EQ(std::string(error.what()),
                  "The pack folder " + host.path("mc-\\xFF\\xFE-\xc3\xa9") +
                      " has a path that is not valid UTF-8, so Tarven could not record its pack state. Nothing was "
                      "changed.");
    }
    // The snapshot spans the whole host folder, so the bad root was not even created.
    EXPECT_EQ(packtest::snapshot_of(host.dir.path()), before);
}

TEST_F(PackUpdateTest, ARestoreWhoseRemovalFailsPutsBackWhatItRemoved) {
    packtest::lay_out_installed_pack(host);
    const PackUpdateResult result = update("pack-2.0");
    // Renaming options.txt during the restore fails after the restore has already removed some of
    // the new pack's files.
    host.fs.fail_matching(test::FsMember::rename, "mc/options.txt", TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_THROW(restore_backup(fs, result.backup_path, root), IoError);
    // Whatever the failed restore had removed is put back: the new core and the pack's options.txt
    // are as the update left them.
    EXPECT_EQ(host.dir.read("mc/mods/pravine-varro-core-1.1+mc1.21.jar"), "core 1.1");
    EXPECT_EQ(host.dir.read("mc/options.txt"), "pack options");
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tarven-restore")) << entry.path();
    }
}

}  // namespace
}  // namespace tarven::inst
