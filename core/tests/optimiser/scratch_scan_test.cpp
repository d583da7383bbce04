// The scratch-file walk on trees aged with utimensat, held against GNU find,
// and the choice of roots from the environment.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <tarven/tarven.h>

#include "optimiser/scratch_scan.hpp"
#include "support/temp_dir.hpp"

namespace {

using tarven::test::TempDir;
// Seconds in a day; the tests age files in whole days from the current time, so 7 * day = 604800
// makes the cutoff one week back.
constexpr std::int64_t day = 86400;

// A failing ASSERT_EQ here returns only from this helper, so the calling test goes on with a file
// whose times were not set.
void set_times(const std::string& path, std::int64_t access, std::int64_t modify) {
    // utimensat takes the access time first and the modification time second; zero nanoseconds
    // keep both on whole seconds, so find prints them without a fractional part.
    const timespec times[2] = {{access, 0}, {modify, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Writes `size` bytes of 'x' at `relative` below `dir`, ages the file, and returns its full path;
// a size of 0 leaves an empty file.
std::string file_of(const TempDir& dir, const std::string& relative, std::size_t size,
                    std::int64_t access, std::int64_t modify) {
    const std::string path = dir.write(relative, std::string(size, 'x'));
    set_times(path, access, modify);
    return path;
}

// Restores the variables a test changes.
class Environment {
public:
    // The value is copied into a string straight away, because a later setenv by the test may
    // invalidate the pointer getenv returned.
    explicit Environment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~Environment() {
        // A variable that was unset at construction is unset again; every other variable gets its
        // saved value back.
        for (const auto& [name, value] : saved_) set(name, value);
    }
    // An empty optional unsets the variable, which is how tests model a missing HOME or
    // XDG_CACHE_HOME.
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Totals computed independently of the walk, for comparison field by field with its result.
struct Oracle {
    std::uint64_t bytes = 0;
    std::uint64_t old_bytes = 0;
    std::uint64_t old_files = 0;
    std::set<std::string> old_paths;
};

// GNU find over the same tree, pruning what the walk never enters.
Oracle find_oracle(const std::string& root, std::int64_t cutoff, const std::string& home_trash) {
    // With -P, find does not follow links, so link-to-big and link-to-folder are neither followed
    // nor counted. Folders named com.apple.*, .Trash, .Trash- followed by a digit, or the home
    // Trash path are pruned. Only regular files owned by the current uid are printed, so the fifo
    // and a foreign file are left out.
    const std::string command =
        "find -P '" + root + "' \\( -type d \\( -name 'com.apple.*' -o -name .Trash -o -name '.Trash-[0-9]*' "
        "-o -path '" + home_trash + "' \\) -prune \\) -o -type f -user " + std::to_string(::getuid()) +
        " -printf '%s %A@ %T@ %p\\n'";
    FILE* find = ::popen(command.c_str(), "r");
    Oracle oracle;
    // If popen fails, the oracle stays at zero, and the fixed totals checked later in the test
    // would then expose the mismatch.
    if (find == nullptr) return oracle;
    char line[4096];
    while (std::fgets(line, sizeof line, find) != nullptr) {
        std::istringstream in(line);
        std::uint64_t size = 0;
        double access = 0;
        double modify = 0;
        std::string path;
        in >> size >> access >> modify;
        // The path is the rest of the line after the three numbers, so spaces inside a name
        // survive; getline drops the trailing newline.
        std::getline(in >> std::ws, path);
        oracle.bytes += size;
        // A file is old only when the later of its two times, floored to a second, is strictly
        // before the cutoff. at-cutoff has times cutoff and cutoff - day, so the later one equals
        // the cutoff and the file is not old. one-second-before has cutoff - 1 on both, so it is
        // old.
        if (static_cast<std::int64_t>(std::floor(std::max(access, modify))) < cutoff) {
            oracle.old_bytes += size;
            ++oracle.old_files;
            oracle.old_paths.insert(path);
        }
    }
    ::pclose(find);
    return oracle;
}

TEST(ScratchScan, AgreesWithFindOnAnAgedTree) {
    Environment environment({"XDG_DATA_HOME", "HOME"});
    TempDir dir;
    TempDir outside;
    // The walk's root is one folder below `dir`, and `outside` holds the link targets. A walk that
    // followed links would therefore count bytes that find never sees.
    const std::string root = dir / "root";
    const std::int64_t now = std::time(nullptr);
    const std::int64_t cutoff = now - 7 * day;
    const std::int64_t old = now - 30 * day;
    file_of(dir, "root/old1", 100, old, old);
    file_of(dir, "root/sub/deeper/old2", 200, old, old);
    file_of(dir, "root/sub/recent", 50, now, now);
    file_of(dir, "root/at-cutoff", 70, cutoff, cutoff - day);
    file_of(dir, "root/one-second-before", 75, cutoff - 1, cutoff - 1);
    // The contents are a month old, but the file was read a day ago, so it is not old.
    file_of(dir, "root/read-lately", 80, now - day, old);
    // A file whose name starts with com.apple. is still counted; only a folder with such a name is
    // pruned.
    file_of(dir, "root/com.apple.file", 30, old, old);
    file_of(dir, "root/com.apple.x/inside", 500, old, old);
    // .Trash-65534 and .Trash are pruned. .Trash-x has no digit after the dash, so kept is walked
    // and counted.
    file_of(dir, "root/.Trash-65534/files/trashed", 600, old, old);
    file_of(dir, "root/.Trash/trashed", 610, old, old);
    file_of(dir, "root/.Trash-x/kept", 40, old, old);
    // data/Trash is pruned only because XDG_DATA_HOME is pointed at root/data further down.
    file_of(dir, "root/data/Trash/files/trashed", 620, old, old);
    const std::string big = file_of(outside, "big", 0, old, old);
    // 10 << 20 is 10485760 bytes. A walk that followed link-to-big would be off by that much. The
    // times are set again after truncate, because truncate changes the modification time.
    ASSERT_EQ(::truncate(big.c_str(), 10 << 20), 0);
    set_times(big, old, old);
    file_of(outside, "folder/old-outside", 300, old, old);
    std::filesystem::create_symlink(big, root + "/link-to-big");
    std::filesystem::create_directory_symlink(outside / "folder", root + "/link-to-folder");
    ::mkfifo((root + "/pipe").c_str(), 0600);
    const std::string foreign = file_of(dir, "root/foreign", 900, old, old);
    // The file is given to another uid, 65534 unless the test already runs as 65534. chown
    // succeeds only with privilege; otherwise the file stays the tester's own and is counted.
    const uid_t other_user = ::getuid() == 65534 ? 65533 : 65534;
    const bool can_chown = ::chown(foreign.c_str(), other_user, other_user) == 0;
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);

    // The 7 is the week the cutoff is built from. The last argument caps the listed old paths, as
    // the next test shows; 100 is more than this tree has.
    const tarven::ScratchScan scan = tarven::scan_old_files({root}, now, 7, 100);
    const Oracle oracle = find_oracle(root, cutoff, root + "/data/Trash");

    EXPECT_EQ(scan.bytes, oracle.bytes);
    EXPECT_EQ(scan.old_bytes, oracle.old_bytes);
    EXPECT_EQ(scan.old_files, oracle.old_files);
    EXPECT_EQ(std::set<std::string>(scan.old_paths.begin(), scan.old_paths.end()), oracle.old_paths);
    // One folder entry for the single root, holding the root as given and the walk's total.
    ASSERT_EQ(scan.folders.size(), 1U);
    EXPECT_EQ(scan.folders[0].path, root);
    EXPECT_EQ(scan.folders[0].bytes, scan.bytes);
    // The tree's own figures, so that find and the walk cannot agree on nonsense.
    const std::uint64_t expected_bytes = 100 + 200 + 50 + 70 + 75 + 80 + 30 + 40 + (can_chown ? 0 : 900);
    // 100 + 200 + 50 + 70 + 75 + 80 + 30 + 40 = 645 bytes, or 1545 when chown failed and foreign
    // is still counted.
    EXPECT_EQ(scan.bytes, expected_bytes);
    // When foreign stays the tester's own, it is a sixth old file.
    EXPECT_EQ(scan.old_files, can_chown ? 5U : 6U);  // old1, old2, one-second-before, com.apple.file, kept
}

TEST(ScratchScan, CapsThePathsButCountsEveryOldFile) {
    TempDir dir;
    const std::int64_t now = std::time(nullptr);
    // Five files aged nine days, two past the week, with sizes 10 to 14.
    for (int i = 0; i < 5; ++i) file_of(dir, "old" + std::to_string(i), 10 + i, now - 9 * day, now - 9 * day);
    // The root has a trailing slash; listed paths must not double it, while the folder entry keeps
    // the root exactly as passed.
    const auto scan = tarven::scan_old_files({dir.path() + "/"}, now, 7, 2);
    EXPECT_EQ(scan.old_files, 5U);
    // Every old file is counted even though only two paths are listed: 10 + 11 + 12 + 13 + 14 =
    // 60.
    EXPECT_EQ(scan.old_bytes, 10U + 11 + 12 + 13 + 14);
    ASSERT_EQ(scan.old_paths.size(), 2U);
    for (const std::string& path : scan.old_paths) {
        EXPECT_TRUE(path.starts_with(dir.path() + "/old")) << path;
        EXPECT_EQ(path.find("//"), std::string::npos) << path;
    }
    EXPECT_EQ(scan.folders.at(0).path, dir.path() + "/");
}

// A missing root and a root that is a regular file both add no folder entry and no bytes.
TEST(ScratchScan, RootsThatCannotBeWalkedCountNothing) {
    TempDir dir;
    const std::string file = dir.write("file", "12345");
    const auto scan = tarven::scan_old_files({dir / "missing", file}, std::time(nullptr), 7, 10);
    EXPECT_EQ(scan.bytes, 0U);
    EXPECT_EQ(scan.old_bytes, 0U);
    EXPECT_EQ(scan.old_files, 0U);
    EXPECT_TRUE(scan.folders.empty());
    EXPECT_TRUE(scan.old_paths.empty());
}

// A chain of folders "d/d/d/..." deeper than a process may hold descriptors
// for, with an old file "f" at some levels. Removed deepest first: a
// recursive removal would run out of descriptors itself.
class FolderChain {
public:
    FolderChain(std::string root, int levels, std::initializer_list<int> file_levels)
        : root_(std::move(root)), levels_(levels) {
        // Levels 0 through `levels` are created shallowest first, so each parent exists before its
        // child; level 0 is the root itself.
        for (int level = 0; level <= levels; ++level) ::mkdir(folder(level).c_str(), 0700);
        const std::int64_t old = std::time(nullptr) - 30 * day;
        for (const int level : file_levels) {
            std::ofstream(file(level)) << level;
            set_times(file(level), old, old);
            files_.push_back(level);
        }
    }
    // Files are removed first, then folders from the deepest up, so each rmdir meets an empty
    // folder.
    ~FolderChain() {
        for (const int level : files_) ::unlink(file(level).c_str());
        for (int level = levels_; level >= 0; --level) ::rmdir(folder(level).c_str());
    }
    // `level` is the number of "/d" steps below the root, for example level 2 is root/d/d.
    std::string folder(int level) const {
        std::string path = root_;
        for (int i = 0; i < level; ++i) path += "/d";
        return path;
    }
    std::string file(int level) const { return folder(level) + "/f"; }

private:
    std::string root_;
    int levels_;
    std::vector<int> files_;
};

// The old paths a walk of `root` lists in a child process that may open
// `free_descriptors` more descriptors at most.
std::set<std::string> old_paths_with_descriptors(const std::string& root, int free_descriptors) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_ends[1], 3);
        ::close_range(4, ~0U, 0);
        // Soft and hard limits are both 4 + free_descriptors, so opening descriptor number 4 +
        // free_descriptors fails.
        const rlimit limit{static_cast<rlim_t>(4 + free_descriptors), static_cast<rlim_t>(4 + free_descriptors)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        std::string text;
        for (const std::string& path : tarven::scan_old_files({root}, std::time(nullptr), 7, 100).old_paths) {
            text += path + "\n";
        }
        // A short write makes the child exit with 1, which the parent's check on the exit status
        // reports.
        const bool written = ::write(3, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::string text;
    char chunk[4096];
    // Reads until end of file (0) or an error (negative), appending every chunk.
    for (ssize_t got; (got = ::read(pipe_ends[0], chunk, sizeof chunk)) > 0;) text.append(chunk, got);
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Both a crash and a nonzero exit fail this check; an empty set alone could not tell them
    // apart.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::set<std::string> paths;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) paths.insert(line);
    return paths;
}

TEST(ScratchScan, PassesOverFoldersDeeperThanItsDescriptorBound) {
    TempDir dir;
    // A file at level L lies L folders below the root. The file at this level is the deepest one
    // the walk still reaches, and the one at the next level is already beyond it.
    constexpr int deepest = static_cast<int>(tarven::scratch_max_open_folders) - 1;
    // The chain is 1100 folders deep, with old files at level 1, at the two levels around the
    // bound, and at level 1000.
    const FolderChain chain(dir / "chain", 1100, {1, deepest, deepest + 1, 1000});
    // Only the files within the bound are expected; deepest + 1 and 1000 are passed over without
    // error.
    const std::set<std::string> expected = {chain.file(1), chain.file(deepest)};

    const auto scan = tarven::scan_old_files({dir / "chain"}, std::time(nullptr), 7, 100);
    EXPECT_EQ(std::set<std::string>(scan.old_paths.begin(), scan.old_paths.end()), expected);
    EXPECT_EQ(scan.old_files, 2U);
    // With no more descriptors free than the bound, nothing within it is lost.
    EXPECT_EQ(old_paths_with_descriptors(dir / "chain", static_cast<int>(tarven::scratch_max_open_folders)),
              expected);
}

TEST(ScratchScan, NeverEntersTheHomeTheDataOrASparedFolder) {
    Environment environment({"XDG_DATA_HOME", "HOME"});
    TempDir dir;
    const std::string root = dir / "tmp";
    const std::int64_t now = std::time(nullptr);
    const std::int64_t old = now - 30 * day;
    for (const char* relative : {"tmp/guest/Documents/report.odt", "tmp/guest/.tarven/launcher-config.json",
                                 "tmp/xdg-data/app/state", "tmp/program-data/settings.json", "tmp/scratch/old.bin"}) {
        // Each file is 10 bytes and a month old. Only scratch/old.bin lies outside the home, the
        // data folder and the spared folder.
        file_of(dir, relative, 10, old, old);
    }
    // HOME through a link still names the folder it leads to.
    std::filesystem::create_directory_symlink(root + "/guest", dir / "home-link");
    ::setenv("HOME", (dir / "home-link").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/xdg-data").c_str(), 1);

    // The fifth argument names folders to spare in addition to HOME and XDG_DATA_HOME.
    const auto scan = tarven::scan_old_files({root}, now, 7, 100, {root + "/program-data"});
    EXPECT_EQ(scan.old_paths, std::vector<std::string>{root + "/scratch/old.bin"});
    // 10 bytes means the spared folders are not even counted toward the total, not just left off
    // the old list.
    EXPECT_EQ(scan.bytes, 10U);
    // A root that is one of them is not walked at all.
    EXPECT_TRUE(tarven::scan_old_files({root + "/guest"}, now, 7, 100).folders.empty());
}

TEST(ScratchScan, AsRootTheReportScansNothing) {
    // Skipped unless the uid is 0.
    if (::getuid() != 0) GTEST_SKIP() << "only root sees every file as its own";
    Environment environment({"XDG_CACHE_HOME"});
    TempDir dir;
    const std::int64_t old = std::time(nullptr) - 30 * day;
    file_of(dir, "old.bin", 10, old, old);
    ::setenv("XDG_CACHE_HOME", dir.path().c_str(), 1);
    // Even with a month-old file in the cache folder the report is given, it comes back with zero
    // totals and empty lists.
    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_sys_scratch_report_json(&out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length),
              R"({"bytes":0,"old_bytes":0,"old_files":0,"folders":[],"old_paths":[]})");
    tarven_buffer_free(&out);
}

// Values for HOME and XDG_CACHE_HOME, where nullopt means unset, and the roots expected from them.
struct RootsCase {
    std::optional<std::string> home;
    std::optional<std::string> cache;
    std::vector<std::string> roots;
};

TEST(ScratchScan, RootsFromTheEnvironment) {
    Environment environment({"XDG_CACHE_HOME", "HOME"});
    TempDir dir;
    const std::string home = dir / "home/u";
    // The home and the alias must really exist so the link can be resolved; the "/h" cases need no
    // folders.
    std::filesystem::create_directories(home);
    std::filesystem::create_directory_symlink(home, dir / "alias");
    // The cases show the rules. An absolute XDG_CACHE_HOME is used as written. An empty, unset or
    // relative one falls back to HOME joined with "/.cache" as plain text, so "/h/" gives
    // "/h//.cache". A cache that is "/", the home, or a folder above the home is dropped, also
    // when reached through ".." or a link. "/hx" and "/h/.cache2" are kept. "/tmp" is always last.
    const RootsCase cases[] = {
        {"/h", "/x", {"/x", "/tmp"}},
        {"/h", "", {"/h/.cache", "/tmp"}},
        {"/h", std::nullopt, {"/h/.cache", "/tmp"}},
        {"/h/", std::nullopt, {"/h//.cache", "/tmp"}},
        {"/h", "cache", {"/h/.cache", "/tmp"}},
        {"/h", "/", {"/tmp"}},
        {"/h", "//", {"/tmp"}},
        {"/h", "/h", {"/tmp"}},
        {"/h", "/h/", {"/tmp"}},
        {"/h", "/h/../h", {"/tmp"}},
        {"/h/u", "/h", {"/tmp"}},
        {"/h", "/hx", {"/hx", "/tmp"}},
        {"/h", "/h/.cache2", {"/h/.cache2", "/tmp"}},
        {home, dir / "alias", {"/tmp"}},
        {home, dir.path(), {"/tmp"}},
        {"", "", {"/tmp"}},
    };
    for (const RootsCase& c : cases) {
        Environment::set("HOME", c.home);
        Environment::set("XDG_CACHE_HOME", c.cache);
        EXPECT_EQ(tarven::scratch_roots(), c.roots)
            << "HOME=" << c.home.value_or("(unset)") << " XDG_CACHE_HOME=" << c.cache.value_or("(unset)");
    }
}

}  // namespace
