// The three reports byte for byte, and the memory reading on fixture files.
#include <gtest/gtest.h>

#include <cstdio>

#include "optimiser/memory_info.hpp"
#include "optimiser/reports.hpp"
#include "support/temp_dir.hpp"

namespace {

using tarven::ProcessInfo;

TEST(Reports, ProcessReportLeavesProtectedOutAndEscapesTexts) {
    ProcessInfo quoted{42, "q\"b\\s\t\xC3\xA9", "/tmp/x", std::nullopt, "x", false, 18446744073709551615ULL};
    ProcessInfo hidden{7, "init", "/sbin/init", 4096, "init", true, 1};
    ProcessInfo plain{43, "", "/p", 4096, "", false, std::nullopt};
    EXPECT_EQ(tarven::process_report_json({quoted, hidden, plain}, std::nullopt, 43, {5, 42}),
              R"({"processes":[{"pid":42,"name":"q\"b\\s\t\u00e9","path":"/tmp/x","rss":null,"app":"x",)"
              R"("start":18446744073709551615},)"
              R"({"pid":43,"name":"","path":"/p","rss":4096,"app":"","start":null}],"front":null,"focus":43,)"
              R"("paused":[5,42]})");
    // A list holding only protected processes still prints an empty array and all the other
    // members.
    EXPECT_EQ(tarven::process_report_json({hidden}, std::nullopt, std::nullopt, {}),
              R"({"processes":[],"front":null,"focus":null,"paused":[]})");
}

TEST(Reports, ScratchAndMemoryReports) {
    // Fields map to bytes, old_bytes, old_files, folders and old_paths. The newline inside the old
    // path comes out as \n, and a default-made scan gives zeros and empty arrays.
    tarven::ScratchScan scan{10, 4, 3, {{"/c", 6}, {"/tmp", 4}}, {"/c/a\n"}};
    EXPECT_EQ(tarven::scratch_report_json(scan),
              R"({"bytes":10,"old_bytes":4,"old_files":3,"folders":[{"path":"/c","bytes":6},)"
              R"({"path":"/tmp","bytes":4}],"old_paths":["/c/a\n"]})");
    EXPECT_EQ(tarven::scratch_report_json({}),
              R"({"bytes":0,"old_bytes":0,"old_files":0,"folders":[],"old_paths":[]})");
    // An unknown available amount prints as null, while a zero total prints as 0.
    EXPECT_EQ(tarven::memory_report_json({std::nullopt, 2048}), R"({"available":null,"total":2048})");
    EXPECT_EQ(tarven::memory_report_json({18446744073709551615ULL, 0}),
              R"({"available":18446744073709551615,"total":0})");
}

// The bytes expected from one meminfo text, or nullopt where the value must stay unknown.
struct MeminfoCase {
    const char* text;
    std::optional<std::uint64_t> available;
    std::optional<std::uint64_t> total;
};

TEST(Reports, MeminfoFixtures) {
    // Values are multiplied by 1024 whatever unit follows them, so "3 MB" still gives 3072. A
    // later MemTotal replaces an earlier one. A missing final newline changes nothing. Nothing
    // after a line without a colon is taken, and empty text gives neither value.
    const MeminfoCase cases[] = {
        {"MemTotal:  2 kB\nMemFree: 1 kB\nMemAvailable: 3 kB\n", 3072, 2048},
        {"MemTotal:  2 kB\nMemFree: 1 kB\n", std::nullopt, 2048},
        {"MemTotal: 2 kB\nMemTotal: 5 kB\nMemAvailable: 3 MB\n", 3072, 5120},
        {"MemTotal: 2 kB\nBroken line\nMemAvailable: 3 kB\n", std::nullopt, 2048},
        {"MemAvailable: 1\nMemTotal: 9", 1024, 9216},
        {"", std::nullopt, std::nullopt},
    };
    // Every case rewrites the same meminfo file in this one folder.
    tarven::test::TempDir dir;
    for (const MeminfoCase& c : cases) {
        const auto info = tarven::read_memory_info_from(dir.write("meminfo", c.text));
        EXPECT_EQ(info.available, c.available) << c.text;
        EXPECT_EQ(info.total, c.total) << c.text;
    }
    // A missing file and a folder both give neither value rather than failing.
    for (const std::string& unreadable : {dir / "missing", dir.path()}) {
        const auto info = tarven::read_memory_info_from(unreadable);
        EXPECT_FALSE(info.available || info.total) << unreadable;
    }
}

TEST(Reports, LiveTotalIsMemTotalTimes1024) {
    // Python reads MemTotal in kB and multiplies it by 1024 independently, so this checks the live
    // /proc/meminfo path. The available amount must also be present and no larger than the total.
    FILE* python = ::popen(
        "/usr/bin/python3 -c \"print([int(l.split()[1]) for l in open('/proc/meminfo') "
        "if l.startswith('MemTotal:')][0] * 1024)\"", "r");
    ASSERT_NE(python, nullptr);
    unsigned long long expected = 0;
    ASSERT_EQ(std::fscanf(python, "%llu", &expected), 1);
    ::pclose(python);
    const auto info = tarven::read_memory_info();
    EXPECT_EQ(info.total, expected);
    ASSERT_TRUE(info.available.has_value());
    EXPECT_LE(*info.available, expected);
}

}  // namespace
