// Goals: releaseGroups over a feed of 2,000 releases under 16 ms a call (one
// frame); rebuildArcade over 200 catalogue entries and 200 brand rows under
// 5 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "qt/store/store_bridge.hpp"
#include "store_bridge_probe.hpp"

namespace {

using tarven::qt::StoreBridge;
using tarven::qt::StoreBridgeProbe;

// Builds releases / 50 groups of 50 releases each, so 2,000 gives 40 groups and any remainder
// below 50 is dropped; release n is dated n days after 2020-01-01 and versioned 1.g.r.
QVariantMap bigFeed(int releases) {
    QVariantList groups;
    for (int g = 0; g < releases / 50; ++g) {
        QVariantList items;
        for (int r = 0; r < 50; ++r) {
            const int n = g * 50 + r;
            items << QVariantMap{
                {"version", QString("1.%1.%2").arg(g).arg(r)},
                {"date", QDate(2020, 1, 1).addDays(n).toString(Qt::ISODate)},
                {"type", "release"},
                {"title", QString("Release %1").arg(n)},
                {"summary", "Fixes and small changes."},
                {"sections", QVariantList{QVariantMap{{"title", "Fixed"}, {"items", QStringList{"one", "two"}}}}}};
        }
        groups << QVariantMap{{"label", QString("Group %1").arg(g)}, {"summary", ""}, {"releases", items}};
    }
    return {{"lang", "en"}, {"groups", groups}};
}

// The feed is handed in once through the probe under the key merrin, so the timed loop measures
// only releaseGroups reading it.
void releaseGroupsOfALargeFeed(benchmark::State& state) {
    // QTemporaryDir removes its folder when it goes out of scope, so each benchmark's bridge
    // starts on an empty data folder.
    QTemporaryDir data;
    StoreBridge bridge(data.path(), {}, nullptr);
    StoreBridgeProbe(bridge).changelogReady({{"merrin", bigFeed(2000)}}, {});
    for (auto _ : state) benchmark::DoNotOptimize(bridge.releaseGroups("merrin"));
}
BENCHMARK(releaseGroupsOfALargeFeed)->Unit(benchmark::kMillisecond);

void rebuildArcadeOfALargeCatalogue(benchmark::State& state) {
    QTemporaryDir data;
    StoreBridge bridge(data.path(), {}, nullptr);
    const StoreBridgeProbe probe(bridge);
    QVariantList apps;
    QVariantList rows;
    const char* const kinds[] = {"BRAND", "BRAND", "ON_SITE", "TAMSEL", "ANNOUNCED"};
    // The five kinds cycle with i, so installable is true exactly for the two BRAND kinds; every
    // seventh entry is third party, every eleventh retired, and every third row has an update.
    for (int i = 0; i < 200; ++i) {
        const QString block = QString("brand%1").arg(i);
        apps << QVariantMap{{"id", block}, {"name", block.toUpper()}, {"native_name", block}, {"version", "1.0"},
                            {"kind", kinds[i % 5]}, {"installable", i % 5 < 2}, {"brand_block", block},
                            {"third_party", i % 7 == 0}, {"retired", i % 11 == 0}};
        rows << QVariantMap{{"block", block}, {"state", i % 3 == 0 ? "UPDATE_AVAILABLE" : "UP_TO_DATE"},
                            {"installedJar", block + ".jar"}};
    }
    probe.catalogReady(apps);
    probe.brandsReady(rows, "6.2.0");
    bool installed = false;
    // Each change of the filter is one whole rebuild.
    for (auto _ : state) {
        // installed starts false, so the filter alternates installed, all, installed, and no
        // iteration sets the value it already holds.
        installed = !installed;
        bridge.setArcadeFilter(installed ? "installed" : "all");
    }
}
BENCHMARK(rebuildArcadeOfALargeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

