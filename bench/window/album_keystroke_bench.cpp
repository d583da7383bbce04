// Keystroke to frame on the Album page over 10,000 recipes: the time from a
// key event in the search field to the next frame the window draws, over a
// few hundred keystrokes of realistic queries typed and erased. The goal is
// every keystroke answered within one 16 ms frame; the counters give the
// 99th percentile and the maximum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qt/album/album_bridge.hpp"
#include "qt/album/album_site.hpp"
#include "window_stage.hpp"

namespace {

using tarven::qt::AlbumBridge;
using tarven::qt::test::WindowStage;

// Milliseconds from `press` to the next frame swapped (or 1 s).
double toNextFrame(QQuickWindow* window, const std::function<void()>& press) {
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        elapsed = clock.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    clock.start();
    press();
    if (elapsed < 0) loop.exec();
    QObject::disconnect(swapped);
    return elapsed < 0 ? 1000 : elapsed;
}

void BM_AlbumKeystrokeToFrame(benchmark::State& state) {
    QTemporaryDir site, data;
    if (QProcess::execute("python3", {TARVEN_ALBUM_FIXTURE_SCRIPT, site.path(), "10000"}) != 0) {
        state.SkipWithError("the fixture was not made");
        return;
    }
    AlbumBridge album(data.path(), tarven::qt::album::fixtureAlbumSite(site.path()));
    auto stage = std::make_unique<WindowStage>();
    stage->publishAlbum(&album);
    QQuickWindow* window = stage->load();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the window was not created");
        return;
    }
    stage->showPage("album");
    if (!QTest::qWaitFor([&] { return album.state() == "ready" && album.count() == 10000; }, 30000)) {
        state.SkipWithError("the album did not load");
        return;
    }
    QQuickItem* search = stage->item("albumSearch");
    search->forceActiveFocus();
    QTest::qWait(200);

    const char* const queries[] = {"oak", "recipe 1", "recipe 99", "diamond", "rgb lamp", "bedrock", "recipe 0042",
                                   "oak planks", "lamp", "recipe 7"};
    std::vector<double> times;
    for (auto _ : state) {
        for (const char* query : queries) {
            for (const char* key = query; *key; ++key)
                times.push_back(toNextFrame(window, [&] { QTest::keyClick(window, *key); }));
            for (const char* key = query; *key; ++key)
                times.push_back(toNextFrame(window, [&] { QTest::keyClick(window, Qt::Key_Backspace); }));
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["keystrokes"] = double(times.size());
    state.counters["p99_ms"] = times[std::min(times.size() - 1, size_t(times.size() * 0.99))];
    state.counters["max_ms"] = times.back();
    state.counters["median_ms"] = times[times.size() / 2];
    stage.reset();
}
BENCHMARK(BM_AlbumKeystrokeToFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

