// The store bridge as the window drives it, against the tests' HTTPS server.
// Goals: start() with a local product-list file is idle again within 500 ms;
// the ticks of a 10 ms timer on the GUI thread are never more than 50 ms
// apart while the bridge starts, fetches the product list and installs a
// 64 MiB package.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include "qt/store/store_bridge.hpp"
#include "test_server.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int packageMiB = 64;

// The server with the package and its product list, and a HOME holding a
// Minecraft folder, made once.
struct Setup {
    tarven::test::TestServer server;
    std::string home;
    int runs = 0;
    bool ready = false;

    Setup() {
        if (!server.started()) return;
        home = server.folder() + "/home";
        fs::create_directories(home + "/.minecraft/mods");
        ::setenv("HOME", home.c_str(), 1);
        const std::string command = "python3 '" TARVEN_PACKAGE_SCRIPT "' '" TARVEN_SOURCE_DIR
                                    "/core/tests/ops/data/small_manifest.json' '" +
                                    server.folder() + "/files' '" + server.https("") + "' " +
                                    std::to_string(packageMiB);
        ready = std::system(command.c_str()) == 0;
    }

    QString listFile() const { return QString::fromStdString(server.folder() + "/files/big.json"); }
    // A data folder no run has used, so that each start reads no earlier state.
    QString freshDataFolder() { return QString::fromStdString(server.folder() + "/data-" + std::to_string(++runs)); }
    // Back to a Minecraft folder without the brand.
    void reset() const { fs::remove(home + "/.minecraft/mods/merrin-1.3.jar"); }
};

Setup& setup() {
    static Setup shared;
    return shared;
}

// Runs the GUI thread's event loop until the bridge is idle.
void waitIdle(const tarven::qt::StoreBridge& bridge) {
    while (bridge.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_StartToFirstIdle(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) return state.SkipWithError("the server or the package did not start");
    for (auto _ : state) {
        state.PauseTiming();
        auto bridge = std::make_unique<tarven::qt::StoreBridge>(s.freshDataFolder(), s.listFile(), nullptr);
        state.ResumeTiming();
        bridge->start();
        waitIdle(*bridge);
        state.PauseTiming();
        if (!bridge->brandListLoaded()) return state.SkipWithError("the product list did not load");
        bridge.reset();
        state.ResumeTiming();
    }
}

void BM_LargestGuiTimerGapDuringStoreWork(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) return state.SkipWithError("the server or the package did not start");
    double largestMs = 0;
    for (auto _ : state) {
        s.reset();
        const QString data = s.freshDataFolder();
        fs::create_directories(data.toStdString());
        std::ofstream(data.toStdString() + "/launcher-config.json")
            << "{\"manifest_url\": \"" << s.server.https("/files/big.json") << "\"}";
        tarven::qt::StoreBridge bridge(data, QString(), nullptr);
        bridge.setCaBundlePathForTesting(QByteArray::fromStdString(s.server.certificate()));

        QElapsedTimer sinceTick;
        qint64 largest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(10);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            largest = std::max(largest, sinceTick.restart());
        });
        sinceTick.start();
        heartbeat.start();
        bridge.start();  // settings, folder search, product-list fetch, scans
        waitIdle(bridge);
        bridge.refresh();  // a second fetch
        waitIdle(bridge);
        bridge.install("merrin");
        waitIdle(bridge);
        heartbeat.stop();
        if (!QFileInfo::exists(QString::fromStdString(s.home + "/.minecraft/mods/merrin-1.3.jar")))
            return state.SkipWithError(("the install failed: " + bridge.statusLine().toStdString()).c_str());
        largestMs = std::max(largestMs, static_cast<double>(largest));
    }
    state.counters["largest_gap_ms"] = largestMs;
}

BENCHMARK(BM_StartToFirstIdle)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestGuiTimerGapDuringStoreWork)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

