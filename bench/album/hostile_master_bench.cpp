// Opening a broken or hostile master: reading it and building the snapshot
// the page shows, with every row visible. Goal: within a second for any
// master within the 16 MiB download cap, among them 40,000 categories all
// named like a brand (440 KB) and 16 MiB of empty cards; a master denser
// than any album is refused ("refused" 1) just as fast. Anchors: real-shaped
// masters of 10,000 cards and of 50,000, the most that is read.
#include <benchmark/benchmark.h>

#include <QLoggingCategory>

#include "album/site_files.hpp"
#include "album/snapshot.hpp"
#include "generated_master.hpp"

namespace tarven::qt::album::bench {
namespace {

constexpr qsizetype downloadCap = 16777216;

// What the reader leaves out is logged at every open; the log is not measured.
const bool logQuiet = [] {
    QLoggingCategory::setFilterRules(QStringLiteral("tarven.album.warning=false"));
    return true;
}();

void BM_OpenMaster(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        Master master;
        const bool usable = parseMaster(bytes, master);
        const SnapshotHandle snapshot = buildSnapshot(std::move(master), {}, QStringLiteral("en"));
        benchmark::DoNotOptimize(filterCards(*snapshot, -1, QString()));
        state.counters["refused"] = usable ? 0 : 1;
        state.counters["chips"] = static_cast<double>(snapshot->chips.size());
        state.counters["rows"] = static_cast<double>(snapshot->rows.size());
    }
    state.counters["MiB"] = static_cast<double>(bytes.size()) / 1048576.0;
}

BENCHMARK_CAPTURE(BM_OpenMaster, anchor10000Cards, generatedMaster(10000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, anchor50000Cards, generatedMaster(50000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, categories40000, filledMaster("cats", R"(["Merrin"])", 440000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, categories16MiB, filledMaster("cats", R"(["Merrin"])", downloadCap))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, emptyCards16MiB, filledMaster("cards", "[]", downloadCap))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, denseCards16MiB, filledMaster("cards", "[0]", downloadCap))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, numberCards16MiB, filledMaster("cards", "0", downloadCap))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, emptyItems16MiB, filledMaster("items", "[]", downloadCap))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarven::qt::album::bench
