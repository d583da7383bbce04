// The one reader of outside files: a link at the file's own name is never
// followed, whoever placed it; and the owner that a sandbox hides (the
// overflow uid) is told apart from a real one, in a real user namespace.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "qt/host/bounded_file.hpp"
#include "qt/host/unknown_owner.hpp"
#include "core/tests/support/temp_dir.hpp"
#include "core/tests/support/user_namespace.hpp"

namespace {

using namespace tarven::host;
using tarven::test::TempDir;

// What each reader makes of `name` below `folder`: the result and the bytes.
std::pair<BoundedRead, std::string> read_whole(int folder, const char* name) {
    // Collects the chunks passed to the callback, with a 1024-byte limit. The text counts only
    // when the result is read.
    std::string text;
    const BoundedRead read =
        read_regular_file(folder, name, 1024, [&text](const char* data, std::size_t size) { text.append(data, size); });
    return {read, read == BoundedRead::read ? text : std::string()};
}

// The same read into a fixed 1024-byte buffer; size is the number of bytes filled.
std::pair<BoundedRead, std::string> read_into(int folder, const char* name) {
    unsigned char buffer[1024];
    std::size_t size = 0;
    const BoundedRead read = read_regular_file_into(folder, name, buffer, sizeof buffer, size);
    return {read, read == BoundedRead::read ? std::string(reinterpret_cast<char*>(buffer), size) : std::string()};
}

TEST(BoundedFile, ALinkAtTheNameIsNeverFollowed) {
    const TempDir dir;
    // The token is owner-only, and the links below try to reach it from the shared folder.
    dir.write("private/token", "secret");
    ::chmod((dir / "private/token").c_str(), 0600);
    dir.write("shared/plain", "plain");
    // The absolute link, the relative link and the one to a file in the same folder each sit at
    // the final name and must all be refused.
    ASSERT_EQ(::symlink((dir / "private/token").c_str(), (dir / "shared/absolute").c_str()), 0);
    ASSERT_EQ(::symlink("../private/token", (dir / "shared/relative").c_str()), 0);
    ASSERT_EQ(::symlink("plain", (dir / "shared/beside").c_str()), 0);
    // A link to a folder, used in the last case to show that links above the final name are
    // followed.
    ASSERT_EQ(::symlink("private", (dir / "linked-folder").c_str()), 0);
    // Opened as the folder that names in the cases are resolved against.
    const int shared = ::open((dir / "shared").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(shared, 0);
    const struct {
        int folder;
        std::string name;
        BoundedRead read;
        const char* text;
    } cases[] = {
        {shared, "absolute", BoundedRead::not_opened, ""},
        {shared, "relative", BoundedRead::not_opened, ""},
        {shared, "beside", BoundedRead::not_opened, ""},
        {AT_FDCWD, dir / "shared/absolute", BoundedRead::not_opened, ""},
        {shared, "plain", BoundedRead::read, "plain"},
        // Links among the folders above the name are the caller's to judge.
        {AT_FDCWD, dir / "linked-folder/token", BoundedRead::read, "secret"},
    };
    // Both readers must agree on every case, both in the result and in the bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_whole(c.folder, c.name.c_str()), std::make_pair(c.read, std::string(c.text)));
        EXPECT_EQ(read_into(c.folder, c.name.c_str()), std::make_pair(c.read, std::string(c.text)));
    }
    ::close(shared);
}

TEST(BoundedFile, TellsTheStatusOfTheFileItOpened) {
    const TempDir dir;
    dir.write("mine", "x");
    unsigned char buffer[16];
    std::size_t size = 0;
    // The optional last argument receives the status of the file that was actually opened.
    struct stat opened {};
    ASSERT_EQ(read_regular_file_into(AT_FDCWD, (dir / "mine").c_str(), buffer, sizeof buffer, size, &opened),
              BoundedRead::read);
    EXPECT_EQ(opened.st_uid, ::geteuid());
    EXPECT_EQ(opened.st_nlink, 1u);
    // Changing a file's owner needs root, so other users end the test here.
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown((dir / "mine").c_str(), 65534, 65534), 0);
    ASSERT_EQ(read_regular_file_into(AT_FDCWD, (dir / "mine").c_str(), buffer, sizeof buffer, size, &opened),
              BoundedRead::read);
    EXPECT_EQ(opened.st_uid, 65534u);
}

