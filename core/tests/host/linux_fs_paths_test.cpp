/*
 * Exercises the Linux file-system service's path calls (rename, remove, stat_kind, same_file and
 * free_space) against files, links, hard links and fifos built with raw POSIX calls in a temporary
 * directory. Each test calls the service through FsCalls, then checks both the result code and
 * what is left on disk. Codes seen here are 0 for success, 1 for not found and 6 for a rename that
 * would overwrite. Free space is compared with Python's os.statvfs, run as a child process, within
 * a tolerance.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"
#include "support/fs_calls.hpp"
#include "support/temp_dir.hpp"

namespace {

class LinuxFsPaths : public testing::Test {
protected:
    tarven_fs_service service = tarven::host::make_linux_fs_service();
    tarven::test::FsCalls fs{service};
    tarven::test::TempDir dir;
};

TEST_F(LinuxFsPaths, RenameWithoutReplaceNeverOverwrites) {
    dir.write("a", "from");
    dir.write("b", "target");
    ::symlink("nowhere", (dir / "dangling").c_str());

    // An existing target gives 6 and leaves both files as they were; a dangling link counts as an
    // existing target because its own name is taken.
    EXPECT_EQ(fs.rename(dir / "a", dir / "b", false), 6);
    EXPECT_EQ(dir.read("a"), "from");
    EXPECT_EQ(dir.read("b"), "target");

    EXPECT_EQ(fs.rename(dir / "a", dir / "dangling", false), 6);
    EXPECT_EQ(dir.read("a"), "from");

    EXPECT_EQ(fs.rename(dir / "a", dir / "c", false), 0);
    EXPECT_FALSE(dir.exists("a"));
    EXPECT_EQ(dir.read("c"), "from");
}

TEST_F(LinuxFsPaths, RenameWithReplace) {
    dir.write("a", "from");
    dir.write("b", "target");
    EXPECT_EQ(fs.rename(dir / "a", dir / "b", true), 0);
    EXPECT_FALSE(dir.exists("a"));
    EXPECT_EQ(dir.read("b"), "from");
    // A missing source gives 1 with or without replace.
    EXPECT_EQ(fs.rename(dir / "missing", dir / "b", true), 1);
    EXPECT_EQ(fs.rename(dir / "missing", dir / "z", false), 1);
}

TEST_F(LinuxFsPaths, RenameCanKeepThePermissionBitsOfTheReplacedFile) {
    // Each case renames a 0640 file onto case/script. Keeping permissions copies the bits of a
    // regular file being replaced, so a 0755 target gives 0755. With no target, a link at the
    // target or a plain replace, the moved file keeps its own 0640; a link is replaced itself
    // while the file it pointed to keeps "old text".
    const struct {
        const char* label;
        std::int32_t replace;
        mode_t target_mode;  // 0: no target; a link to a file of this mode for `link`
        bool link;
        mode_t expected;
    } cases[] = {
        {"executable script", TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS, 0755, false, 0755},
        {"owner-only script", TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS, 0700, false, 0700},
        {"no target", TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS, 0, false, 0640},
        {"a link is not looked through", TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS, 0755, true, 0640},
        {"plain replace", TARVEN_RENAME_REPLACE, 0755, false, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clearing case/ first means each case starts with no target left by the one before.
        std::filesystem::remove_all(dir / "case");
        const std::string from = dir.write("case/new", "new text");
        ASSERT_EQ(::chmod(from.c_str(), 0640), 0);
        const std::string to = dir / "case/script";
        if (c.target_mode != 0) {
            const std::string file = dir.write(c.link ? "case/elsewhere" : "case/script", "old text");
            ASSERT_EQ(::chmod(file.c_str(), c.target_mode), 0);
            if (c.link) {
                ASSERT_EQ(::symlink(file.c_str(), to.c_str()), 0);
            }
        }
        ASSERT_EQ(fs.rename(from, to, c.replace), 0);
        struct stat info {};
        // lstat does not follow links, so S_ISREG shows that a link at the target was replaced
        // rather than written through.
        ASSERT_EQ(::lstat(to.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
        EXPECT_EQ(info.st_mode & 07777, c.expected);
        EXPECT_EQ(dir.read("case/script"), "new text");
        EXPECT_FALSE(dir.exists("case/new"));
        if (c.link) {
            EXPECT_EQ(dir.read("case/elsewhere"), "old text");
        }
    }
}

TEST_F(LinuxFsPaths, RenameMovesFoldersAndWorksWithRelativeTargets) {
    dir.write("folder/inside", "x");
    EXPECT_EQ(fs.rename(dir / "folder", dir / "moved", false), 0);
    EXPECT_EQ(dir.read("moved/inside"), "x");

    // A target without a slash is synced through "." ; the cwd must not matter.
    const std::string old_cwd = std::filesystem::current_path();
    // chdir changes the working directory of the whole process, so it is restored before the next
    // checks read through dir.
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    EXPECT_EQ(fs.rename("moved", "renamed", false), 0);
    ASSERT_EQ(::chdir(old_cwd.c_str()), 0);
    EXPECT_EQ(dir.read("renamed/inside"), "x");
}

TEST_F(LinuxFsPaths, RemoveDeletesFilesAndLinksButNotTheirTargets) {
    dir.write("f", "x");
    ::symlink("f", (dir / "link").c_str());
    // Removing a link leaves the file it points to; removing a file that is already gone, even
    // under missing folders, returns 0.
    EXPECT_EQ(fs.remove(dir / "link"), 0);
    EXPECT_FALSE(dir.exists("link"));
    EXPECT_TRUE(dir.exists("f"));
    EXPECT_EQ(fs.remove(dir / "f"), 0);
    EXPECT_FALSE(dir.exists("f"));
    EXPECT_EQ(fs.remove(dir / "f"), 0);
    EXPECT_EQ(fs.remove(dir / "no/such/folder/f"), 0);
}

TEST_F(LinuxFsPaths, StatKind) {
    dir.write("f", "12345");
    dir.write("folder/x", "");
    ::symlink("folder", (dir / "folder-link").c_str());
    ::symlink("nowhere", (dir / "dangling").c_str());
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    // Kinds: 0 nothing there, 1 file, 2 folder, 3 link, 4 other such as a fifo. Size is the byte
    // count of a regular file and 0 otherwise. With follow, a link reports its target's kind, so a
    // dangling one reports 0; every case, missing paths included, still returns 0.
    struct Case {
        const char* path;
        bool follow;
        std::int32_t kind;
        std::uint64_t size;
    };
    const Case cases[] = {
        {"f", false, 1, 5},           {"f", true, 1, 5},
        {"folder", false, 2, 0},      {"folder-link", false, 3, 0},
        {"folder-link", true, 2, 0},  {"dangling", false, 3, 0},
        {"dangling", true, 0, 0},     {"fifo", false, 4, 0},
        {"missing", false, 0, 0},     {"f/under-a-file", true, 0, 0},
    };
    for (const Case& c : cases) {
        // The sentinels -1 and 99 show that the call writes both outputs every time.
        std::int32_t kind = -1;
        std::uint64_t size = 99;
        EXPECT_EQ(fs.stat_kind(dir / c.path, c.follow, kind, size), 0) << c.path;
        EXPECT_EQ(kind, c.kind) << c.path << " follow " << c.follow;
        EXPECT_EQ(size, c.size) << c.path;
    }
}

TEST_F(LinuxFsPaths, SameFile) {
    dir.write("f", "x");
    dir.write("g", "x");
    ASSERT_EQ(::link((dir / "f").c_str(), (dir / "hard").c_str()), 0);
    ::symlink("f", (dir / "soft").c_str());
    std::int32_t same = -1;
    // same_file follows links: the soft link and its file give 1, as do hard links; two files with
    // equal contents give 0; a missing path on either side gives 1.
    EXPECT_EQ(fs.same_file(dir / "f", dir / "hard", same), 0);
    EXPECT_EQ(same, 1);
    EXPECT_EQ(fs.same_file(dir / "soft", dir / "f", same), 0);
    EXPECT_EQ(same, 1);
    EXPECT_EQ(fs.same_file(dir / "f", dir / "g", same), 0);
    EXPECT_EQ(same, 0);
    EXPECT_EQ(fs.same_file(dir / "f", dir / "missing", same), 1);
    EXPECT_EQ(fs.same_file(dir / "missing", dir / "f", same), 1);
}

// Python's os.statvfs is the oracle for the bytes an unprivileged user may write.
std::uint64_t python_free_bytes(const std::string& path) {
    // f_bavail*f_frsize is the blocks open to an unprivileged user times the block size; for
    // example 1000 blocks of 4096 bytes give 4,096,000. The path arrives as argv[1].
    const std::string command =
        "python3 -c 'import os,sys; s=os.statvfs(sys.argv[1]); print(s.f_bavail*s.f_frsize)' '" +
        path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::array<char, 64> line{};
    // Returns 0 when Python cannot run or prints nothing, which the caller's ASSERT_GT turns into
    // a failure.
    if (!pipe || std::fgets(line.data(), line.size(), pipe.get()) == nullptr) return 0;
    return std::stoull(line.data());
}

TEST_F(LinuxFsPaths, FreeSpaceOfAMissingPathIsThatOfItsNearestExistingAncestor) {
    // Other programs write to the same disk meanwhile: allow some drift.
    constexpr double tolerance = 256.0 * 1024 * 1024;
    const std::uint64_t expected = python_free_bytes(dir.path());
    ASSERT_GT(expected, 0u);

    std::uint64_t bytes = 0;
    // a/b/c does not exist, so its answer must match that of dir itself.
    EXPECT_EQ(fs.free_space(dir / "a/b/c", bytes), 0);
    EXPECT_NEAR(static_cast<double>(bytes), static_cast<double>(expected), tolerance);
    EXPECT_EQ(fs.free_space(dir.path(), bytes), 0);
    EXPECT_NEAR(static_cast<double>(bytes), static_cast<double>(expected), tolerance);

    const std::uint64_t root_expected = python_free_bytes("/");
    // Only / exists along this path, so the root's figure is expected.
    EXPECT_EQ(fs.free_space("/no-such-folder-for-tarven/x", bytes), 0);
    EXPECT_NEAR(static_cast<double>(bytes), static_cast<double>(root_expected), tolerance);
}

TEST_F(LinuxFsPaths, FreeSpaceBelowARegularFileIsNotFound) {
    dir.write("f", "x");
    std::uint64_t bytes = 0;
    // A regular file on the way stops the walk up to an ancestor, and the call gives 1.
    EXPECT_EQ(fs.free_space(dir / "f/inside", bytes), 1);
}

}  // namespace
