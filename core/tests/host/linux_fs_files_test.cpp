/*
 * Runs the Linux filesystem service through FsCalls against a fresh temporary folder per test. The
 * tests check the record's shape, what each open mode does to existing and missing files, and the
 * permissions and close-on-exec flag of new files. They also check positional and ordinary reads,
 * full writes and a full device, and file sizes through links. Further cases cover refusing FIFOs,
 * devices and folders without blocking, paths holding a NUL byte, and owner-only creation that
 * follows no link. The numeric statuses line up with the errno table, for example 1 for a missing
 * path and 6 for an existing one.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"
#include "support/fs_calls.hpp"
#include "support/temp_dir.hpp"

namespace {

using tarven::host::detail::FileHandle;

class LinuxFsFiles : public testing::Test {
protected:
    // The service is declared before fs, so it exists when fs wraps it.
    tarven_fs_service service = tarven::host::make_linux_fs_service();
    tarven::test::FsCalls fs{service};
    tarven::test::TempDir dir;
};

TEST_F(LinuxFsFiles, TheRecordIsCompleteWithANullUser) {
    // struct_size is the record's declared size. A service made by make_linux_fs_service has no
    // user pointer.
    EXPECT_EQ(service.struct_size, 152u);
    EXPECT_EQ(service.user, nullptr);
    EXPECT_NE(service.same_file, nullptr);
}

TEST_F(LinuxFsFiles, ModesOutsideOneToFiveCreateNothing) {
    // Unknown modes, on either side of the valid range, are refused with 5 before anything is
    // created.
    for (const std::uint32_t mode : {0u, 6u, 99u}) {
        void* handle = nullptr;
        EXPECT_EQ(fs.open(dir / "new", mode, &handle), 5) << mode;
        EXPECT_FALSE(dir.exists("new"));
    }
}

TEST_F(LinuxFsFiles, OpenModes) {
    dir.write("f", "old content");
    void* handle = nullptr;

    // CREATE_NEW refuses a file that exists, with 6, and leaves its content alone.
    ASSERT_EQ(fs.open(dir / "f", TARVEN_OPEN_CREATE_NEW, &handle), 6);
    EXPECT_EQ(dir.read("f"), "old content");

    ASSERT_EQ(fs.open(dir / "f", TARVEN_OPEN_APPEND, &handle), 0);
    EXPECT_EQ(fs.write(handle, "+more"), 0);
    EXPECT_EQ(fs.close(handle), 0);
    EXPECT_EQ(dir.read("f"), "old content+more");

    // WRITE truncates, so only "new" remains.
    ASSERT_EQ(fs.open(dir / "f", TARVEN_OPEN_WRITE, &handle), 0);
    EXPECT_EQ(fs.write(handle, "new"), 0);
    EXPECT_EQ(fs.close(handle), 0);
    EXPECT_EQ(dir.read("f"), "new");

    ASSERT_EQ(fs.open(dir / "g", TARVEN_OPEN_CREATE_NEW, &handle), 0);
    EXPECT_EQ(fs.close(handle), 0);
    EXPECT_TRUE(dir.exists("g"));

    // A missing file, a missing parent folder and a path under a regular file all give 1. ENOENT
    // and ENOTDIR share that status in the errno table.
    EXPECT_EQ(fs.open(dir / "missing", TARVEN_OPEN_READ, &handle), 1);
    EXPECT_EQ(fs.open(dir / "no/such/folder/p", TARVEN_OPEN_CREATE_PRIVATE, &handle), 1);
    EXPECT_EQ(fs.open(dir / "no/such/folder/f", TARVEN_OPEN_WRITE, &handle), 1);
    EXPECT_EQ(fs.open(dir / "f/under-a-file", TARVEN_OPEN_WRITE, &handle), 1);
}

TEST_F(LinuxFsFiles, NewFilesGet0666LessTheUmaskAndEveryDescriptorClosesOnExec) {
    // With umask 022, a new file's mode is 0666 & ~022 = 0644. The old mask is put back straight
    // after the open.
    const mode_t old_mask = ::umask(022);
    void* handle = nullptr;
    ASSERT_EQ(fs.open(dir / "f", TARVEN_OPEN_WRITE, &handle), 0);
    ::umask(old_mask);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "f").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_NE(::fcntl(static_cast<FileHandle*>(handle)->descriptor, F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(fs.close(handle), 0);
}

TEST_F(LinuxFsFiles, ReadAndReadAt) {
    dir.write("f", "0123456789");
    void* handle = nullptr;
    ASSERT_EQ(fs.open(dir / "f", TARVEN_OPEN_READ, &handle), 0);
    std::string out;
    EXPECT_EQ(fs.read(handle, out, 4), 0);
    EXPECT_EQ(out, "0123");
    // A positional read leaves the position of `read` where it was.
    EXPECT_EQ(fs.read_at(handle, 7, out, 100), 0);
    EXPECT_EQ(out, "789");
    EXPECT_EQ(fs.read(handle, out, 100), 0);
    EXPECT_EQ(out, "456789");
    // At the end of the file, a read gives no bytes and status 0, not an error. Offsets at or past
    // the end do the same.
    EXPECT_EQ(fs.read(handle, out, 100), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(fs.read_at(handle, 10, out, 4), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(fs.read_at(handle, 1000, out, 4), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(fs.close(handle), 0);
}

TEST_F(LinuxFsFiles, WritesEveryByteAndReportsAFullDevice) {
    // A little over 3 MiB, filled with a pattern so that a dropped or repeated piece would not
    // match on read-back.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
    void* handle = nullptr;
    ASSERT_EQ(fs.open(dir / "big", TARVEN_OPEN_WRITE, &handle), 0);
    EXPECT_EQ(fs.write(handle, ""), 0);
    EXPECT_EQ(fs.write(handle, big), 0);
    EXPECT_EQ(fs.sync(handle), 0);
    EXPECT_EQ(fs.close(handle), 0);
    EXPECT_EQ(dir.read("big"), big);

    // Writes to /dev/full fail with ENOSPC, which comes back as status 2.
    ASSERT_EQ(fs.open("/dev/full", TARVEN_OPEN_APPEND, &handle), 0);
    EXPECT_EQ(fs.write(handle, "x"), 2);
    EXPECT_EQ(fs.close(handle), 0);
}

TEST_F(LinuxFsFiles, FileSize) {
    dir.write("f", "12345");
    ::symlink("f", (dir / "link").c_str());
    std::uint64_t size = 0;
    EXPECT_EQ(fs.file_size(dir / "f", size), 0);
    EXPECT_EQ(size, 5u);
    // file_size follows the symbolic link to the 5-byte file. A folder gives 5 and a missing path
    // gives 1.
    EXPECT_EQ(fs.file_size(dir / "link", size), 0);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(fs.file_size(dir.path(), size), 5);
    EXPECT_EQ(fs.file_size(dir / "missing", size), 1);
}

// A FIFO where a file was expected is refused at once (another user who owns
// the folder could put one there to hold the caller), and only a regular file
// is read.
TEST_F(LinuxFsFiles, OnlyRegularFilesOpenAndOpeningNeverWaits) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0700), 0);
    const struct {
        std::string path;
        std::uint32_t mode;
    } cases[] = {
        {dir / "fifo", TARVEN_OPEN_READ},   {dir / "fifo", TARVEN_OPEN_WRITE},
        {dir / "fifo", TARVEN_OPEN_APPEND}, {"/dev/null", TARVEN_OPEN_READ},
        {dir / "folder", TARVEN_OPEN_READ},
    };
    for (const auto& c : cases) {
        void* handle = nullptr;
        // The open runs on another thread, so an open that blocks is caught by the 10-second
        // timeout instead of hanging the whole run.
        auto opening = std::async(std::launch::async, [&] { return fs.open(c.path, c.mode, &handle); });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Open the other end so the waiting call returns and the test can end.
            const int other_end = ::open((dir / "fifo").c_str(), O_RDWR | O_NONBLOCK);
            opening.wait();
            ::close(other_end);
            if (handle) fs.close(handle);
            ADD_FAILURE() << c.path << " mode " << c.mode << ": the open waited for another program";
            continue;
        }
        // Every non-regular target, including /dev/null and a folder, must be refused with 5.
        EXPECT_EQ(opening.get(), 5) << c.path << " mode " << c.mode;
        if (handle) fs.close(handle);
    }
    // A regular file still reads and writes as before, with blocking calls.
    dir.write("f", "text");
    void* handle = nullptr;
    ASSERT_EQ(fs.open(dir / "f", TARVEN_OPEN_APPEND, &handle), 0);
    // The non-blocking guard must not stay on the descriptor of a regular file, so later reads and
    // writes block as usual.
    EXPECT_EQ(::fcntl(static_cast<FileHandle*>(handle)->descriptor, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(fs.write(handle, "+"), 0);
    EXPECT_EQ(fs.close(handle), 0);
    EXPECT_EQ(dir.read("f"), "text+");
}

TEST_F(LinuxFsFiles, APathHoldingANulByteIsNeverShortened) {
    // The path is dir/f followed by a NUL and "tail". A C-string call would see only dir/f, so the
    // service must refuse the whole path.
    const std::string path = dir / "f" + std::string(1, '\0') + "tail";
    void* handle = nullptr;
    EXPECT_EQ(fs.open(path, TARVEN_OPEN_WRITE, &handle), 5);
    EXPECT_EQ(fs.make_dirs(path), 5);
    EXPECT_FALSE(dir.exists("f"));
    dir.write("f", "keep");
    // Removal is refused too, and the real file "f" survives.
    EXPECT_EQ(fs.remove(path), 5);
    EXPECT_TRUE(dir.exists("f"));
}

}  // namespace

namespace {

// A private file is owner-only from its creation, whatever the umask, and
// never reached through a link planted at its name.
TEST_F(LinuxFsFiles, PrivateCreationIsOwnerOnlyAndFollowsNoLink) {
    // The umask is set to 022 on purpose, to show it has no effect: the file still comes out 0600.
    const mode_t old_mask = ::umask(022);
    void* handle = nullptr;
    ASSERT_EQ(fs.open(dir / "secret", TARVEN_OPEN_CREATE_PRIVATE, &handle), 0);
    struct stat info {};
    ASSERT_EQ(::fstat(static_cast<FileHandle*>(handle)->descriptor, &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(fs.close(handle), 0);
    // A second private create of the same name gives 6 instead of reusing the file.
    EXPECT_EQ(fs.open(dir / "secret", TARVEN_OPEN_CREATE_PRIVATE, &handle), 6);

    // The link is left dangling. Refusing it with 6 and creating no "target" shows the open
    // neither followed the link nor created through it.
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
    EXPECT_EQ(fs.open(dir / "link", TARVEN_OPEN_CREATE_PRIVATE, &handle), 6);
    EXPECT_FALSE(dir.exists("target"));
    ::umask(old_mask);
}

}  // namespace