TEST(UnknownOwner, TheKernelsTexts) {
    using detail::maps_every_uid;
    using detail::overflow_uid_in;
    // A number with or without a trailing newline is accepted.
    EXPECT_EQ(overflow_uid_in("65534\n"), 65534u);
    EXPECT_EQ(overflow_uid_in("1000"), 1000u);
    // Rejected: empty text, a bare newline, non-digits, a sign, two numbers, 4294967295, and a
    // value too large for a uid.
    for (const char* bad : {"", "\n", "x", "-1\n", "65534 1\n", "4294967295\n", "99999999999\n"})
        EXPECT_EQ(overflow_uid_in(bad), std::nullopt) << bad;

    // As the kernel prints the maps: three numbers of width 10 per line.
    EXPECT_TRUE(maps_every_uid("         0          0 4294967295\n"));
    // Two lines that join up: 0 for 2147483648 ids covers up to 2147483647, then 2147483648 for
    // 2147483647 ids gives 4294967295 ids in all.
    EXPECT_TRUE(maps_every_uid("         0          0 2147483648\n2147483648 2147483648 2147483647\n"));
    // Partial maps: nothing, one id mapped to 1000, one id short of the full count, a gap at 65534
    // between 0..65533 and a line from 65535, trailing junk, and garbage.
    for (const char* partial : {"", "         0       1000          1\n", "         0          0 4294967294\n",
                                "         0          0 65534\n     65535      65535 4294901760\n",
                                "         0          0 4294967295 junk\n", "garbage\n"})
        EXPECT_FALSE(maps_every_uid(partial)) << partial;
}

TEST(UnknownOwner, OnlyInANamespaceThatHidesOwners) {
    std::string overflow_text;
    // The limit is 64 bytes, and .value() fails the test if the kernel's text does not parse.
    ASSERT_EQ(read_regular_file(AT_FDCWD, "/proc/sys/kernel/overflowuid", 64,
                                [&](const char* data, std::size_t size) { overflow_text.append(data, size); }),
              BoundedRead::read);
    const uid_t overflow = detail::overflow_uid_in(overflow_text).value();
    // Outside a user namespace the test checks the host side, then runs itself again inside one
    // and judges that run by its exit code.
    if (!tarven::test::inside_own_user_namespace()) {
        std::string map;
        ASSERT_EQ(read_regular_file(AT_FDCWD, "/proc/self/uid_map", 65536,
                                    [&](const char* data, std::size_t size) { map.append(data, size); }),
                  BoundedRead::read);
        // Where every id is mapped, the overflow uid is a real account (nobody).
        if (detail::maps_every_uid(map)) EXPECT_FALSE(is_unknown_owner(overflow));
        // The test's own uid is never reported as unknown.
        EXPECT_FALSE(is_unknown_owner(::geteuid()));
        const auto run = tarven::test::run_again_in_own_user_namespace();
        // Where user namespaces cannot be made, the test skips with the reason given.
        if (!run.unavailable.empty()) GTEST_SKIP() << run.unavailable;
        ASSERT_EQ(run.exit_code, 0) << "the test failed in its namespace (see above)";
        return;
    }
    // Inside the namespace, the overflow uid reads as an unknown owner.
    EXPECT_TRUE(is_unknown_owner(overflow));
    EXPECT_FALSE(is_unknown_owner(::geteuid()));
    // What the namespace shows for a file of another account: unknown.
    struct stat info {};
    ASSERT_EQ(::stat("/proc/sys/kernel/overflowuid", &info), 0);
    // For a non-root user in the namespace, root's file shows the overflow uid as its owner, which
    // must read as unknown.
    if (::geteuid() != 0) EXPECT_TRUE(is_unknown_owner(info.st_uid)) << "root's file, seen from a user's namespace";
}

}  // namespace
