// The Arcade page with 200 cards: building it until its first frame, and
// flicking through it frame by frame (p95 of the frame intervals). The anchor
// is the same page with each glass surface drawn as a plain rounded
// rectangle; the goal is at most 1.5 times the anchor at p95. Both variants
// are loaded from the page's own source text the same way. Run it under Xvfb
// for frames paced like a desktop's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "window_stage.hpp"

namespace {

using tarven::qt::test::StandInStore;
using tarven::qt::test::WindowStage;

constexpr int cardCount = 200;

QByteArray pageSource(bool glass) {
    QFile file(QStringLiteral(":/qt/qml/Tarven/Store/qml/ArcadePage.qml"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray source = file.readAll();
    if (!glass) source.replace("GlassPanel {", "Rectangle {\n radius: Theme.radiusCard; color: Theme.glassTint\n");
    return source;
}

void fill(StandInStore& store) {
    QVariantList apps;
    QVariantList items;
    for (int i = 0; i < cardCount; ++i) {
        const QString id = QStringLiteral("product%1").arg(i);
        apps << QVariantMap{{"id", id}, {"name", id}, {"kind", "BRAND"}};
        items << QVariantMap{{"appId", id},         {"name", QStringLiteral("Product %1").arg(i)},
                             {"nativeName", ""},    {"version", "1.0.0"},
                             {"number", i + 1},     {"status", i % 3 == 0 ? "Update" : "Get"}};
    }
    store.catalog()->setApps(apps);
    store.setArcade({QVariantMap{{"title", "Top Models"}, {"items", items}}}, items.first().toMap());
}

bool waitForFrame(QQuickWindow* window) {
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    return drawn;
}

// One page variant in a window of the page's size beside the sidebar.
struct ArcadeWindow {
    explicit ArcadeWindow(WindowStage& stage, bool glass) {
        window.resize(760, 660);
        window.show();
        QQmlComponent component(&stage.engine());
        component.setData(pageSource(glass), QUrl(QStringLiteral("qrc:/bench/ArcadePage.qml")));
        page.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!page) return;
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(760, 660));
    }

    QQuickItem* flickable() const {
        for (QQuickItem* child : page->childItems())
            if (child->objectName() == "scroll") return child->property("contentItem").value<QQuickItem*>();
        return nullptr;
    }

    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
};

void buildUntilFirstFrame(benchmark::State& state, bool glass) {
    WindowStage stage;
    fill(stage.store());
    for (auto _ : state) {
        ArcadeWindow arcade(stage, glass);
        if (!arcade.page || !waitForFrame(&arcade.window)) {
            state.SkipWithError("the page was not drawn");
            return;
        }
    }
}

// Scrolls 40 px a frame from the top to the bottom and back; counts the p95
// and the worst of the frame intervals.
void flickThrough(benchmark::State& state, bool glass) {
    WindowStage stage;
    fill(stage.store());
    ArcadeWindow arcade(stage, glass);
    QQuickItem* flickable = arcade.page ? arcade.flickable() : nullptr;
    if (!flickable || !waitForFrame(&arcade.window)) {
        state.SkipWithError("the page was not drawn");
        return;
    }
    std::vector<double> intervals;
    for (auto _ : state) {
        const double bottom = flickable->property("contentHeight").toDouble() - flickable->height();
        QElapsedTimer clock;
        clock.start();
        for (double y = 0; y <= 2 * bottom; y += 40) {
            flickable->setProperty("contentY", y <= bottom ? y : 2 * bottom - y);
            const qint64 before = clock.nsecsElapsed();
            if (!waitForFrame(&arcade.window)) {
                state.SkipWithError("a frame was not drawn");
                return;
            }
            intervals.push_back(double(clock.nsecsElapsed() - before) / 1e6);
        }
    }
    std::sort(intervals.begin(), intervals.end());
    state.counters["frames"] = double(intervals.size());
    state.counters["p95_ms"] = intervals[size_t(0.95 * double(intervals.size() - 1))];
    state.counters["worst_ms"] = intervals.back();
}

void BM_ArcadeBuildGlass(benchmark::State& state) { buildUntilFirstFrame(state, true); }
void BM_ArcadeBuildPlain(benchmark::State& state) { buildUntilFirstFrame(state, false); }
void BM_ArcadeFlickGlass(benchmark::State& state) { flickThrough(state, true); }
void BM_ArcadeFlickPlain(benchmark::State& state) { flickThrough(state, false); }
BENCHMARK(BM_ArcadeBuildGlass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArcadeBuildPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArcadeFlickGlass)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArcadeFlickPlain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

