/*
 * These tests cover ModsFolderLock, which takes a lock file and, while it lives, also keeps every
 * other thread of this process out, even one locking a different file. The constructor waits up to
 * its timeout in milliseconds and then throws LockedError with one fixed sentence. A host failure
 * such as a missing folder throws IoError at once. Destroying the lock releases both holds and
 * leaves the file behind. mods_lock_path chooses which file is locked.
 */
#include "install/mods_folder_lock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "support/foreign_lock.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using Clock = std::chrono::steady_clock;
// Refused attempts with this timeout must last at least this long, which checks that the lock
// really waits.
constexpr std::uint32_t short_timeout_ms = 300;
constexpr const char* busy_sentence =
    "Another Tarven install is writing to the mods folder right now; try again in a moment.";

// Tries to take the lock; returns the LockedError's sentence, or none when
// the lock was taken (and released again at once).
std::optional<std::string> attempt(const Fs& fs, const std::string& path, std::uint32_t timeout_ms) {
    // The lock lives only inside the try block, so a successful attempt is released before
    // returning.
    try {
        const ModsFolderLock lock(fs, path, timeout_ms);
        return std::nullopt;
    } catch (const LockedError& error) {
        // Every refusal seen here carries this kind.
        EXPECT_EQ(error.kind(), 3);
        return std::string(error.what());
    }
}

// Exit status of util-linux flock(1) trying the lock file without waiting.
int foreign_try(const std::string& lock_file) {
    // With -n, flock(1) exits nonzero at once if the file is held, and zero after running true if
    // not. The path goes inside single quotes, so it must contain none.
    return std::system(("flock -n '" + lock_file + "' true").c_str());
}

class ModsFolderLockTest : public ::testing::Test {
protected:
    // Each call builds a fresh Fs from the same host context.
    Fs fs() { return Fs(host.context()); }
    test::TestHost host;
    // This is initialised after host because members start in declaration order, so host.path is
    // ready here.
    std::string lock_file = host.path(".tarven-mods.lock");
};

TEST_F(ModsFolderLockTest, AnotherThreadWaitsUntilItsDeadlineThenGivesUp) {
    // A zero timeout takes the lock at once or is refused at once.
    const ModsFolderLock held(fs(), lock_file, 0);
    std::optional<std::string> refusal;
    Clock::duration waited{};
    std::thread other([&] {
        const auto start = Clock::now();
        // Another folder's lock file: the mutex keeps every folder's writers apart.
        refusal = attempt(fs(), host.path("other-folder.lock"), short_timeout_ms);
        waited = Clock::now() - start;
    });
    other.join();
    EXPECT_EQ(refusal, busy_sentence);
    EXPECT_GE(waited, std::chrono::milliseconds(short_timeout_ms));
}

TEST_F(ModsFolderLockTest, AWaitingThreadGetsTheLockWhenItIsReleased) {
    // Held in an optional so the test can release it at a chosen moment with reset.
    std::optional<ModsFolderLock> held(std::in_place, fs(), lock_file, 0);
    std::atomic<bool> waiting{false};
    std::optional<std::string> refusal = "not run";
    std::thread other([&] {
        // Set before the attempt. The main thread spins on it and then sleeps, which makes it
        // likely the other thread is already waiting when the lock is released.
        waiting = true;
        refusal = attempt(fs(), lock_file, 10000);
    });
    while (!waiting) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    held.reset();
    other.join();
    // No sentence means the waiting thread took the lock within its 10000 ms.
    EXPECT_EQ(refusal, std::nullopt);
}

TEST_F(ModsFolderLockTest, TheSameThreadCannotTakeItTwice) {
    const ModsFolderLock held(fs(), lock_file, 0);
    const auto start = Clock::now();
    // The lock is not reentrant: the holding thread waits out the full timeout and is refused.
    EXPECT_EQ(attempt(fs(), lock_file, short_timeout_ms), busy_sentence);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(short_timeout_ms));
    EXPECT_EQ(attempt(fs(), lock_file, 0), busy_sentence);
}

TEST_F(ModsFolderLockTest, AnotherProcessHoldingTheFileKeepsItOut) {
    // The holder keeps the lock file held from outside this process until release.
    test::ForeignLockHolder holder(lock_file);
    const auto start = Clock::now();
    EXPECT_EQ(attempt(fs(), lock_file, short_timeout_ms), busy_sentence);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(short_timeout_ms));
    // The mutex went back when the file could not be had.
    EXPECT_EQ(attempt(fs(), host.path("elsewhere.lock"), 0), std::nullopt);
    holder.release();
    // A waiting holder gets the file once the other process is gone; the wait
    // allows for a loaded machine rather than racing the kernel's release.
    EXPECT_EQ(attempt(fs(), lock_file, 2000), std::nullopt);
}

TEST_F(ModsFolderLockTest, ReleasedLockFileStaysAndIsFreeForOthers) {
    {
        const ModsFolderLock held(fs(), lock_file, 0);
        // The held file is also busy to flock(1) run from another process.
        EXPECT_NE(foreign_try(lock_file), 0);
    }
    // Releasing leaves the lock file in place.
    EXPECT_TRUE(host.dir.exists(".tarven-mods.lock"));
    EXPECT_EQ(foreign_try(lock_file), 0);
}

TEST_F(ModsFolderLockTest, AMissingFolderFailsAtOnceWithTheHostsReason) {
    // The lock file's folder does not exist.
    const std::string path = host.path("no-such-root/.tarven-mods.lock");
    const auto start = Clock::now();
    try {
        const ModsFolderLock lock(fs(), path, 15000);
        ADD_FAILURE() << "the lock was taken";
    } catch (const LockedError&) {
        ADD_FAILURE() << "a missing folder is not a busy lock";
    } catch (const IoError& error) {
        // The sentence ends with the host's reason.
        EXPECT_EQ(error.kind(), 1);
        EXPECT_EQ(std::string(error.what()),
                  "The mods-folder lock " + path + " could not be taken: no such file or folder");
    }
    // A 15000 ms timeout must not be waited out, because this failure is not a busy lock.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    // The failed construction left the in-process hold free.
    EXPECT_EQ(attempt(fs(), lock_file, 0), std::nullopt);
}

// A non-empty first argument is used as given. Otherwise the lock file sits beside the mods
// folder: a trailing separator is ignored, and a backslash path keeps its backslashes, so
// "C:\games\mods" gives "C:\games\.tarven-mods.lock".
TEST(ModsLockPath, IsTheGivenPathOrTheFileBesideTheModsFolder) {
    EXPECT_EQ(mods_lock_path("/x/custom.lock", "/g/mods"), "/x/custom.lock");
    EXPECT_EQ(mods_lock_path("", "/g/mods"), "/g/.tarven-mods.lock");
    EXPECT_EQ(mods_lock_path("", "/g/mods/"), "/g/.tarven-mods.lock");
    EXPECT_EQ(mods_lock_path("", "C:\\games\\mods"), "C:\\games\\.tarven-mods.lock");
}

}  // namespace
}  // namespace tarven::inst
