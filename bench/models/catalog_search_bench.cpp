// A search refilters the catalogue on the GUI thread, asking the core once
// per entry. The goal is one refilter of 1,000 entries well inside a frame
// (16 ms); the QString::contains loop over the same names shows what the
// core's calls cost beside the cheapest possible search.
#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <tarven/tarven.h>

#include "qt/models/catalog_model.hpp"
#include "qt/models/retired_product.hpp"

namespace {

constexpr int entryCount = 1000;
// Alternating queries, so every call is an effective change of search text.
const QString queries[] = {QStringLiteral("me"), QStringLiteral("ze")};

// The core's shown products repeated up to 1,000 entries, so every id is one the
// core's table knows and each match does its whole comparison.
QVariantList thousandEntries() {
    tarven_buffer buffer{nullptr, 0};
    if (tarven_catalog_json(nullptr, &buffer, nullptr) != TARVEN_OK) return {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(buffer.data, qsizetype(buffer.length)));
    tarven_buffer_free(&buffer);
    QVariantList shown;
    for (const QVariant& app : document.object().value(QStringLiteral("apps")).toArray().toVariantList()) {
        if (!tarven::qt::isRetiredCatalogEntry(app.toMap())) shown.append(app);
    }
    QVariantList entries;
    for (int i = 0; i < entryCount && !shown.isEmpty(); ++i) entries.append(shown.at(i % shown.size()));
    return entries;
}

void BM_CatalogSetQuery(benchmark::State& state) {
    tarven::qt::CatalogModel model;
    model.setApps(thousandEntries());
    int turn = 0;
    for (auto _ : state) {
        model.setQuery(queries[turn++ % 2]);
        benchmark::DoNotOptimize(model.visibleCount());
    }
    state.counters["entries"] = model.totalCount();
}
BENCHMARK(BM_CatalogSetQuery)->Unit(benchmark::kMicrosecond);

void BM_ContainsLoop(benchmark::State& state) {
    QStringList names;
    for (const QVariant& entry : thousandEntries()) names << entry.toMap().value(QStringLiteral("name")).toString();
    int turn = 0;
    for (auto _ : state) {
        const QString& query = queries[turn++ % 2];
        QList<int> visible;
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).contains(query, Qt::CaseInsensitive)) visible.append(i);
        }
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["entries"] = static_cast<double>(names.size());
}
BENCHMARK(BM_ContainsLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
