/*
 * Exercises FaultInjectingFs, a filesystem service record that logs every call and can change
 * calls as they pass through. It can fail call N or calls matching a member and path suffix, crash
 * at call N inside a forked child, refuse mutations outside a chosen root, answer a chosen free
 * space, and limit the open modes it offers. Each test drives it through FsCalls, whose helpers
 * can make several service calls each, then inspects the log and the files left on disk.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/fault_injecting_fs.hpp"
#include "support/forked_child.hpp"
#include "support/fs_calls.hpp"
#include "support/temp_dir.hpp"

namespace {

using tarven::test::FsMember;

class FaultInjection : public testing::Test {
protected:
    tarven::test::TempDir dir;
    tarven::test::FaultInjectingFs injector;
    // Members are built in declaration order, so the record is taken from an injector that already
    // exists, and fs wraps that record.
    tarven_fs_service record = injector.record();
    tarven::test::FsCalls fs{record};
};

TEST_F(FaultInjection, LogsEveryCallInOrder) {
    ASSERT_EQ(fs.write_file(dir / "a", "x"), 0);
    ASSERT_EQ(fs.rename(dir / "a", dir / "b", false), 0);
    std::int32_t kind = 0;
    std::uint64_t size = 0;
    ASSERT_EQ(fs.stat_kind(dir / "b", false, kind, size), 0);

    const auto& calls = injector.calls();
    // write_file becomes open, write and close, so together with the rename and stat_kind there
    // are five calls.
    ASSERT_EQ(calls.size(), 5u) << injector.describe_log();
    EXPECT_EQ(describe(calls[0]), "#1 open " + (dir / "a") + " mode 2 = 0");
    EXPECT_EQ(calls[1].member, FsMember::write);
    EXPECT_EQ(calls[1].path, dir / "a");  // a handle's call names its file
    EXPECT_EQ(calls[2].member, FsMember::close);
    EXPECT_EQ(describe(calls[3]), "#4 rename " + (dir / "a") + " -> " + (dir / "b") + " = 0");
    EXPECT_EQ(calls[4].member, FsMember::stat_kind);
    // Only calls that can change the disk are counted: open for writing, write and rename. Close
    // and stat_kind are not.
    EXPECT_EQ(injector.mutating_calls().size(), 3u);  // open for writing, write, rename
}

TEST_F(FaultInjection, FailsCallNumberNWithTheChosenStatus) {
    // Call 1 is write_file's open, so call 2 is its write.
    injector.fail_call(2, TARVEN_SERVICE_NO_SPACE);
    EXPECT_EQ(fs.write_file(dir / "a", "content"), TARVEN_SERVICE_NO_SPACE);
    // The open created the file, but the failed write left it empty.
    EXPECT_EQ(dir.read("a"), "");  // the open ran, the write did not

    const auto& calls = injector.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[0].injected);
    EXPECT_TRUE(calls[1].injected);
    EXPECT_EQ(calls[1].status, TARVEN_SERVICE_NO_SPACE);
    EXPECT_EQ(calls[2].member, FsMember::close);  // the handle was still released
}

TEST_F(FaultInjection, AFailedCloseStillFreesItsHandle) {
    // An empty suffix matches every path, so every close fails. The data was written before the
    // failing close.
    injector.fail_matching(FsMember::close, "", TARVEN_SERVICE_IO_ERROR);
    EXPECT_EQ(fs.write_file(dir / "a", "content"), TARVEN_SERVICE_IO_ERROR);
    EXPECT_EQ(dir.read("a"), "content");  // ASan would report the leaked handle
}

TEST_F(FaultInjection, FailsCallsMatchingAMemberAndPathSuffix) {
    dir.write("x.jar", "j");
    dir.write("y.txt", "t");
    // The final argument limits the fault to one firing. Only a rename whose path ends in ".jar"
    // matches.
    injector.fail_matching(FsMember::rename, ".jar", TARVEN_SERVICE_ACCESS_DENIED, 1);
    EXPECT_EQ(fs.rename(dir / "y.txt", dir / "z.txt", false), 0);
    EXPECT_EQ(fs.remove(dir / "x.jar"), 0);  // another member is not affected
    dir.write("x.jar", "j");
    EXPECT_EQ(fs.rename(dir / "x.jar", dir / "w.jar", false), TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_TRUE(dir.exists("x.jar"));
    EXPECT_EQ(fs.rename(dir / "x.jar", dir / "w.jar", false), 0);  // fired once only
    EXPECT_EQ(dir.read("w.jar"), "j");
}

TEST_F(FaultInjection, CrashesAtCallNInAForkedChild) {
    dir.write("a", "x");
    // The crash count is set in the parent, so the forked child starts with it and an empty log.
    // The child's calls are logged in the child's memory, which is why the parent's log stays
    // empty.
    injector.crash_at(2);
    const auto outcome = tarven::test::run_in_child([&] {
        fs.rename(dir / "a", dir / "b", false);  // call 1
        fs.rename(dir / "b", dir / "c", false);  // call 2: never performed
    });
    EXPECT_TRUE(outcome.crashed);
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(dir.exists("b"));
    EXPECT_FALSE(dir.exists("c"));
    EXPECT_TRUE(injector.calls().empty());  // the parent made no calls

    // The single call in this child never reaches call 3, so it runs to completion.
    injector.crash_at(3);
    const auto finished = tarven::test::run_in_child([&] { fs.remove(dir / "b"); });
    EXPECT_TRUE(finished.completed);
    EXPECT_FALSE(dir.exists("b"));
}

TEST_F(FaultInjection, CrashingOutsideAChildIsATestFailure) {
    injector.crash_at(1);
    // Outside run_in_child, the crash is reported as a non-fatal test failure instead of ending
    // the process.
    EXPECT_NONFATAL_FAILURE(fs.remove(dir / "missing"), "works only inside run_in_child");
}

TEST_F(FaultInjection, MutatingCallsOutsideTheRootAreRefusedAndReported) {
    tarven::test::TempDir outside;
    outside.write("keep", "x");
    // Only mutating calls are confined to the root. The read of a file outside the root succeeds.
    injector.confine_to(dir.path());

    EXPECT_EQ(fs.make_dirs(dir / "inside/deep"), 0);
    std::string content;
    EXPECT_EQ(fs.read_file(outside / "keep", content), 0);  // reading is fine

    int status = 0;
    // The refused call returns ACCESS_DENIED and reports a failure that names the root, and the
    // file stays in place.
    EXPECT_NONFATAL_FAILURE(status = fs.remove(outside / "keep"), "left " + dir.path());
    EXPECT_EQ(status, TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_TRUE(outside.exists("keep"));

    // A path that leaves the root through ".." is caught too, and the failure names it.
    EXPECT_NONFATAL_FAILURE(fs.write_file(dir / "inside/../../escape", "x"), "escape");
    EXPECT_NONFATAL_FAILURE(fs.rename(dir / "inside", outside / "moved", false), "moved");
    EXPECT_TRUE(dir.exists("inside/deep"));
}

TEST_F(FaultInjection, AnswersAChosenFreeSpace) {
    std::uint64_t bytes = 0;
    injector.set_free_space(1234);
    EXPECT_EQ(fs.free_space(dir.path(), bytes), 0);
    EXPECT_EQ(bytes, 1234u);
    // clear_faults removes the chosen answer, so free_space returns the real figure, which the
    // test expects to differ from 1234.
    injector.clear_faults();
    EXPECT_EQ(fs.free_space(dir.path(), bytes), 0);
    EXPECT_NE(bytes, 1234u);
}

TEST_F(FaultInjection, OffersOnlyTheOpenModesUpToTheChosenOne) {
    // Modes above the chosen one fail with IO_ERROR before any file is made. This relies on
    // CREATE_PRIVATE being above CREATE_NEW.
    injector.offer_open_modes_up_to(TARVEN_OPEN_CREATE_NEW);
    void* handle = nullptr;
    EXPECT_EQ(fs.open(dir / "secret", TARVEN_OPEN_CREATE_PRIVATE, &handle), TARVEN_SERVICE_IO_ERROR);
    EXPECT_FALSE(dir.exists("secret"));
    ASSERT_EQ(fs.open(dir / "new", TARVEN_OPEN_CREATE_NEW, &handle), 0);
    EXPECT_EQ(fs.close(handle), 0);
    injector.clear_faults();
    ASSERT_EQ(fs.open(dir / "secret", TARVEN_OPEN_CREATE_PRIVATE, &handle), 0);
    EXPECT_EQ(fs.close(handle), 0);
}

}  // namespace
