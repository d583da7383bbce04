// The GUI thread's share of a process report: parsing the report's JSON and
// rebuilding rows and apps. A busy desktop lists a few hundred processes of
// the user; the rebuild should stay well inside one frame (16 ms).
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include "qt/optimiser/optimize_bridge.hpp"

namespace {

// `count` processes over count / 4 applications (every tenth without one),
// each with a path and an rss, and a tenth of them paused.
QByteArray generatedReport(int count) {
    QByteArray text = R"({"processes":[)";
    QByteArray paused;
    for (int pid = 1000; pid < 1000 + count; ++pid) {
        const QByteArray app = pid % 10 == 0 ? QByteArray() : "app-" + QByteArray::number(pid % (count / 4 + 1));
        text += R"({"pid":)" + QByteArray::number(pid) + R"(,"name":"proc)" + QByteArray::number(pid) +
                R"(","path":"/opt/)" + app + R"(/bin/x","rss":)" + QByteArray::number(pid * 4096LL) +
                R"(,"app":")" + app + R"("})";
        if (pid + 1 < 1000 + count) text += ',';
        if (pid % 10 == 3) paused += (paused.isEmpty() ? "" : ",") + QByteArray::number(pid);
    }
    return text + R"(],"front":1001,"focus":null,"paused":[)" + paused + "]}";
}

void BM_ApplyProcessReport(benchmark::State& state) {
    const QByteArray report = generatedReport(static_cast<int>(state.range(0)));
    tarven::qt::OptimizeBridge bridge;
    for (auto _ : state) {
        bridge.applyProcesses(QJsonDocument::fromJson(report).object());
        benchmark::DoNotOptimize(bridge.rows().size());
    }
    state.counters["processes"] = static_cast<double>(state.range(0));
    state.counters["rows"] = static_cast<double>(bridge.rows().size());
    state.counters["apps"] = static_cast<double>(bridge.apps().size());
}
BENCHMARK(BM_ApplyProcessReport)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
