// How long run_operation takes to return after its cancel flag is set in the
// middle of a slow transfer. Goal: about 100 ms.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "test_server.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the tool on the path through popen and returns the first whitespace-separated word of its
// output. For the sum tools that word is the hex digest. If popen fails or nothing is read, it
// returns an empty string. %199s leaves room for the terminator in the 200-byte buffer.
std::string digest_by(const std::string& tool, const std::string& path) {
    FILE* pipe = ::popen((tool + " '" + path + "'").c_str(), "r");
    char hex[200] = {};
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%199s", hex) != 1) hex[0] = '\0';
        ::pclose(pipe);
    }
    return hex;
}

void BM_CancelDuringSlowTransfer(benchmark::State& state) {
    ::setenv("NO_PROXY", "127.0.0.1,localhost,::1", 1);
    tarven::test::TestServer server;
    // The drip route sends 1 KiB every 50 ms: 4 MiB take minutes.
    const std::string path = server.add_file("slow.bin", std::string(std::size_t{4} << 20, 'x'));
    // The digests are taken from the served file, so the size and digest checks would pass if the
    // transfer finished.
    const std::string sha256 = digest_by("sha256sum", path);
    const std::string sha512 = digest_by("sha512sum", path);
    auto host = tarven::host::make_linux_host(server.certificate());
    tarven_context* context = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    if (!server.started() || tarven_context_new(host->services(), &context, &error) != TARVEN_OK) {
        state.SkipWithError("the test server or the core context did not start");
        return;
    }
    const std::string url = server.https("/drip/slow.bin");
    const std::string dest = server.folder() + "/out/slow.bin";
    for (auto _ : state) {
        tarven_download_params params{};
        params.struct_size = sizeof params;
        params.url = {url.data(), url.size()};
        params.dest_path = {dest.data(), dest.size()};
        // 4 << 20 is 4,194,304 bytes, the size of the file added above.
        params.expected_size = std::int64_t{4} << 20;
        params.sha256_hex = {sha256.data(), sha256.size()};
        params.sha512_hex = {sha512.data(), sha512.size()};
        tarven_op* op = nullptr;
        if (tarven_op_download(context, &params, &op, &error) != TARVEN_OK) {
            state.SkipWithError(error.message);
            break;
        }
        std::atomic<bool> cancel{false};
        Clock::time_point set_at;
        // The thread waits 300 ms so the transfer is under way. It records set_at just before
        // storing the flag, so timing starts when cancellation is requested.
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            set_at = Clock::now();
            cancel = true;
        });
        const auto result = tarven::host::run_operation(*host, op, &cancel);
        const auto returned_at = Clock::now();
        // The join must come before set_at is read below, because the canceller thread writes it.
        canceller.join();
        tarven_op_free(op);
        // Any other result, whether finished or failed for another reason, would not be a cancel
        // latency, so the benchmark stops with an error.
        if (result.code != TARVEN_HTTP_FAIL_CANCELLED) {
            state.SkipWithError(("the download was not cancelled: " + result.message).c_str());
            break;
        }
        // For example, if the flag is set at 300 ms and run_operation returns at 390 ms, 0.09 s is
        // recorded and shown as 90 ms.
        state.SetIterationTime(std::chrono::duration<double>(returned_at - set_at).count());
    }
    tarven_context_free(context);
}

// UseManualTime counts only the SetIterationTime values. The server setup and the 300 ms wait are
// left out.
BENCHMARK(BM_CancelDuringSlowTransfer)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
