// SHA-256 and SHA-512 throughput on one 256 MiB message, next to coreutils'
// sha256sum and sha512sum hashing the same bytes from a file in the page
// cache. The goal is to be at least as fast as coreutils; the portable
// rounds are measured on their own for processors without the faster forms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "hash/sha256.hpp"
#include "hash/sha256_compress.hpp"
#include "hash/sha512.hpp"
#include "hash/sha512_compress.hpp"

namespace {

// 256u << 20 is 268,435,456 bytes. It is a multiple of 8, so the fill loop's i + j never runs past
// the end. It is also a multiple of 64 and 128, so the portable rounds get whole blocks with no
// remainder.
constexpr std::size_t message_size = 256u << 20;

const std::string& message() {
    // The lambda runs only on the first call, and every later call returns the same string. Each
    // benchmark calls message() before its timed loop, so generating 256 MiB is never timed.
    static const std::string bytes = [] {
        std::string text(message_size, '\0');
        // A fixed seed makes every run hash the same bytes.
        std::mt19937_64 random(1);
        for (std::size_t i = 0; i < text.size(); i += 8) {
            const std::uint64_t word = random();
            for (std::size_t j = 0; j < 8; ++j) {
                // Each 64-bit word is stored lowest byte first. For example, a word ending in
                // 0x0201 puts 0x01 at i and 0x02 at i + 1.
                text[i + j] = static_cast<char>(word >> (8 * j));
            }
        }
        return text;
    }();
    return bytes;
}

// The message as a file, written once and removed at exit.
const std::filesystem::path& message_file() {
    static const std::filesystem::path path = [] {
        // The random_device suffix gives each process its own file name in the temporary
        // directory.
        auto file = std::filesystem::temp_directory_path() /
                    ("tarven-hash-bench-" + std::to_string(std::random_device{}()));
        // The ofstream is a temporary, so it is closed at the end of this statement and the file
        // is complete before its path is returned.
        std::ofstream(file, std::ios::binary).write(message().data(), static_cast<std::streamsize>(message_size));
        // The exit handler calls message_file() again. That returns the path already built, so no
        // second file is written.
        std::atexit([] { std::filesystem::remove(message_file()); });
        return file;
    }();
    return path;
}

void set_throughput(benchmark::State& state) {
    // For example, 3 iterations report 805,306,368 bytes, so the rate is per whole message.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message_size));
}

void sha256_in_memory(benchmark::State& state) {
    const std::string& bytes = message();
    for (auto _ : state) {
        // DoNotOptimize keeps the digest result in use, so the hashing call cannot be dropped.
        benchmark::DoNotOptimize(tarven::sha256_digest_hex(bytes));
    }
    set_throughput(state);
}

void sha256_portable_rounds(benchmark::State& state) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message().data());
    for (auto _ : state) {
        // The chaining values start at zero and no padding block follows, so the output is not the
        // message digest. Only the time of the block rounds is measured.
        std::uint32_t chaining[8] = {};
        // The message is 268,435,456 / 64 = 4,194,304 blocks of 64 bytes.
        tarven::detail::sha256_compress_portable(chaining, bytes, message_size / 64);
        benchmark::DoNotOptimize(chaining);
    }
    set_throughput(state);
}

void sha512_portable_rounds(benchmark::State& state) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message().data());
    for (auto _ : state) {
        std::uint64_t chaining[8] = {};
        // The message is 268,435,456 / 128 = 2,097,152 blocks of 128 bytes.
        tarven::detail::sha512_compress_portable(chaining, bytes, message_size / 128);
        benchmark::DoNotOptimize(chaining);
    }
    set_throughput(state);
}

void sha512_in_memory(benchmark::State& state) {
    const std::string& bytes = message();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarven::sha512_digest_hex(bytes));
    }
    set_throughput(state);
}

void coreutils(benchmark::State& state, const char* program) {
    // The command runs through the shell. The path is single-quoted and the tool's output is
    // discarded.
    const std::string command = std::string(program) + " '" + message_file().string() + "' >/dev/null";
    // This run is outside the timed loop. It also makes sure the tool exists and succeeds before
    // any timing.
    if (std::system(command.c_str()) != 0) {  // warms the page cache too
        state.SkipWithError((std::string(program) + " did not run").c_str());
        return;
    }
    for (auto _ : state) {
        // Each timed iteration includes starting a shell and the tool, not only the hashing.
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
    set_throughput(state);
}

void coreutils_sha256sum(benchmark::State& state) { coreutils(state, "sha256sum"); }
void coreutils_sha512sum(benchmark::State& state) { coreutils(state, "sha512sum"); }

}  // namespace

// Every benchmark runs a fixed 3 iterations because each one covers 256 MiB. Real time is used
// because the coreutils rows spend their time in child processes, and real time keeps all rows
// comparable.
BENCHMARK(sha256_in_memory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(sha256_portable_rounds)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(coreutils_sha256sum)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(sha512_in_memory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(sha512_portable_rounds)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(coreutils_sha512sum)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
