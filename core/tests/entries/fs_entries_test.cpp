/*
 * Tests the file entry points over a test host whose file service can have faults injected and
 * counts its calls. The cases are: atomic writes and how they fail, rename with and without
 * overwrite, deleting, free space, locks that outlive the context that took them, argument
 * refusals, and a host with no file service. A fixture makes the host and a fresh error record for
 * each test, and resolves relative paths inside the host's folder.
 */
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "support/test_host.hpp"

namespace {

using tarven::test::FsMember;

class FsEntries : public ::testing::Test {
protected:
    tarven::test::TestHost host;
    tarven_error error{};

    // Each test starts with an initialised error record, so each sentence checked comes from the
    // call under test.
    void SetUp() override { tarven_error_init(&error); }

    int write_atomic(std::string_view relative, const char* data, uint64_t length) {
        const std::string path = host.path(relative);
        return tarven_fs_write_atomic(host.context(), path.data(), path.size(), data, length, &error);
    }
};

TEST_F(FsEntries, AtomicWriteReplacesTheTarget) {
    host.dir.write("settings.json", "old");
    ASSERT_EQ(write_atomic("settings.json", "new text", 8), TARVEN_OK);
    EXPECT_EQ(host.dir.read("settings.json"), "new text");
    // A null data pointer is accepted when the length is 0 and gives an empty file.
    ASSERT_EQ(write_atomic("empty.txt", nullptr, 0), TARVEN_OK);
    EXPECT_EQ(host.dir.read("empty.txt"), "");
    // The temporary file beside the target must be gone after a successful write.
    EXPECT_FALSE(host.dir.exists("settings.json.tarven-tmp"));
}

TEST_F(FsEntries, AtomicWriteFailuresLeaveTheTargetAndNoTemporary) {
    struct Case {
        FsMember member;
        int host_status;
        int status;
        const char* message;
    };
    // Only a write that runs out of space gives TARVEN_E_NO_SPACE; every other fault maps to
    // TARVEN_E_IO, and only a failed open names the temporary file.
    const Case cases[] = {
        {FsMember::open, TARVEN_SERVICE_ACCESS_DENIED, TARVEN_E_IO, "atomic write (create temp): access denied"},
        {FsMember::write, TARVEN_SERVICE_NO_SPACE, TARVEN_E_NO_SPACE, "atomic write: no space left"},
        {FsMember::sync, TARVEN_SERVICE_IO_ERROR, TARVEN_E_IO, "atomic write: I/O error"},
        {FsMember::close, TARVEN_SERVICE_IO_ERROR, TARVEN_E_IO, "atomic write: I/O error"},
        {FsMember::rename, TARVEN_SERVICE_IO_ERROR, TARVEN_E_IO, "atomic write: I/O error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        host.dir.write("settings.json", "old");
        // Faults are cleared at the start of each case, so only this case's injected fault is
        // active.
        host.fs.clear_faults();
        host.fs.fail_matching(c.member, "", c.host_status);
        EXPECT_EQ(write_atomic("settings.json", "new", 3), c.status);
        EXPECT_STREQ(error.message, c.message);
        host.fs.clear_faults();
        // Whichever step failed, the old content stays and no temporary file is left.
        EXPECT_EQ(host.dir.read("settings.json"), "old");
        EXPECT_FALSE(host.dir.exists("settings.json.tarven-tmp"));
    }
}

TEST_F(FsEntries, MoveDeleteAndFreeSpace) {
    const std::string a = host.dir.write("a.txt", "a");
    const std::string b = host.dir.write("b.txt", "b");
    // The final 0 refuses to overwrite an existing target, and 1 replaces it.
    EXPECT_EQ(tarven_fs_rename(host.context(), a.data(), a.size(), b.data(), b.size(), 0, &error), TARVEN_E_IO);
    EXPECT_STREQ(error.message, "move: already exists");
    ASSERT_EQ(tarven_fs_rename(host.context(), a.data(), a.size(), b.data(), b.size(), 1, &error), TARVEN_OK);
    EXPECT_EQ(host.dir.read("b.txt"), "a");
    ASSERT_EQ(tarven_fs_remove(host.context(), b.data(), b.size(), &error), TARVEN_OK);
    EXPECT_FALSE(host.dir.exists("b.txt"));
    // Deleting a path that is already gone succeeds.
    EXPECT_EQ(tarven_fs_remove(host.context(), b.data(), b.size(), &error), TARVEN_OK);
    host.fs.fail_matching(FsMember::remove, "", TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_EQ(tarven_fs_remove(host.context(), b.data(), b.size(), &error), TARVEN_E_IO);
    EXPECT_STREQ(error.message, "delete: access denied");
    // Free space comes from the test service's set value, not the real disk.
    host.fs.set_free_space(12345);
    uint64_t bytes = 0;
    ASSERT_EQ(tarven_fs_free_space(host.context(), a.data(), a.size(), &bytes, &error), TARVEN_OK);
    EXPECT_EQ(bytes, 12345u);
}

// A lock taken through a context stays held after that context is freed, until
// tarven_lock_release.
TEST_F(FsEntries, LockHandlesOutliveTheirContext) {
    const std::string lock_file = host.path(".tarven-mods.lock");
    tarven_fs_service record = host.fs.record();
    tarven_host_services services{};
    services.struct_size = TARVEN_HOST_SERVICES_SIZE;
    services.fs = &record;
    tarven_context* own = nullptr;
    ASSERT_EQ(tarven_context_new(&services, &own, nullptr), TARVEN_OK);
    tarven_lock* held = nullptr;
    ASSERT_EQ(tarven_fs_lock(own, lock_file.data(), lock_file.size(), &held, &error), TARVEN_OK);
    // From here only the lock handle remains of the first context.
    tarven_context_free(own);

    tarven_lock* second = nullptr;
    EXPECT_EQ(tarven_fs_lock(host.context(), lock_file.data(), lock_file.size(), &second, &error),
              TARVEN_E_LOCKED);
    EXPECT_STREQ(error.message, "lock: locked by another holder");
    // A refused lock leaves the out handle null.
    EXPECT_EQ(second, nullptr);

    tarven_lock_release(held);
    ASSERT_EQ(tarven_fs_lock(host.context(), lock_file.data(), lock_file.size(), &second, &error), TARVEN_OK);
    tarven_lock_release(second);
    // Releasing a null handle is accepted.
    tarven_lock_release(nullptr);
}

TEST_F(FsEntries, Refusals) {
    uint64_t bytes = 0;
    // An empty path with length 0 counts as missing.
    EXPECT_EQ(tarven_fs_rename(host.context(), "a", 1, "", 0, 0, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "from and to are required");
    EXPECT_EQ(tarven_fs_remove(host.context(), nullptr, 0, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "path is required");
    EXPECT_EQ(tarven_fs_free_space(host.context(), "/", 1, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "path and out_bytes are required");
    EXPECT_EQ(tarven_fs_lock(host.context(), "/x", 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "lock_file and out are required");
    EXPECT_EQ(tarven_fs_write_atomic(host.context(), "/x", 2, nullptr, 3, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "path is required; data needs a pointer unless length is 0");
    // Every refusal above happened before the file service was called.
    EXPECT_EQ(host.fs.call_count(), 0);
    // This check comes after the call count, as it passes no context.
    EXPECT_EQ(tarven_fs_free_space(nullptr, "/", 1, &bytes, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "ctx is required");
}

TEST(FsEntriesWithoutFiles, ReportTheMissingService) {
    tarven::test::TestHost host;
    // The file service is switched off before host.context() is first called.
    host.with_fs = false;
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_fs_remove(host.context(), "/x", 2, &error), TARVEN_E_UNSUPPORTED);
    EXPECT_STREQ(error.message, "the host did not provide the file system service");
    EXPECT_EQ(tarven_fs_write_atomic(host.context(), "/x", 2, "a", 1, &error), TARVEN_E_UNSUPPORTED);
}

}  // namespace
