// Reading whole documents: the UTF-8 check plus the JSON reader, against
// nlohmann-json's DOM parser on the same bytes. Target: at least twice its
// throughput on the string-heavy, the number-heavy and the manifest-like
// document.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "json/json_reader.hpp"
#include "json_documents.hpp"
#include "text/utf.hpp"

namespace {

using tarven::bench::manifest_like_document;
using tarven::bench::number_heavy_document;
using tarven::bench::number_records_document;
using tarven::bench::string_heavy_document;

// What the core's readers of files do: check the bytes are well-formed
// UTF-8, then read them as they are.
void read_with_core(benchmark::State& state, const std::string& document) {
    for (auto _ : state) {
        if (!tarven::java::utf8_is_well_formed(document)) state.SkipWithError("not UTF-8");
        benchmark::DoNotOptimize(tarven::parse_json_utf8(document));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(document.size()));
}

void read_with_nlohmann(benchmark::State& state, const std::string& document) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(document));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(document.size()));
}

void BM_CoreRead_StringHeavy1MB(benchmark::State& state) { read_with_core(state, string_heavy_document()); }
void BM_NlohmannRead_StringHeavy1MB(benchmark::State& state) { read_with_nlohmann(state, string_heavy_document()); }
void BM_CoreRead_NumberHeavy10MB(benchmark::State& state) { read_with_core(state, number_heavy_document()); }
void BM_NlohmannRead_NumberHeavy10MB(benchmark::State& state) { read_with_nlohmann(state, number_heavy_document()); }

void BM_CoreRead_NumberRecords10MB(benchmark::State& state) { read_with_core(state, number_records_document()); }
void BM_NlohmannRead_NumberRecords10MB(benchmark::State& state) { read_with_nlohmann(state, number_records_document()); }

void BM_CoreRead_ManifestLike10MB(benchmark::State& state) { read_with_core(state, manifest_like_document()); }
void BM_NlohmannRead_ManifestLike10MB(benchmark::State& state) { read_with_nlohmann(state, manifest_like_document()); }

BENCHMARK(BM_CoreRead_StringHeavy1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRead_StringHeavy1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreRead_NumberHeavy10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRead_NumberHeavy10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreRead_NumberRecords10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRead_NumberRecords10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreRead_ManifestLike10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRead_ManifestLike10MB)->Unit(benchmark::kMillisecond);

}  // namespace
