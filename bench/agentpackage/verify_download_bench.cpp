// verify_download of a 50 MB agent package (its size, then its SHA-256
// streamed through the file layer) against `sha256sum` of the same file.
// Goal: at most 1.3 times the yardstick's time.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "agentpackage/download_check.hpp"
#include "support/command_output.hpp"
#include "support/linux_context.hpp"
#include "support/scratch_folder.hpp"

namespace {

// 50,000,000 bytes is 6,250,000 whole 8-byte words, so the fill loop below leaves no zero tail.
constexpr std::int64_t kPackageBytes = 50 * 1000 * 1000;

struct Package {
    std::string folder;
    std::string path;
    tarven::AgentRelease release;

    Package() {
        folder = tarven::bench::make_scratch_folder("/tmp/tarven-agentpackage-bench");
        path = folder + "/tarven-agent-1.0.0.zip";
        // The fixed seed produces the same pseudo-random file on every run.
        std::mt19937_64 random(50);
        std::string bytes(static_cast<std::size_t>(kPackageBytes), '\0');
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            const std::uint64_t word = random();
            // Each word's bytes are copied in host byte order.
            bytes.replace(i, 8, reinterpret_cast<const char*>(&word), 8);
        }
        std::ofstream(path, std::ios::binary).write(bytes.data(), kPackageBytes);
        release.latest = "1.0.0";
        release.file_size = kPackageBytes;
        // The expected digest comes from sha256sum itself: the first 64 characters of its "digest
        // path" line.
        release.sha256 = tarven::bench::command_output("sha256sum '" + path + "'").substr(0, 64);
        // Anything shorter means sha256sum failed or printed nothing, so building stops here.
        if (release.sha256.size() != 64) throw std::runtime_error("sha256sum gave no digest for " + path);
    }
    ~Package() { tarven::bench::remove_scratch_folder(folder); }
};

// The file is built once and shared by both benchmarks; the static's destructor removes the folder
// at exit.
const Package& package() {
    static const Package built;
    return built;
}

void BM_VerifyDownload(benchmark::State& state) {
    const Package& pkg = package();
    const tarven::bench::LinuxContext context;
    const tarven::inst::Fs fs(context.get());
    for (auto _ : state) {
        tarven::inst::agentpackage::verify_download(fs, pkg.path, pkg.release);
    }
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
}
// Real time is used because the work is mostly file reading; MinTime gives each benchmark at least
// two seconds of samples.
BENCHMARK(BM_VerifyDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_Sha256sum(benchmark::State& state) {
    const Package& pkg = package();
    const std::string command = "sha256sum '" + pkg.path + "'";
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarven::bench::command_output(command));
    }
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
}
BENCHMARK(BM_Sha256sum)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
