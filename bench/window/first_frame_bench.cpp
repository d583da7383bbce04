// The window's start: a new engine loads Main (documents compiled ahead of
// time, the page on show, the backdrop's gradients) until its first frame is
// drawn; the other ten pages are built after it and are not counted. The
// anchor is a bare 1000 x 660 window of the same module (its tokens
// imported) loaded by the same kind of engine with the same stand-in bridges;
// the goal is at most three times it.
#include <benchmark/benchmark.h>

#include <memory>

#include <QEventLoop>
#include <QQmlComponent>
#include <QTimer>

#include "window_stage.hpp"

namespace {

using tarven::qt::test::WindowStage;

// Runs the event loop until `window` has drawn a frame (or 5 s passed).
void waitForFirstFrame(QQuickWindow* window) {
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Times from a new stage to the first frame of the window `open` makes; the
// engine's and the window's teardown after it is not part of the start.
template <typename Open>
void timeFirstFrames(benchmark::State& state, Open open) {
    for (auto _ : state) {
        auto stage = std::make_unique<WindowStage>();
        std::unique_ptr<QObject> owned;
        QQuickWindow* window = open(*stage, owned);
        if (!window) {
            state.SkipWithError("the window was not created");
            return;
        }
        waitForFirstFrame(window);
        state.PauseTiming();
        owned.reset();
        stage.reset();
        state.ResumeTiming();
    }
}

void BM_MainFirstFrame(benchmark::State& state) {
    timeFirstFrames(state, [](WindowStage& stage, std::unique_ptr<QObject>&) { return stage.beginLoad(); });
}
BENCHMARK(BM_MainFirstFrame)->Unit(benchmark::kMillisecond);

// Loads `document` as the anchor window and times it to its first frame.
void timeAnchor(benchmark::State& state, const char* document) {
    timeFirstFrames(state, [document](WindowStage& stage, std::unique_ptr<QObject>& owned) {
        QQmlComponent component(&stage.engine());
        component.setData(document, QUrl("qrc:/bench/Bare.qml"));
        owned.reset(component.create());
        return qobject_cast<QQuickWindow*>(owned.get());
    });
}

// The anchor: a window of the same module, with its tokens, and nothing in it.
void BM_BareWindowFirstFrame(benchmark::State& state) {
    timeAnchor(state,
               "import QtQuick\nimport QtQuick.Controls\nimport Tarven.Store\n"
               "ApplicationWindow { width: 1000; height: 660; visible: true; color: Theme.canvas }");
}
BENCHMARK(BM_BareWindowFirstFrame)->Unit(benchmark::kMillisecond);

// For comparison: a window that does not even import the module.
void BM_PlainQtWindowFirstFrame(benchmark::State& state) {
    timeAnchor(state,
               "import QtQuick\nimport QtQuick.Controls\n"
               "ApplicationWindow { width: 1000; height: 660; visible: true; color: \"#030305\" }");
}
BENCHMARK(BM_PlainQtWindowFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

