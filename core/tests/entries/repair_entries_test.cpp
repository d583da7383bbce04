/*
 * Drives two repair entry points through the C interface. tarven_restore_backup copies a backup
 * folder over a pack root. tarven_move_brand_jars moves jars of retired brands out of the mods
 * folder into a dated folder under .tarven-retired. Each is checked for its JSON or error
 * sentence, for the lock it takes and for giving that lock back, using the call log of the test
 * host's file service. The argument tests also check that a refusal makes no file call at all.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

#include <tarven/tarven.h>

#include "entry_fixtures.hpp"
#include "fs/fs.hpp"
#include "install/mods_folder_lock.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {
namespace {

using test::FsMember;

// Restore writes no JSON, so the out buffer that call offers is ignored and only the status and
// message matter.
Answer restore(test::TestHost& host, std::string_view backup, std::string_view root) {
    return call([&](tarven_buffer*, tarven_error* error) {
        return tarven_restore_backup(host.context(), backup.data(), backup.size(), root.data(), root.size(), error);
    });
}

// A now of 0 lets the entry point ask the host's clock. force is a comma list of brand names to
// move early, and an empty lock_path picks the default lock file.
Answer move_jars(test::TestHost& host, std::string_view root, const tarven_manifest* manifest, std::int64_t now,
                 std::string_view force = {}, std::string_view lock_path = {}) {
    return call([&](tarven_buffer* out, tarven_error* error) {
        return tarven_move_brand_jars(host.context(), root.data(), root.size(), manifest, now, out, force.data(),
                                      force.size(), lock_path.data(), lock_path.size(), error);
    });
}

void expect_locks_released(test::TestHost& host) {
    const auto& calls = host.fs.calls();
    const auto taken = std::count_if(calls.begin(), calls.end(), [](const test::FsCall& call) {
        return call.member == FsMember::lock && call.status == TARVEN_SERVICE_OK;
    });
    const auto given_back = std::count_if(calls.begin(), calls.end(),
                                          [](const test::FsCall& call) { return call.member == FsMember::unlock; });
    // Unlike the recover tests, this requires at least one lock to have been taken, so every path
    // checked with it locks before it can fail.
    EXPECT_GE(taken, 1) << host.fs.describe_log();
    EXPECT_EQ(taken, given_back) << host.fs.describe_log();
    // A fresh lock on a separate path with no wait succeeds only if the process-wide half is free.
    EXPECT_NO_THROW(inst::ModsFolderLock(inst::Fs(host.context()), host.path("probe.lock"), 0));
}

std::string moved(std::string_view brand, const std::string& from, const std::string& to) {
    // The parts are pasted in unescaped, so this matches only paths with no characters that JSON
    // would escape.
    return R"({"brand":")" + std::string(brand) + R"(","from":")" + from + R"(","to":")" + to + R"("})";
}

TEST(RestoreBackup, CopiesTheBackupOverThePackAndKeepsWhatItLacks) {
    test::TestHost host;
    const std::string root = host.path("game");
    const std::string backup = root + "/pravine-backups/6.1.0-20261201T100000Z";
    host.dir.write("game/pravine-backups/6.1.0-20261201T100000Z/mods/pack.jar", "pack 6.1");
    host.dir.write("game/pravine-backups/6.1.0-20261201T100000Z/config/a/b.toml", "b = 1");
    host.dir.write("game/mods/pack.jar", "pack 6.2");
    host.dir.write("game/mods/players-own.jar", "kept");
    host.dir.write("game/config/a/b.toml", "b = 2");
    // The backup's two files overwrite the pack's copies, while players-own.jar, which the backup
    // lacks, is left in place.
    const Answer answer = restore(host, backup, root);
    ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
    // A successful restore leaves the message empty.
    EXPECT_EQ(answer.message, "");
    EXPECT_EQ(host.dir.read("game/mods/pack.jar"), "pack 6.1");
    EXPECT_EQ(host.dir.read("game/config/a/b.toml"), "b = 1");
    EXPECT_EQ(host.dir.read("game/mods/players-own.jar"), "kept");
    EXPECT_TRUE(std::any_of(host.fs.calls().begin(), host.fs.calls().end(), [&](const test::FsCall& call) {
        // Restore locks .tarven-mods.lock in the pack root it was given.
        return call.member == FsMember::lock && call.path == root + "/.tarven-mods.lock";
    })) << "the pack root's mods-folder lock";
    expect_locks_released(host);
}

TEST(RestoreBackup, ALinkBackIntoTheBackupIsRefusedByName) {
    test::TestHost host;
    const std::string backup = host.path("game/pravine-backups/b");
    host.dir.write("game/pravine-backups/b/mods/pack.jar", "old");
    host.dir.write("game/mods/pack.jar", "new");
    // mods/loop points at the mods folder that contains it, so following it while copying would
    // recurse without end.
    ASSERT_EQ(symlink((backup + "/mods").c_str(), (backup + "/mods/loop").c_str()), 0);
    const Answer answer = restore(host, backup, host.path("game"));
    // The copy stops at the link and names it instead of following it.
    EXPECT_EQ(answer.status, TARVEN_E_IO);
    EXPECT_EQ(answer.message, "Cannot copy " + backup +
                                  "/mods/loop: it is a symbolic link that leads back into a folder being copied.");
    expect_locks_released(host);
}

TEST(RestoreBackup, AMissingBackupIsAFileErrorAndReleasesTheLock) {
    test::TestHost host;
    host.dir.write("game/mods/a.jar", "a");
    host.dir.write("game/not-a-folder", "x");
    // A path that does not exist and a path that is a plain file get the same sentence.
    for (const std::string& backup : {host.path("game/pravine-backups/none"), host.path("game/not-a-folder")}) {
        SCOPED_TRACE(backup);
        const Answer answer = restore(host, backup, host.path("game"));
        EXPECT_EQ(answer.status, TARVEN_E_IO);
        EXPECT_EQ(answer.message, "Backup directory does not exist: " + backup);
    }
    // expect_locks_released needs a taken lock. So the lock is taken before the backup is checked,
    // and it is given back after this failure.
    expect_locks_released(host);
}

TEST(RestoreBackup, RefusesMissingArguments) {
    test::TestHost host;
    const struct {
        const char* backup;
        std::size_t backup_length;
        const char* root;
        std::size_t root_length;
    } cases[] = {{nullptr, 0, "/g", 2}, {"/b", 2, "", 0}, {nullptr, 3, "/g", 2}, {"/b", 2, nullptr, 2}};
    for (const auto& c : cases) {
        tarven_error error;
        tarven_error_init(&error);
        EXPECT_EQ(tarven_restore_backup(host.context(), c.backup, c.backup_length, c.root, c.root_length, &error),
                  TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "backup_dir and pack_root are required");
    }
    EXPECT_TRUE(host.fs.calls().empty());
}

TEST(MoveBrandJars, ForcesOnlyTheNamedRetiredBrands) {
    // Zenth's jars may leave only from 2099 on, unless forced.
    const ManifestHandle manifest = make_manifest("1.4", "2099-01-01");
    test::TestHost host;
    // With the clocks off and now 0, the forced move below is stamped 19700101-000000.
    host.with_clocks = false;
    const std::string root = host.path("game");
    write_jars({{root + "/mods/zenth.jar", "zenth", "2.0"}, {root + "/mods/plumet.jar", "plumet", "1.4"}});
    const struct {
        const char* force;
        std::string json;
    } cases[] = {
        {"", R"({"moved":[]})"},
        // Plumet has no retired notice, so naming it moves nothing.
        {"plumet", R"({"moved":[]})"},
        {", Zenth ,,",
         R"({"moved":[)" +
             moved("ZENTH", root + "/mods/zenth.jar", root + "/.tarven-retired/zenth-19700101-000000/zenth.jar") +
             "]}"},
    };
    // The cases share one host and run in order, so the third still finds zenth.jar because the
    // first two moved nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        // The force list ", Zenth ,," still moves the ZENTH jar, so names are trimmed, empty ones
        // are skipped and case is ignored.
        const Answer answer = move_jars(host, root, manifest.get(), 0, c.force);
        ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
        EXPECT_EQ(answer.json, c.json);
        EXPECT_EQ(python_round_trip(answer.json), answer.json);
    }
    EXPECT_EQ(snapshot_of(root + "/.tarven-retired").size(), 2u) << describe(snapshot_of(root + "/.tarven-retired"));
    EXPECT_TRUE(host.dir.exists("game/mods/plumet.jar"));
    expect_locks_released(host);
}

TEST(MoveBrandJars, TakesTheTimeFromTheHostWhenNoneIsGiven) {
    const ManifestHandle manifest = make_manifest("1.4", "2026-12-01");
    const struct {
        const char* name;
        bool known;
        std::int64_t now;
        std::string stamp;  // empty: nothing is moved
    } cases[] = {
        {"the host's clock says 2026-12-01 01:01:01", true, 0, "20261201-010101"},
        {"a given time wins over the clock", true, 1796083200 - 1, ""},
        {"the host does not know the time", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestHost host;
        // 1796086861 is the 01:01:01 of the first case's label. The second case's 1796083200 - 1
        // is 3662 seconds earlier, one second before midnight starting the manifest's 2026-12-01.
        host.clock.wall_seconds = 1796086861;
        // With the clock unknown and now 0 there is no time to judge by. The call still succeeds
        // but moves nothing.
        host.clock.wall_known = c.known;
        const std::string root = host.path("game");
        write_jars({{root + "/mods/zenth.jar", "zenth", "2.0"}});
        // Each case gets a fresh host, since a move in one case would empty the mods folder for
        // the next.
        const Answer answer = move_jars(host, root, manifest.get(), c.now);
        ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
        EXPECT_EQ(answer.json,
                  c.stamp.empty() ? R"({"moved":[]})"
                                  : R"({"moved":[)" + moved("ZENTH", root + "/mods/zenth.jar",
                                                            root + "/.tarven-retired/zenth-" + c.stamp + "/zenth.jar") +
                                        "]}");
    }
}

TEST(MoveBrandJars, AFailedMoveCountsWhatWasMovedAndReleasesTheLock) {
    const ManifestHandle manifest = make_manifest("1.4", "2026-12-01");
    test::TestHost host;
    const std::string root = host.path("game");
    const std::string lock_file = host.path("custom.lock");
    write_jars({{root + "/mods/zenth-a.jar", "zenth", "2.0"}, {root + "/mods/zenth-b.jar", "zenth", "2.0"}});
    // Only the second jar's rename fails, so the first jar has already moved when the error comes.
    host.fs.fail_matching(FsMember::rename, "zenth-b.jar", TARVEN_SERVICE_ACCESS_DENIED);
    // A custom lock path is given here to check that it is the one locked.
    const Answer answer = move_jars(host, root, manifest.get(), 1796086861, "", lock_file);
    EXPECT_EQ(answer.status, TARVEN_E_IO);
    // The message starts with the file that failed and ends with how many files had already moved.
    EXPECT_EQ(answer.message.rfind("Could not move zenth-b.jar out of the mods folder (", 0), 0u) << answer.message;
    EXPECT_NE(answer.message.find("). Already moved: 1 file(s)."), std::string::npos) << answer.message;
    // The moved list is not returned on failure; the count appears only in the message.
    EXPECT_EQ(answer.json, untouched);
    EXPECT_TRUE(host.dir.exists("game/.tarven-retired/zenth-20261201-010101/zenth-a.jar"));
    EXPECT_TRUE(host.dir.exists("game/mods/zenth-b.jar"));
    const auto& calls = host.fs.calls();
    const auto lock = std::find_if(calls.begin(), calls.end(),
                                   [](const test::FsCall& call) { return call.member == FsMember::lock; });
    ASSERT_NE(lock, calls.end());
    EXPECT_EQ(lock->path, lock_file);
    expect_locks_released(host);
}

TEST(MoveBrandJars, RefusesMissingArguments) {
    const ManifestHandle manifest = make_manifest();
    test::TestHost host;
    tarven_buffer out{};
    const struct {
        const char* root;
        std::size_t length;
        const tarven_manifest* manifest;
        tarven_buffer* out;
    } cases[] = {{"", 0, manifest.get(), &out}, {nullptr, 5, manifest.get(), &out}, {"/g", 2, nullptr, &out},
                 {"/g", 2, manifest.get(), nullptr}};
    for (const auto& c : cases) {
        tarven_error error;
        tarven_error_init(&error);
        EXPECT_EQ(tarven_move_brand_jars(host.context(), c.root, c.length, c.manifest, 0, c.out, nullptr, 0, nullptr,
                                         0, &error),
                  TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "pack_root, manifest and out_json are required");
        EXPECT_EQ(out.data, nullptr);
    }
    // No file call is made at all, so these checks come before the lock is taken.
    EXPECT_TRUE(host.fs.calls().empty());
}

}  // namespace
}  // namespace tarven::entrytest
