/*
 * Exercises the Linux file-system service's folder calls (make_dirs, list_dir, remove_dir) on real
 * files in a fresh temporary directory for each test. Every call goes through FsCalls wrapped
 * around the service. What is left on disk is then checked with direct POSIX calls such as stat,
 * symlink and mkfifo rather than through the service. Result codes seen here are 0 for success, 1
 * for a missing or unusable path and 5 for a folder that is not empty.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"
#include "support/fs_calls.hpp"
#include "support/temp_dir.hpp"

namespace {

using tarven::test::DirEntry;

// fs is built from service, so service must stay declared before it.
class LinuxFsFolders : public testing::Test {
protected:
    tarven_fs_service service = tarven::host::make_linux_fs_service();
    tarven::test::FsCalls fs{service};
    tarven::test::TempDir dir;
};

TEST_F(LinuxFsFolders, MakeDirs) {
    EXPECT_EQ(fs.make_dirs(dir / "a/b/c"), 0);
    struct stat info {};
    EXPECT_EQ(::stat((dir / "a/b/c").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // A second call on an existing folder returns 0, and doubled or trailing slashes are accepted.
    EXPECT_EQ(fs.make_dirs(dir / "a/b/c"), 0);
    EXPECT_EQ(fs.make_dirs(dir / "a//b/d/"), 0);
    EXPECT_TRUE(dir.exists("a/b/d"));
    // An empty path also returns 0.
    EXPECT_EQ(fs.make_dirs(""), 0);

    dir.write("file", "x");
    // A path below a regular file fails with 1, while naming the file itself returns 0 and leaves
    // its contents untouched.
    EXPECT_EQ(fs.make_dirs(dir / "file/below"), 1);
    EXPECT_EQ(fs.make_dirs(dir / "file"), 0);
    EXPECT_EQ(dir.read("file"), "x");
}

TEST_F(LinuxFsFolders, ListDirReportsKindsWithoutFollowingLinks) {
    dir.write("folder/file", "x");
    dir.write("folder/sub/deeper", "x");
    ::symlink("sub", (dir / "folder/link-to-folder").c_str());
    ::symlink("nowhere", (dir / "folder/dangling").c_str());
    ASSERT_EQ(::mkfifo((dir / "folder/fifo").c_str(), 0600), 0);

    std::vector<DirEntry> entries;
    ASSERT_EQ(fs.list_dir(dir / "folder", entries), 0);
    // Listing order is not part of what is checked, so entries are sorted by name before
    // comparing.
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    // Kinds: 1 file, 2 folder, 3 link whether it points at a folder or nowhere, 4 anything else
    // such as the fifo.
    const std::vector<DirEntry> expected = {
        {"dangling", 3}, {"fifo", 4}, {"file", 1}, {"link-to-folder", 3}, {"sub", 2}};
    EXPECT_EQ(entries, expected);
}

TEST_F(LinuxFsFolders, ListDirStopsWhenTheCallbackAsks) {
    for (const char* name : {"a", "b", "c"}) dir.write(std::string("folder/") + name, "");
    std::vector<DirEntry> entries;
    // The third argument makes the callback ask to stop after one entry; stopping early still
    // returns 0.
    EXPECT_EQ(fs.list_dir(dir / "folder", entries, 1), 0);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(LinuxFsFolders, ListDirOfAnEmptyMissingOrNonFolderPath) {
    std::vector<DirEntry> entries;
    ASSERT_EQ(fs.make_dirs(dir / "empty"), 0);
    EXPECT_EQ(fs.list_dir(dir / "empty", entries), 0);
    EXPECT_TRUE(entries.empty());
    // A missing path and a regular file both give 1.
    EXPECT_EQ(fs.list_dir(dir / "missing", entries), 1);
    dir.write("file", "x");
    EXPECT_EQ(fs.list_dir(dir / "file", entries), 1);
}

TEST_F(LinuxFsFolders, RemoveDir) {
    dir.write("full/entry", "x");
    ASSERT_EQ(fs.make_dirs(dir / "empty"), 0);
    // A folder with contents gives 5 and is left in place; removing a folder that is already gone
    // returns 0.
    EXPECT_EQ(fs.remove_dir(dir / "full"), 5);
    EXPECT_TRUE(dir.exists("full/entry"));
    EXPECT_EQ(fs.remove_dir(dir / "empty"), 0);
    EXPECT_FALSE(dir.exists("empty"));
    EXPECT_EQ(fs.remove_dir(dir / "empty"), 0);
}

}  // namespace
