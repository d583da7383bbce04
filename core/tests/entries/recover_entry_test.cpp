/*
 * Drives tarven_recover_mods_dir through the C interface against a test host whose file service
 * logs every call. Most tests first use write_interrupted_install to lay down a journal and the
 * files of a half-finished jar update. They then run recover and compare the folder snapshot, the
 * JSON answer and the logged lock and unlock calls. The lock is checked in two halves:
 * expect_locks_released pairs the file-service lock and unlock calls, and expect_mutex_free probes
 * the process-wide half by taking a fresh lock without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <tarven/tarven.h>

#include "entry_fixtures.hpp"
#include "fs/fs.hpp"
#include "install/mods_folder_lock.hpp"
#include "entries/lock_wait.hpp"
#include "support/foreign_lock.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {
namespace {

using test::ForeignLockHolder;
using test::FsMember;

// The exact sentence a TARVEN_E_LOCKED answer must carry when the lock stays held past the wait
// limit.
constexpr const char* busy_sentence =
    "Another Tarven install is writing to the mods folder right now; try again in a moment.";

// An empty lock_path leaves the choice to the entry point. The tests show it then uses
// .tarven-mods.lock in the mods folder's parent, so for game/mods that is game/.tarven-mods.lock.
Answer recover(test::TestHost& host, std::string_view mods, std::string_view lock_path = {}) {
    return call([&](tarven_buffer* out, tarven_error* error) {
        return tarven_recover_mods_dir(host.context(), mods.data(), mods.size(), lock_path.data(), lock_path.size(),
                                       out, error);
    });
}

// An update of merrin-1.2.jar to merrin-1.3.jar that stopped after it had
// placed both new jars; `committed` says whether it reached its commit point.
void write_interrupted_install(test::TestHost& host, bool committed) {
    const std::string m = host.path("game/mods");
    // The journal records the part file, the old jar set aside as .old and the new jar placed from
    // the part, with a commit line only when committed. The disk already holds the placed 1.3 jar
    // and the .old copy, with no part file left.
    host.dir.write("game/mods/.tarven-merrin.journal",
                   "tarven-journal 1\n"
                   "part\t" + m + "/.tarven-merrin-0.jar.part\n"
                   "aside\t" + m + "/merrin-1.2.jar\t" + m + "/.tarven-merrin-1.jar.old\n"
                   "place\t" + m + "/merrin-1.3.jar\t1\t" + m + "/.tarven-merrin-0.jar.part\n" +
                   (committed ? "commit\n" : ""));
    host.dir.write("game/mods/merrin-1.3.jar", "merrin 1.3");
    host.dir.write("game/mods/.tarven-merrin-1.jar.old", "merrin 1.2");
    // The journal never names this jar, so both repairs must leave it as it is.
    host.dir.write("game/mods/other.jar", "player's own");
}

// Every lock the host gave out was given back.
void expect_locks_released(const test::TestHost& host) {
    const auto& calls = host.fs.calls();
    // Only successful locks count, since a refused lock has nothing to give back.
    const auto taken = std::count_if(calls.begin(), calls.end(), [](const test::FsCall& call) {
        return call.member == FsMember::lock && call.status == TARVEN_SERVICE_OK;
    });
    const auto given_back = std::count_if(calls.begin(), calls.end(),
                                          [](const test::FsCall& call) { return call.member == FsMember::unlock; });
    EXPECT_EQ(taken, given_back) << host.fs.describe_log();
}

// The process-wide half of the lock is free: taking it without waiting works.
void expect_mutex_free(test::TestHost& host) {
    // The separate probe.lock path cannot clash with the file half of any earlier lock, so a throw
    // here can only come from the process-wide half still being held.
    EXPECT_NO_THROW(inst::ModsFolderLock(inst::Fs(host.context()), host.path("probe.lock"), 0));
}

TEST(RecoverModsDir, RepairsAnInterruptedInstall) {
    const struct {
        const char* name;
        bool committed;
        Snapshot after;
    } cases[] = {
        {"past the commit point it is finished", true,
         {{"merrin-1.3.jar", "file:merrin 1.3"}, {"other.jar", "file:player's own"}}},
        {"before the commit point it is undone", false,
         {{"merrin-1.2.jar", "file:merrin 1.2"}, {"other.jar", "file:player's own"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestHost host;
        write_interrupted_install(host, c.committed);
        const Answer answer = recover(host, host.path("game/mods"));
        ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
        EXPECT_EQ(answer.json, R"({"recovered":true})");
        EXPECT_EQ(python_round_trip(answer.json), answer.json);
        // When committed, the .old copy is dropped and 1.3 stays. When not committed, 1.2 returns
        // to its name and the placed 1.3 jar goes.
        const auto end = snapshot_of(host.path("game/mods"));
        EXPECT_EQ(end, c.after) << describe(end);
        // The lock file beside the mods folder was the one taken.
        EXPECT_TRUE(std::any_of(host.fs.calls().begin(), host.fs.calls().end(), [&](const test::FsCall& call) {
            return call.member == FsMember::lock && call.path == host.path("game/.tarven-mods.lock");
        })) << host.fs.describe_log();
        expect_locks_released(host);
        // The repair removes the journal, so running again finds nothing to do and answers false.
        EXPECT_EQ(recover(host, host.path("game/mods")).json, R"({"recovered":false})") << "a second run";
    }
}

TEST(RecoverModsDir, ACleanFolderNeedsNothingAndTheGivenLockFileIsUsed) {
    test::TestHost host;
    host.dir.write("game/mods/a.jar", "a");
    const std::string lock_file = host.path("custom.lock");
    const Answer answer = recover(host, host.path("game/mods"), lock_file);
    ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
    EXPECT_EQ(answer.json, R"({"recovered":false})");
    const auto& calls = host.fs.calls();
    const auto lock = std::find_if(calls.begin(), calls.end(),
                                   [](const test::FsCall& call) { return call.member == FsMember::lock; });
    ASSERT_NE(lock, calls.end());
    EXPECT_EQ(lock->path, lock_file);
    // When another lock file is given, the default one beside the mods folder is never made.
    EXPECT_FALSE(host.dir.exists("game/.tarven-mods.lock"));
    expect_locks_released(host);
}

TEST(RecoverModsDir, ReleasesTheLockWhenTheRepairFails) {
    test::TestHost host;
    write_interrupted_install(host, true);
    // In this test, removing the .old copy is the step of the committed repair that fails.
    host.fs.fail_matching(FsMember::remove, ".jar.old", TARVEN_SERVICE_ACCESS_DENIED);
    const Answer failed = recover(host, host.path("game/mods"));
    EXPECT_EQ(failed.status, TARVEN_E_IO);
    EXPECT_NE(failed.message.find(".tarven-merrin-1.jar.old"), std::string::npos) << failed.message;
    // When the call fails, the out value stays at the fixtures' untouched marker.
    EXPECT_EQ(failed.json, untouched);
    expect_locks_released(host);
    expect_mutex_free(host);
    // The next attempt gets the lock at once and finishes the repair.
    host.fs.clear_faults();
    const Answer retried = recover(host, host.path("game/mods"));
    ASSERT_EQ(retried.status, TARVEN_OK) << retried.message;
    EXPECT_EQ(retried.json, R"({"recovered":true})");
    EXPECT_FALSE(host.dir.exists("game/mods/.tarven-merrin-1.jar.old"));
}

TEST(RecoverModsDir, ALockFileThatCannotBeMadeIsAFileError) {
    test::TestHost host;
    // The lock file would go in the missing folder and cannot be created. So the failure comes
    // from taking the lock, before any repair, and maps to TARVEN_E_NOT_FOUND.
    const Answer answer = recover(host, host.path("missing/mods"));
    EXPECT_EQ(answer.status, TARVEN_E_NOT_FOUND) << answer.message;
    EXPECT_EQ(answer.message,
              "The mods-folder lock " + host.path("missing/.tarven-mods.lock") + " could not be taken: no such file or folder");
    expect_mutex_free(host);
}

TEST(RecoverModsDir, RefusesAMissingFolder) {
    test::TestHost host;
    const struct {
        const char* mods;
        std::size_t length;
        bool with_out;
    } cases[] = {{nullptr, 0, true}, {"", 0, true}, {nullptr, 4, true}, {"/m", 2, false}};
    for (const auto& c : cases) {
        tarven_error error;
        tarven_error_init(&error);
        tarven_buffer out{};
        EXPECT_EQ(tarven_recover_mods_dir(host.context(), c.mods, c.length, nullptr, 0, c.with_out ? &out : nullptr,
                                          &error),
                  TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "mods_dir and out_json are required");
        EXPECT_EQ(out.data, nullptr);
    }
    // Not one file call is made, so the argument checks run before the host is touched.
    EXPECT_TRUE(host.fs.calls().empty());
}

// Waits out its limit, shortened from the 15 seconds, once.
TEST(RecoverModsDir, GivesUpWhenAnotherProcessHoldsTheLock) {
    // Lowers the wait limit to 200 for this test's scope only, so the refused attempt returns
    // quickly.
    const ScopedRepairLockWait short_wait(200);
    test::TestHost host;
    write_interrupted_install(host, true);
    const auto before = snapshot_of(host.path("game/mods"));
    {
        // Holds the default lock file from outside this process until the block ends.
        const ForeignLockHolder holder(host.path("game/.tarven-mods.lock"));
        const Answer answer = recover(host, host.path("game/mods"));
        EXPECT_EQ(answer.status, TARVEN_E_LOCKED);
        EXPECT_EQ(answer.message, busy_sentence);
        EXPECT_EQ(answer.json, untouched);
        EXPECT_EQ(snapshot_of(host.path("game/mods")), before) << "nothing was touched";
        expect_mutex_free(host);
    }
    // With the holder gone, the same folder is repaired at once.
    const Answer answer = recover(host, host.path("game/mods"));
    EXPECT_EQ(answer.status, TARVEN_OK) << answer.message;
    EXPECT_EQ(answer.json, R"({"recovered":true})");
}

}  // namespace
}  // namespace tarven::entrytest
