// Random bytes, the log line, the clocks and the assembled LinuxHost.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "qt/host/linux_basic_services.hpp"
#include "qt/host/linux_fs_service.hpp"
#include "qt/host/linux_host.hpp"
#include "qt/host/linux_process_service.hpp"
#include "qt/host/linux_secret_service.hpp"
#include "core/tests/support/temp_dir.hpp"

namespace {

using namespace tarven::host;

TEST(RandomBytes, FillsMoreThanOneGetentropyPieceAndChecksItsArguments) {
    // getentropy refuses more than 256 bytes per call, so this succeeds only
    // when the member splits the request.
    unsigned char first[1000] = {};
    // A second fill of the same size, to show that two requests do not produce the same bytes.
    unsigned char second[1000] = {};
    ASSERT_EQ(detail::random_bytes(nullptr, first, sizeof first), 0);
    ASSERT_EQ(detail::random_bytes(nullptr, second, sizeof second), 0);
    EXPECT_NE(std::string(first, first + 1000), std::string(second, second + 1000));
    int zeros = 0;
    // Both buffers start zeroed. 1000 random bytes hold about four zeros, so 30 or more would mean
    // part of the buffer was never written.
    for (unsigned char b : first) zeros += b == 0;
    EXPECT_LT(zeros, 30) << "the last pieces were filled too";
    // A null buffer is accepted only with zero length; with 8 bytes requested it fails with status
    // 5.
    EXPECT_EQ(detail::random_bytes(nullptr, nullptr, 0), 0);
    EXPECT_EQ(detail::random_bytes(nullptr, nullptr, 8), 5);
}

// Captures what the callback writes to file descriptor 2 by redirecting it into a temporary file
// and restoring it afterwards.
std::string stderr_of(void (*write)()) {
    tarven::test::TempDir folder;
    const std::string path = folder / "stderr";
    // Flushed first, so that earlier buffered output does not land in the file.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    write();
    // Flushed again before restoring, or buffered output would reach the real stderr instead of
    // the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    return folder.read("stderr");
}

TEST(LogLine, PrintsLevelsAboveTwoAsOnePrefixedLine) {
    // Only the given length is printed: 3 of "abcdef" gives "abc" after the "[tarven] " prefix,
    // with a newline added.
    EXPECT_EQ(stderr_of([] { detail::log_line(nullptr, 3, "abcdef", 3); }), "[tarven] abc\n");
    // An empty message still prints the prefix and the newline.
    EXPECT_EQ(stderr_of([] { detail::log_line(nullptr, 4, "", 0); }), "[tarven] \n");
    EXPECT_EQ(stderr_of([] {
                  // Levels 0 and 2 print nothing.
                  detail::log_line(nullptr, 0, "x", 1);
                  detail::log_line(nullptr, 2, "x", 1);
              }),
              "");
}

TEST(Clocks, WallClockIsTodayAndTheMonotonicClockNeverGoesBack) {
    std::int32_t ok = 0;
    // The member reports success through ok; the test expects 1.
    const std::int64_t seconds = detail::wall_clock(nullptr, &ok);
    EXPECT_EQ(ok, 1);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The wall clock must be within 2 seconds of the system clock.
    EXPECT_LE(std::abs(now - seconds), 2);

    std::uint64_t last = detail::monotonic_ms(nullptr);
    const auto steady = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    // The test expects monotonic_ms to track std::chrono::steady_clock within 5 milliseconds.
    EXPECT_LE(std::abs(static_cast<long long>(last) - steady), 5);
    // 100000 reads in a row must never decrease.
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t next = detail::monotonic_ms(nullptr);
        ASSERT_GE(next, last);
        last = next;
    }
}

// Pins each record's struct_size and member pointers, so a change to a record's layout or to the
// function a slot points at fails here.
TEST(LinuxHostRecords, EveryRecordIsCompleteAndPointsAtTheLinuxMembers) {
    const auto host = make_linux_host("/some/bundle.pem");
    EXPECT_EQ(host->ca_bundle_path(), "/some/bundle.pem");
    const tarven_host_services* s = host->services();
    EXPECT_EQ(s->struct_size, 72u);
    EXPECT_EQ(s->user, nullptr);
    EXPECT_EQ(s->log, &detail::log_line);
    EXPECT_EQ(s->wall_clock, &detail::wall_clock);
    EXPECT_EQ(s->monotonic_ms, &detail::monotonic_ms);

    EXPECT_EQ(s->fs->struct_size, 152u);
    EXPECT_EQ(s->fs->user, nullptr);
    EXPECT_EQ(s->fs->open, &detail::fs_open);
    EXPECT_EQ(s->fs->same_file, &detail::fs_same_file);
    EXPECT_EQ(s->secret->struct_size, 40u);
    EXPECT_EQ(s->secret->user, nullptr);
    EXPECT_EQ(s->secret->get, &detail::secret_get);
    EXPECT_EQ(s->secret->put, &detail::secret_put);
    EXPECT_EQ(s->secret->delete_, &detail::secret_delete);
    EXPECT_EQ(s->process->struct_size, 56u);
    EXPECT_EQ(s->process->user, nullptr);
    EXPECT_EQ(s->process->spawn, &detail::proc_spawn);
    EXPECT_EQ(s->process->release, &detail::proc_release);
    EXPECT_EQ(s->crypto->struct_size, 24u);
    EXPECT_EQ(s->crypto->user, nullptr);
    EXPECT_EQ(s->crypto->random_bytes, &detail::random_bytes);

    // An empty bundle path is kept as empty.
    EXPECT_EQ(make_linux_host("")->ca_bundle_path(), "");
}

}  // namespace
