// The scratch report end to end, over the sandbox's private /tmp.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <tarven/tarven.h>

#include "support/sandbox.hpp"

namespace {

// Writes size bytes of 'x' and sets both access and change times to age_days whole days ago.
void aged_file(const std::string& path, std::size_t size, std::int64_t age_days) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << std::string(size, 'x');
    const std::int64_t when = std::time(nullptr) - age_days * 86400;
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(SandboxScratch, ReportOverCacheAndTmp) {
    // HOME and the cache folder are pointed into /tmp, so only the files below count. The 8-day
    // file is old and the 6-day one is not. The trash files are counted in neither total.
    // /tmp/cache lies inside /tmp, so its 15 bytes appear under both folders: 30 bytes in all, and
    // /tmp/cache/old listed twice for 20 old bytes.
    TARVEN_RUN_IN_SANDBOX();
    ::setenv("HOME", "/tmp/home", 1);
    ::setenv("XDG_CACHE_HOME", "/tmp/cache", 1);
    ::unsetenv("XDG_DATA_HOME");
    aged_file("/tmp/cache/old", 10, 8);
    aged_file("/tmp/cache/new", 5, 6);
    aged_file("/tmp/.Trash-65534/files/old", 100, 30);
    aged_file("/tmp/home/.local/share/Trash/files/old", 1000, 30);

    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_sys_scratch_report_json(&out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, out.length),
              R"({"bytes":30,"old_bytes":20,"old_files":2,"folders":[{"path":"/tmp/cache","bytes":15},)"
              R"({"path":"/tmp","bytes":15}],"old_paths":["/tmp/cache/old","/tmp/cache/old"]})");
    tarven_buffer_free(&out);
}

}  // namespace
