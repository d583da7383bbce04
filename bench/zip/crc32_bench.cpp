// CRC-32 speed of the core against zlib's on the same bytes.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "bench_data.hpp"
#include "zip/crc32.hpp"

namespace tarven::zipbench {
namespace {

// Hashes the whole sample in one call, starting from a CRC of 0 as the zlib run below does;
// DoNotOptimize keeps the result alive so the timed call is not dropped.
void BM_TarvenCrc32(benchmark::State& state) {
    const std::string& data = sample_data();
    for (auto _ : state) {
        benchmark::DoNotOptimize(crc32_update(0, data.data(), data.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_ZlibCrc32(benchmark::State& state) {
    const std::string& data = sample_data();
    for (auto _ : state) {
        // crc32_z takes a z_size_t length, so the whole sample goes through in a single call here
        // as well.
        benchmark::DoNotOptimize(
            ::crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<z_size_t>(data.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

BENCHMARK(BM_TarvenCrc32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCrc32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarven::zipbench
