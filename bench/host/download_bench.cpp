// Goal: the download through run_operation (network, then its size and both
// digest checks) takes at most 1.2 times as long as curl + sha256sum +
// sha512sum of the same file from the same server.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "test_server.hpp"

namespace {

// 256 << 20 is 268,435,456 bytes.
constexpr std::size_t file_size = std::size_t{256} << 20;

// Holds the server, the file's expected digests and the output path. Both benchmarks share one
// instance through setup(), so they download the same bytes from the same server.
struct Setup {
    tarven::test::TestServer server;
    std::string sha256, sha512;
    std::string dest;

    Setup() {
        ::setenv("NO_PROXY", "127.0.0.1,localhost,::1", 1);
        std::string content(file_size, '\0');
        // A fixed seed makes the file content the same on every run.
        std::mt19937_64 random(256);
        // The loop writes only whole 8-byte words. Because file_size is a multiple of 8, every
        // byte is filled. memcpy stores each word in host byte order.
        for (std::size_t i = 0; i + 8 <= content.size(); i += 8) {
            const std::uint64_t word = random();
            std::memcpy(content.data() + i, &word, 8);
        }
        const std::string path = server.add_file("big.bin", content);
        // The expected digests come from the system tools, so run_operation's checks are compared
        // against an independent result.
        sha256 = first_word("sha256sum '" + path + "'");
        sha512 = first_word("sha512sum '" + path + "'");
        dest = server.folder() + "/out/big.bin";
    }

    // Returns the first whitespace-separated word of the command's output. It returns an empty
    // string if popen fails or nothing is read.
    static std::string first_word(const std::string& command) {
        FILE* pipe = ::popen(command.c_str(), "r");
        char text[200] = {};
        if (pipe != nullptr) {
            if (std::fscanf(pipe, "%199s", text) != 1) text[0] = '\0';
            ::pclose(pipe);
        }
        return text;
    }
};

// Built on the first call, so the 256 MiB file and the server are set up once per process.
Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_RunOperationDownload(benchmark::State& state) {
    Setup& s = setup();
    auto host = tarven::host::make_linux_host(s.server.certificate());
    tarven_context* context = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_context_new(host->services(), &context, &error) != TARVEN_OK) {
        state.SkipWithError(error.message);
        return;
    }
    const std::string url = s.server.https("/files/big.bin");
    for (auto _ : state) {
        // Timing is paused while the previous output is removed and the operation is built, so
        // only run_operation is measured.
        state.PauseTiming();
        // Each iteration starts with no file at the destination.
        std::remove(s.dest.c_str());
        tarven_download_params params{};
        params.struct_size = sizeof params;
        params.url = {url.data(), url.size()};
        params.dest_path = {s.dest.data(), s.dest.size()};
        params.expected_size = static_cast<std::int64_t>(file_size);
        params.sha256_hex = {s.sha256.data(), s.sha256.size()};
        params.sha512_hex = {s.sha512.data(), s.sha512.size()};
        tarven_op* op = nullptr;
        tarven_op_download(context, &params, &op, &error);
        state.ResumeTiming();
        // Passes no cancel flag, so nothing cancels the run.
        const auto result = tarven::host::run_operation(*host, op, nullptr);
        state.PauseTiming();
        tarven_op_free(op);
        // Any end other than TARVEN_STEP_DONE marks the benchmark as failed, with the operation's
        // message.
        if (result.kind != TARVEN_STEP_DONE) state.SkipWithError(result.message.c_str());
        state.ResumeTiming();
    }
    tarven_context_free(context);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file_size));
}

void BM_CurlThenSha256sumAndSha512sum(benchmark::State& state) {
    Setup& s = setup();
    // The && chain runs the digest tools only after curl succeeds. --fail makes curl exit non-zero
    // on an HTTP error status. --cacert lets it trust the test server's certificate.
    const std::string command = "curl -sS --fail --cacert '" + s.server.certificate() + "' -o '" +
                                s.dest + "' '" + s.server.https("/files/big.bin") + "' && sha256sum '" +
                                s.dest + "' >/dev/null && sha512sum '" + s.dest + "' >/dev/null";
    for (auto _ : state) {
        state.PauseTiming();
        // The previous download is removed untimed, so curl writes a fresh file each time.
        std::remove(s.dest.c_str());
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl or a digest tool failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file_size));
}

// Real time is used because the curl row spends its time in child processes.
BENCHMARK(BM_RunOperationDownload)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlThenSha256sumAndSha512sum)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
