// The album's search per keystroke and its snapshot building, over generated
// masters of 10,000 and 50,000 cards. Goal: filtering within 2 ms at 10,000
// cards, a small share of the 16 ms frame. Anchor: a bare loop of
// QString::contains over the same folded keys.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "qt/album/search_fold.hpp"
#include "qt/album/site_files.hpp"
#include "qt/album/snapshot.hpp"
#include "generated_master.hpp"

namespace tarven::qt::album::bench {
namespace {

// Typed queries: katakana that few rows hold, one that matches nothing, one
// that matches every row (every search text), and full-width capitals.
const char16_t* const queries[] = {u"ポーションＩＲＯＮ１２", u"ｚｚｚｚ", u"レシピ",
                                   u"ＧＯＬＤ"};

Master parsedMaster(int cards) {
    Master master;
    if (!parseMaster(generatedMaster(cards), master)) {
        std::abort();
    }
    return master;
}

const SnapshotHandle& snapshotOf(int cards) {
    static const SnapshotHandle small = buildSnapshot(parsedMaster(10000), {}, "ja");
    static const SnapshotHandle large = buildSnapshot(parsedMaster(50000), {}, "ja");
    return cards == 10000 ? small : large;
}

// Each prefix the user types on the way to the whole query.
QStringList prefixesOf(const char16_t* query) {
    const QString whole = QString::fromUtf16(query);
    QStringList prefixes;
    for (qsizetype length = 1; length <= whole.size(); ++length) {
        prefixes.append(whole.left(length));
    }
    return prefixes;
}

void perKeystroke(benchmark::State& state, qsizetype prefixes) {
    state.counters["keystroke"] = benchmark::Counter(
        static_cast<double>(prefixes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FilterCards(benchmark::State& state) {
    const Snapshot& snapshot = *snapshotOf(static_cast<int>(state.range(0)));
    const QStringList prefixes = prefixesOf(queries[state.range(1)]);
    for (auto _ : state) {
        for (const QString& prefix : prefixes) {
            benchmark::DoNotOptimize(filterCards(snapshot, -1, prefix));
        }
    }
    perKeystroke(state, prefixes.size());
}

void BM_ContainsAnchor(benchmark::State& state) {
    const Snapshot& snapshot = *snapshotOf(static_cast<int>(state.range(0)));
    QStringList prefixes = prefixesOf(queries[state.range(1)]);
    for (QString& prefix : prefixes) {
        prefix = foldForSearch(prefix);
    }
    for (auto _ : state) {
        for (const QString& prefix : prefixes) {
            int hits = 0;
            for (const CardRow& row : snapshot.rows) {
                hits += row.foldedSearch.contains(prefix) || row.foldedName.contains(prefix);
            }
            benchmark::DoNotOptimize(hits);
        }
    }
    perKeystroke(state, prefixes.size());
}

void BM_BuildSnapshot(benchmark::State& state) {
    const Master master = parsedMaster(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Copying a Master shares its lists; building is what is measured.
        benchmark::DoNotOptimize(buildSnapshot(master, {}, "ja"));
    }
}

void queryArgs(benchmark::internal::Benchmark* bench) {
    for (const int cards : {10000, 50000}) {
        for (int query = 0; query < 4; ++query) {
            bench->Args({cards, query});
        }
    }
}

BENCHMARK(BM_FilterCards)->Apply(queryArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainsAnchor)->Apply(queryArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSnapshot)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarven::qt::album::bench
