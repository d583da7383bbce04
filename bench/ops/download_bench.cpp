// A 256 MiB download driven through the stepping entry points in 64 KiB
// chunks, against the same bytes copied with cat and hashed with sha256sum and
// sha512sum. Both sides end with the file synced to disk, so the yardstick runs
// `sync` on its copy too. Goal: the download takes at most 1.1 times as long.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <tarven/tarven.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "hash/hex.hpp"
#include "hash/sha256.hpp"
#include "hash/sha512.hpp"
#include "support/linux_context.hpp"
#include "support/scratch_folder.hpp"

namespace {

// 256 << 20 is 268,435,456 bytes and 64 << 10 is 65,536, so the file splits into exactly 4,096
// chunks, which download_once relies on when it always passes a full chunk.
constexpr std::size_t kFileBytes = std::size_t{256} << 20;
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

// The payload, its digests and a scratch folder, made once per run.
struct Payload {
    std::string folder;
    std::string bytes;
    std::string sha256;
    std::string sha512;

    Payload() {
        folder = tarven::bench::make_scratch_folder("/tmp/tarven-download-bench");
        bytes.resize(kFileBytes);
        std::uint64_t state = 0x9E3779B97F4A7C15u;
        // Fills the buffer eight bytes at a time from a shift-and-xor generator with a fixed seed,
        // so every run downloads the same bytes; writing 8 bytes per step stays inside the buffer
        // because its size is a multiple of 8.
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            for (std::size_t b = 0; b < 8; ++b)
                bytes[i + b] = static_cast<char>(state >> (8 * b));
        }
        // The digests come from the in-memory bytes and are later passed to the download as the
        // expected hashes.
        sha256 = tarven::sha256_digest_hex(bytes);
        sha512 = tarven::sha512_digest_hex(bytes);
        FILE* file = fopen((folder + "/source.bin").c_str(), "wb");
        if (file == nullptr || fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            throw std::runtime_error("cannot write the source file");
        }
        fclose(file);
    }
    ~Payload() { tarven::bench::remove_scratch_folder(folder); }
};

// Built on the first call, which BM_DownloadThroughSteps makes before its timed loop, and kept
// until the program exits.
const Payload& payload() {
    static const Payload made;
    return made;
}

// The view points into the string's storage, so the string must outlive every use of the view.
tarven_view view_of(const std::string& text) {
    return {text.data(), static_cast<std::uint64_t>(text.size())};
}

void check(int status, const tarven_error& error) {
    if (status != TARVEN_OK) throw std::runtime_error(error.message);
}

// Plays a host that receives the file in 64 KiB chunks.
void download_once(tarven_context* context, const std::string& dest) {
    const Payload& data = payload();
    tarven_download_params params{};
    params.struct_size = sizeof params;
    const std::string url = "https://downloads.example/big.bin";
    params.url = view_of(url);
    params.dest_path = view_of(dest);
    params.expected_size = static_cast<std::int64_t>(data.bytes.size());
    params.sha256_hex = view_of(data.sha256);
    params.sha512_hex = view_of(data.sha512);
    tarven_error error;
    tarven_error_init(&error);
    tarven_op* op = nullptr;
    check(tarven_op_download(context, &params, &op, &error), error);
    const std::string length = std::to_string(data.bytes.size());
    // The name length 14 is the character count of Content-Length, and the value is the size in
    // decimal, 268435456.
    const tarven_http_header header{{"Content-Length", 14}, view_of(length)};
    // Each HTTP step the core yields is answered with a 200 head, the whole file and an end; DONE
    // leaves the loop, and any other step kind throws with the step's message.
    for (;;) {
        tarven_step step{};
        step.struct_size = sizeof step;
        check(tarven_op_next(op, &step, &error), error);
        if (step.kind == TARVEN_STEP_DONE) break;
        if (step.kind != TARVEN_STEP_HTTP) {
            throw std::runtime_error(std::string(step.message.data, step.message.length));
        }
        std::int32_t flow = 0;
        check(tarven_op_http_head(op, 200, &header, 1, &flow, &error), error);
        // Feeding stops early once tarven_op_http_data sets flow to a nonzero value.
        for (std::size_t at = 0; at < data.bytes.size() && flow == 0; at += kChunkBytes) {
            check(tarven_op_http_data(op, data.bytes.data() + at, kChunkBytes, &flow, &error),
                  error);
        }
        check(tarven_op_http_end(op, 0, nullptr, 0, &error), error);
    }
    tarven_op_free(op);
}

void BM_DownloadThroughSteps(benchmark::State& state) {
    const tarven::bench::LinuxContext context;
    const std::string dest = payload().folder + "/downloaded.bin";
    for (auto _ : state) {
        // The previous iteration's file is deleted first, so each download writes a new file.
        std::remove(dest.c_str());
        download_once(context.get(), dest);
    }
    // Reporting 256 MiB per iteration lets the output show throughput comparable with the tool
    // chain's.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_DownloadThroughSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_CatSha256sumSha512sum(benchmark::State& state) {
    const std::string& folder = payload().folder;
    // The && chain makes any failing tool give a nonzero status, which skips the benchmark.
    const std::string command = "cat '" + folder + "/source.bin' > '" + folder +
                                "/copied.bin' && sync '" + folder + "/copied.bin' && sha256sum '" +
                                folder + "/copied.bin' >/dev/null && sha512sum '" + folder +
                                "/copied.bin' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("the tools failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
// Wall-clock time is used on both sides because the work includes syncing to disk and, for the
// tools, child processes whose CPU time this process's clock would not count.
BENCHMARK(BM_CatSha256sumSha512sum)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
