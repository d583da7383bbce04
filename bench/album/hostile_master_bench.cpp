// Opening a broken or hostile master: reading it and building the snapshot
// the page shows, with every row visible. Goal: within a second for any
// master within the 16 MiB download cap, among them 40,000 categories all
// named like a brand (440 KB) and 16 MiB of empty cards; a master heavier
// than any album ("values" or "filled" past the bounds) is refused
// ("refused" 1), and the heaviest that is read opens within the goal too.
// Anchors: real-shaped masters of 10,000 cards and of 50,000, the most that
// is read.
#include <benchmark/benchmark.h>

#include <QLoggingCategory>

#include "qt/album/site_bounds.hpp"
#include "qt/album/site_files.hpp"
#include "qt/album/snapshot.hpp"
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
    const JsonWeight weight = weighJson(bytes, maxJsonWeight);
    state.counters["values"] = static_cast<double>(weight.values);
    state.counters["filled"] = static_cast<double>(weight.filledContainers);
}

// A master of 50,000 cards padded with an unread member up to the weight
// that is still read.
QByteArray heaviestMaster() {
    const QByteArray real = generatedMaster(50000);
    const JsonWeight left{maxJsonWeight.values - weighJson(real, maxJsonWeight).values,
                          maxJsonWeight.filledContainers - weighJson(real, maxJsonWeight).filledContainers};
    // The pad's key and its array, then "[0]" (two values, one filled) and "0".
    const qsizetype filled = left.filledContainers - 1;
    const qsizetype plain = left.values - 2 - 2 * filled;
    QByteArray pad = "{\"pad\":[";
    for (qsizetype i = 0; i < filled; ++i) pad += "[0],";
    for (qsizetype i = 0; i < plain; ++i) pad += i + 1 < plain ? "0," : "0";
    return pad + "]," + real.mid(1);
}

BENCHMARK_CAPTURE(BM_OpenMaster, anchor10000Cards, generatedMaster(10000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, anchor50000Cards, generatedMaster(50000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenMaster, heaviestRead, heaviestMaster())->Unit(benchmark::kMillisecond);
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
