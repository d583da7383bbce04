// Java number text against the standard library's shortest round-trip
// conversions on the same random doubles and texts.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "text/number_text.hpp"

namespace {

// Takes 4096 doubles from random 64-bit patterns through bit_cast. The samples spread over the
// whole exponent range, including subnormals and both signs.
const std::vector<double>& sample_doubles() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(3);
        std::vector<double> out;
        while (out.size() < 4096) {
            const double x = std::bit_cast<double>(random());
            // NaN and infinity patterns are skipped, and drawing continues until 4096 finite
            // values are collected.
            if (std::isfinite(x)) out.push_back(x);
        }
        return out;
    }();
    return values;
}

// The texts are format_double's output for the same values, so the parse benchmarks read exactly
// what the formatter writes.
const std::vector<std::string>& sample_texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (double x : sample_doubles()) out.push_back(tarven::java::format_double(x));
        return out;
    }();
    return texts;
}

void BM_FormatDouble(benchmark::State& state) {
    const auto& values = sample_doubles();
    std::size_t i = 0;
    // i++ % 4096 cycles through the samples, so consecutive iterations convert different values.
    for (auto _ : state) benchmark::DoNotOptimize(tarven::java::format_double(values[i++ % values.size()]));
}

void BM_StdToCharsShortest(benchmark::State& state) {
    const auto& values = sample_doubles();
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        // to_chars with no format argument gives the shortest text that round-trips. 64 bytes is
        // more than any double needs.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i++ % values.size()]);
        // Copying the text into a std::string adds that construction to each iteration's cost.
        benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
}

void BM_ParseDouble(benchmark::State& state) {
    const auto& texts = sample_texts();
    std::size_t i = 0;
    // Parses the formatter's own texts in turn, wrapping after the 4096th.
    for (auto _ : state) benchmark::DoNotOptimize(tarven::java::parse_double(texts[i++ % texts.size()]));
}

void BM_StdFromChars(benchmark::State& state) {
    const auto& texts = sample_texts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = texts[i++ % texts.size()];
        double value = 0;
        // from_chars reads the same texts. Its result is kept only through value.
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}

BENCHMARK(BM_FormatDouble);
BENCHMARK(BM_StdToCharsShortest);
BENCHMARK(BM_ParseDouble);
BENCHMARK(BM_StdFromChars);

}  // namespace
