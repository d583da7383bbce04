// Flicking the Discover grid of 200 products: the frame intervals while the
// grid moves, p50 and p95, for the real page's glass cards against the same
// grid with plain rounded rectangles. The goal is a p95 at most 1.5 times
// the plain grid's. Also counts outline rebuilds of the cards that stood
// before the flick began: a flick moves cards and must never reshape them.
// Run it under Xvfb for real frame pacing; offscreen works too.
#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "line_up_fixture.hpp"
#include "window_stage.hpp"

namespace {

using tarven::qt::test::WindowStage;

QVariantList twoHundredProducts() {
    QVariantList apps;
    for (int i = 0; i < 200; ++i)
        apps << tarven::qt::test::catalogApp("merrin", QString("Product %1").arg(i + 1),
                                             {{"version", QString("1.%1").arg(i)}});
    return apps;
}

// The real page, alone in a window of the frame's page area.
const char* const glassWindow = R"(
import QtQuick
import QtQuick.Controls
import Tarven.Store
ApplicationWindow {
    width: 800; height: 660; visible: true; color: Theme.canvas
    DiscoverPage { anchors.fill: parent }
}
)";

// The same grid where the page's grid stands, with plain cards.
const char* const plainWindow = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store
ApplicationWindow {
    width: 800; height: 660; visible: true; color: Theme.canvas
    property rect gridArea
    GridView {
        objectName: "grid"
        x: gridArea.x; y: gridArea.y; width: gridArea.width; height: gridArea.height
        clip: true; cellWidth: 232; cellHeight: 154
        boundsBehavior: Flickable.StopAtBounds
        model: store.catalog
        delegate: Rectangle {
            required property string name
            required property string version
            width: 220; height: 142; radius: 22
            color: Theme.glassTint; border.width: 1; border.color: Theme.rim
            ColumnLayout {
                anchors.fill: parent; anchors.margins: 16; spacing: 4
                Text { Layout.fillWidth: true; text: parent.parent.name; color: Theme.text; font.pixelSize: 17; font.weight: Font.DemiBold; elide: Text.ElideRight }
                Text { Layout.fillWidth: true; text: "Version " + parent.parent.version; color: Theme.textSecondary; font.pixelSize: 13 }
                Item { Layout.fillHeight: true }
                Text { text: "Details"; color: Theme.textTertiary; font.pixelSize: 13 }
            }
        }
    }
}
)";

// Counts the outline changes of the cards that stand when it is made.
class RebuildTally : public QObject {
    Q_OBJECT

public:
    explicit RebuildTally(QQuickItem* grid) {
        for (QObject* child : grid->findChildren<QObject*>())
            if (qstrcmp(child->metaObject()->className(), "QQuickPathPolyline") == 0)
                connect(child, SIGNAL(pathChanged()), this, SLOT(count()));
    }
    int rebuilds = 0;

public slots:
    void count() { ++rebuilds; }
};

void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One flick down and one back up, each until the grid rests; the intervals
// between the frames drawn while it moves.
std::vector<double> flickBothWays(QQuickWindow* window, QQuickItem* grid) {
    std::vector<double> intervals;
    QElapsedTimer clock;
    clock.start();
    double last = -1;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (last >= 0 && grid->property("moving").toBool()) intervals.push_back(now - last);
        last = now;
    });
    for (double velocity : {-4000.0, 4000.0}) {
        QMetaObject::invokeMethod(grid, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
        QElapsedTimer limit;
        limit.start();
        spin(20);
        while (grid->property("moving").toBool() && limit.elapsed() < 5000) spin(5);
    }
    QObject::disconnect(connection);
    return intervals;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

std::unique_ptr<QObject> create(WindowStage& stage, const char* document, const QVariantMap& properties = {}) {
    QQmlComponent component(&stage.engine());
    component.setData(document, QUrl("qrc:/bench/Grid.qml"));
    std::unique_ptr<QObject> window(component.createWithInitialProperties(properties));
    if (!window) qWarning("%s", qPrintable(component.errorString()));
    return window;
}

void prepare(WindowStage& stage) {
    stage.store().setBrandListLoaded(true);
    stage.store().catalog()->setApps(twoHundredProducts());
}

// Where the real page puts its grid, so the plain one stands just there.
QRectF glassGridArea() {
    WindowStage stage;
    prepare(stage);
    std::unique_ptr<QObject> window = create(stage, glassWindow);
    spin(200);
    auto* quick = qobject_cast<QQuickWindow*>(window.get());
    QQuickItem* grid = quick ? tarven::qt::test::findItem(quick->contentItem(), "grid") : nullptr;
    return grid ? QRectF(grid->mapToScene(QPointF(0, 0)), grid->size()) : QRectF();
}

void runFlicks(benchmark::State& state, bool glass) {
    WindowStage stage;
    prepare(stage);
    const QVariantMap properties = glass ? QVariantMap{} : QVariantMap{{"gridArea", glassGridArea()}};
    std::unique_ptr<QObject> window = create(stage, glass ? glassWindow : plainWindow, properties);
    auto* quick = qobject_cast<QQuickWindow*>(window.get());
    QQuickItem* grid = quick ? tarven::qt::test::findItem(quick->contentItem(), "grid") : nullptr;
    if (!grid) {
        state.SkipWithError("the grid was not created");
        return;
    }
    spin(300);
    std::vector<double> intervals;
    int rebuilds = 0;
    for (auto _ : state) {
        RebuildTally tally(grid);
        const std::vector<double> flight = flickBothWays(quick, grid);
        intervals.insert(intervals.end(), flight.begin(), flight.end());
        rebuilds += tally.rebuilds;
    }
    state.counters["frames"] = double(intervals.size());
    state.counters["p50_ms"] = percentile(intervals, 0.50);
    state.counters["p95_ms"] = percentile(intervals, 0.95);
    state.counters["over_33ms"] =
        double(std::count_if(intervals.begin(), intervals.end(), [](double v) { return v > 33.4; }));
    state.counters["outline_rebuilds"] = rebuilds;
}

void BM_FlickGlassGrid(benchmark::State& state) { runFlicks(state, true); }
BENCHMARK(BM_FlickGlassGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FlickPlainGrid(benchmark::State& state) { runFlicks(state, false); }
BENCHMARK(BM_FlickPlainGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

#include "grid_flick_bench.moc"
