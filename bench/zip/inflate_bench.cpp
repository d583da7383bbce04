// Decoding speed of the core's inflate against zlib's on the same streams,
// both writing into a 64 KiB buffer that a consumer would read.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "bench_data.hpp"
#include "zip/inflate.hpp"

namespace tarven::zipbench {
namespace {

// Compresses the sample once per level and keeps it in a static array indexed by level, so only
// levels 0 to 9 fit. An empty slot marks a level not yet compressed. The call comes before the
// timed loop, so compression cost stays out of the timing.
const std::string& stream_at(int level) {
    static std::string streams[10];
    std::string& stream = streams[level];
    if (stream.empty()) {
        stream = zlib_deflate(sample_data(), level);
    }
    return stream;
}

void BM_TarvenInflate(benchmark::State& state) {
    const std::string& stream = stream_at(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t offset = 0;
        std::uint64_t checksum = 0;
        // Hands out at most `capacity` bytes of the stream per call and returns how many were
        // copied, which is 0 once offset reaches the end.
        const auto source = [&](std::uint8_t* buffer, std::size_t capacity) {
            const std::size_t count = std::min(capacity, stream.size() - offset);
            std::memcpy(buffer, stream.data() + offset, count);
            offset += count;
            return count;
        };
        // Reading one byte per chunk into a checksum counts the output as consumed at little cost.
        const auto sink = [&](const std::uint8_t* bytes, std::size_t count) { checksum += bytes[count - 1]; };
        benchmark::DoNotOptimize(inflate(source, sink, UINT64_MAX));
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample_data().size()));
}

void BM_ZlibInflate(benchmark::State& state) {
    const std::string& stream = stream_at(static_cast<int>(state.range(0)));
    std::string out(65536, '\0');
    for (auto _ : state) {
        z_stream z{};
        // A windowBits of -15 makes zlib read raw DEFLATE with no header, the form zlib_deflate
        // writes.
        inflateInit2(&z, -15);
        std::size_t offset = 0;
        std::uint64_t checksum = 0;
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            // The next 64 KiB of input is supplied only after zlib has used up the previous piece.
            if (z.avail_in == 0) {
                const std::size_t count = std::min<std::size_t>(65536, stream.size() - offset);
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data() + offset));
                z.avail_in = static_cast<uInt>(count);
                offset += count;
            }
            // The same 64 KiB buffer is overwritten on every call, matching the buffer size the
            // core's inflate is measured with.
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            status = ::inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                throw std::runtime_error("zlib inflate failed");
            }
            checksum += static_cast<unsigned char>(out[0]);
        }
        inflateEnd(&z);
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample_data().size()));
}

BENCHMARK(BM_TarvenInflate)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarven::zipbench
