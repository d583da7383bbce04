// A cancel stored from one thread while another drives a slow download with
// run_operation: the run ends cancelled, soon, and (under ThreadSanitizer)
// without a race between the two threads.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/tests/support/test_server.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Runs `tool` on the single-quoted path and returns the first word it prints, at most 199
// characters; the result is empty if the pipe or the read fails.
std::string digest_by(const std::string& tool, const std::string& path) {
    FILE* pipe = ::popen((tool + " '" + path + "'").c_str(), "r");
    char hex[200] = {};
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%199s", hex) != 1) hex[0] = '\0';
        ::pclose(pipe);
    }
    return hex;
}

TEST(CancelFlagAcrossThreads, AStoreOnAnotherThreadEndsTheDownload) {
    tarven::test::TestServer server;
    ASSERT_TRUE(server.started());
    // The drip route sends 1 KiB every 50 ms: a whole MiB takes nearly a minute.
    const std::string path = server.add_file("slow.bin", std::string(std::size_t{1} << 20, 'x'));
    // The real digest, so a finished download would verify; the failure seen must therefore come
    // from the cancel.
    const std::string sha256 = digest_by("sha256sum", path);
    auto host = tarven::host::make_linux_host(server.certificate());
    tarven_context* context = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    ASSERT_EQ(tarven_context_new(host->services(), &context, &error), TARVEN_OK) << error.message;

    const std::string url = server.https("/drip/slow.bin");
    const std::string dest = server.folder() + "/out/slow.bin";
    tarven_download_params params{};
    params.struct_size = sizeof params;
    params.url = {url.data(), url.size()};
    params.dest_path = {dest.data(), dest.size()};
    // The full 1 MiB: at 1 KiB per 50 ms that is 1024 chunks, about 51 seconds, well beyond the
    // 30-second limit below.
    params.expected_size = std::int64_t{1} << 20;
    params.sha256_hex = {sha256.data(), sha256.size()};
    std::atomic<std::uint64_t> progressed{0};
    params.progress_step_bytes = 1024;
    // A captureless lambda, so it converts to a plain function pointer; it stores the bytes done,
    // which the main thread reads.
    params.progress = [](void* user, std::uint64_t done, std::uint64_t) {
        static_cast<std::atomic<std::uint64_t>*>(user)->store(done);
    };
    params.user = &progressed;
    tarven_op* op = nullptr;
    ASSERT_EQ(tarven_op_download(context, &params, &op, &error), TARVEN_OK) << error.message;

    std::atomic<bool> cancel{false};
    tarven::host::OperationResult result;
    // result is written on the driver thread and read only after join(), which orders the two.
    std::thread driver([&] { result = tarven::host::run_operation(*host, op, &cancel); });
    const Clock::time_point deadline = Clock::now() + std::chrono::minutes(2);
    while (progressed.load() == 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Clock::time_point stored = Clock::now();
    // exchange stores true with sequential consistency; the runner sees it through the pointer it
    // was given.
    cancel.exchange(true);
    driver.join();
    // Measured from the store to the driver's end, which is how long the runner took to notice the
    // flag.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - stored);

    EXPECT_GT(progressed.load(), 0u) << "the transfer had begun";
    EXPECT_EQ(result.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(result.code, 10) << result.message;
    // The rest of the file would take most of a minute.
    EXPECT_LT(took.count(), 30000) << "the runner noticed the flag during the transfer";
    tarven_op_free(op);
    tarven_context_free(context);
}

}  // namespace
