// The server page's read pass through the store bridge: three quiet agent
// calls on the worker against the stand-in agent. Goals: one pass within
// 100 ms on loopback; the ticks of a 10 ms GUI-thread timer are never more
// than 50 ms apart meanwhile.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "fake_agent.hpp"
#include "qt/store/store_bridge.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the GUI thread's event loop until the bridge is idle.
void waitIdle(const tarven::qt::StoreBridge& bridge) {
    while (bridge.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_AgentReadPass(benchmark::State& state) {
    tarven::test::FakeAgent agent("bench-token");
    if (!agent.started()) return state.SkipWithError("the stand-in agent did not start");
    const fs::path root = fs::temp_directory_path() / ("tarven-agent-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "home" / ".minecraft" / "mods");
    fs::create_directories(root / "agent");
    std::ofstream(root / "agent" / "tarven-agent.json") << agent.config();
    ::setenv("HOME", (root / "home").c_str(), 1);
    {
        // No product list: the start ends quickly with a line in the status.
        tarven::qt::StoreBridge bridge(QString::fromStdString(root / "data"),
                                       QString::fromStdString(root / "no-list.json"), nullptr);
        bridge.start();
        waitIdle(bridge);
        bridge.chooseAgentFolder(QString::fromStdString(root / "agent"));
        waitIdle(bridge);

        int answers = 0;
        QObject::connect(&bridge, &tarven::qt::StoreBridge::agentChanged, [&] { ++answers; });
        QElapsedTimer sinceTick;
        qint64 largest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(10);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { largest = std::max(largest, sinceTick.restart()); });
        sinceTick.start();
        heartbeat.start();
        for (auto _ : state) {
            const int before = answers;
            bridge.refreshAgent();
            // Until the last pass's end has arrived, a refresh is dropped.
            while (answers < before + 3) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                if (answers == before) bridge.refreshAgent();
            }
        }
        heartbeat.stop();
        state.counters["largest_gap_ms"] = static_cast<double>(largest);
        if (!bridge.agentConnected()) state.SkipWithError(bridge.agentFailure().toStdString().c_str());
    }
    fs::remove_all(root);
}

BENCHMARK(BM_AgentReadPass)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

