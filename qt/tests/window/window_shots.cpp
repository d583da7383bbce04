// Saves the window of every page as a PNG in dark, light, Arabic (dark) and
// Japanese (light), with a loaded line-up, each Optimize tab and the album's
// card modes at the default and the minimum width, plus an open product, its
// version history, the third-party notice and a running task per variant,
// for a person to look at, and
// checks each image the way a smoke run would: window size, the canvas
// colour in the bottom-left corner, not blank, and the sidebar's side.
//
// Usage: tarven_window_shots <output folder>
#include <cstdio>
#include <memory>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "qt/album/album_bridge.hpp"
#include "qt/album/album_site.hpp"
#include "store_fixture.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace {

using tarven::qt::test::WindowStage;

struct Variant {
    const char* name;
    const char* appearance;
    const char* language;
};

// How much the lightness varies in a band: text makes it vary.
double busyness(const QImage& image, int left) {
    const QRect band(left, 40, 200, 520);
    const double mean = tarven::qt::test::meanLightness(image, band);
    double spread = 0;
    for (int y = band.top(); y <= band.bottom(); y += 2)
        for (int x = band.left(); x <= band.right(); x += 2) {
            const double d = double(image.pixelColor(x, y).lightnessF()) - mean;
            spread += d * d;
        }
    return spread;
}

// The side of the sidebar comes from its place in the window: a page full of
// buttons is busier than the sidebar, so the picture cannot tell.
// `taskBar`: the task bar lies over the bottom-left corner; `modal`: a
// backdrop darkens the whole window, the sidebar included.
QStringList problemsOf(const QImage& image, const QColor& canvas, bool rtl, bool taskBar, bool modal, QSize size,
                       double sidebarX) {
    QStringList problems;
    if (image.size() != size) problems << QString("size %1x%2").arg(image.width()).arg(image.height());
    if (!taskBar && !modal && !tarven::qt::test::closeTo(image.pixelColor(4, 656), canvas, 6))
        problems << "corner " + image.pixelColor(4, 656).name() + " is not the canvas " + canvas.name();
    const double left = busyness(image, 0), right = busyness(image, size.width() - 200);
    if (std::max(left, right) < 1.0) problems << "blank";
    if (sidebarX != (rtl ? size.width() - 200.0 : 0.0)) problems << "the sidebar is on the wrong side";
    return problems;
}

// Background programs, a chosen work and known numbers for the Optimize page.
void fillOptimize(tarven::qt::test::StandInOptimize& optimize) {
    auto row = [](const char* id, const char* app, QVariantList pids, qlonglong rss, bool paused) {
        return QVariantMap{{"id", id}, {"name", id}, {"app", app}, {"pids", pids}, {"rss", rss}, {"paused", paused}};
    };
    optimize.available = 6'845'104'128;
    optimize.freed = 0;
    optimize.rows = {row("Chromium Web Browser With A Long Name", "Chromium Web Browser With A Long Name",
                         {101, 102, 103}, 1'288'490'188, false),
                     row("#4242", "", {4242}, -1, false), row("Music", "Music", {77}, 90'000'000, true)};
    optimize.apps = {QVariantMap{{"app", "Minecraft"}, {"pid", qlonglong(900)}},
                     QVariantMap{{"app", "Music"}, {"pid", qlonglong(77)}}};
    optimize.workPid = 900;
    optimize.workName = "Minecraft";
    optimize.scratchBytes = 734'003'200;
    optimize.oldBytes = 52'428'800;
    optimize.oldFiles = 31;
    optimize.outcome = "moved";
    optimize.movedCount = 31;
    optimize.announce();
}

bool shoot(const Variant& variant, const QDir& folder, const QString& albumSite) {
    QTemporaryDir albumData;
    tarven::qt::AlbumBridge album(albumData.path(), tarven::qt::album::fixtureAlbumSite(albumSite));
    album.setLanguage(variant.language);
    WindowStage stage;
    stage.publishAlbum(&album);
    fillOptimize(stage.optimize());
    stage.store().setAppearance(variant.appearance);
    stage.store().applyLanguage(variant.language);
    tarven::qt::test::fillWithFixture(stage.store());
    QQuickWindow* window = stage.load();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "%s: the window was not created\n", variant.name);
        return false;
    }
    stage.settle();
    QQuickItem* pill = tarven::qt::test::findItem(stage.item("sidebar"), "pill");
    const QColor canvas = stage.token("canvas").value<QColor>();
    bool good = true;
    auto save = [&](const QString& name) {
        const QImage image = tarven::qt::test::grabSettled(window);
        const QString path = folder.filePath(QString("%1-%2.png").arg(variant.name, name));
        const bool modal = name == "history" || name == "consent";
        const double sidebarX = stage.item("sidebar")->mapToScene(QPointF(0, 0)).x();
        const QStringList problems = problemsOf(image, canvas, stage.store().rtl(), name.endsWith("task"), modal,
                                                QSize(window->width(), 660), sidebarX);
        if (!image.save(path)) good = false;
        for (const QString& problem : problems) std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(problem));
        good = good && problems.isEmpty();
    };
    int index = 0;
    for (const QString& key : tarven::qt::test::pageKeys()) {
        stage.showPage(key);
        // Near enough that the image shows the pill on its row.
        tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 44.0 * index++, 4000, 0.5);
        save(key);
    }
    // Each Optimize tab, then the album's card modes, wide and narrow.
    stage.showPage("optimize");
    tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 44.0 * 5, 4000, 0.5);
    QQuickItem* optimizePage = stage.page(5);
    for (int tab = 0; tab < 4; ++tab) {
        optimizePage->setProperty("tab", tab);
        stage.settle();
        save(QString("optimize-tab%1").arg(tab));
    }
    stage.showPage("album");
    tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 44.0 * 6, 4000, 0.5);
    if (!QTest::qWaitFor([&] { return album.state() == "ready"; }, 10000)) {
        std::fprintf(stderr, "%s: the album did not load\n", variant.name);
        good = false;
    }
    const char* const modes[] = {"crafting", "obtain", "none"};
    for (int width : {1000, 760}) {
        window->setWidth(width);
        // The fixture's first three cards, one per brand, lie at rows 0, 10 and 20.
        for (int card = 0; card < 3; ++card) {
            album.select(card * 10);
            QTest::qWait(300);  // the pictures arrive from the worker
            stage.settle();
            save(QString("album-%1-%2").arg(modes[card]).arg(width));
        }
        album.clearSelection();
        stage.settle();
        save(QString("album-%1").arg(width));
    }
    window->setWidth(1000);
    stage.settle();
    // The Server and Agent pages again with no agent folder chosen.
    stage.store().setSettings(true, "", "");
    stage.store().setAgent(false, {}, {}, {}, "Choose the Pelmont Agent folder in Settings first.");
    stage.showPage("studio");
    tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 44.0 * 9, 4000, 0.5);
    save("studio-none");
    stage.showPage("agent");
    tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 44.0 * 8, 4000, 0.5);
    save("agent-none");
    stage.showPage("discover");
    tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 0.0, 4000, 0.5);
    QQuickItem* discover = stage.item("discoverPage");
    discover->setProperty("productRow", 0);
    stage.settle();
    save("product");
    QObject* history = discover->findChild<QObject*>("historySheet");
    QMetaObject::invokeMethod(history, "open");
    tarven::qt::test::waitUntil([&] { return history->property("opened").toBool(); });
    save("history");
    QMetaObject::invokeMethod(history, "close");
    tarven::qt::test::waitUntil([&] { return !history->property("visible").toBool(); });
    emit stage.store().consentNeeded("vobble");
    QObject* consent = window->findChild<QObject*>("consentDialog");
    tarven::qt::test::waitUntil([&] { return consent->property("opened").toBool(); });
    save("consent");
    QMetaObject::invokeMethod(consent, "close");
    tarven::qt::test::waitUntil([&] { return !consent->property("visible").toBool(); });
    discover->setProperty("productRow", -1);
    stage.store().setBusy(true, "Installing merrin", true);
    stage.settle();
    save("task");
    // The Models page's own busy row, with a fraction.
    stage.showPage("brands");
    tarven::qt::test::followUntilSettled([&] { return pill->y(); }, 44.0 * 7, 4000, 0.5);
    stage.store().setLaunch(false, "Wait for the current task to finish.");
    stage.store().setProgress(0.6);
    stage.settle();
    QQuickItem* line = stage.item("progressLine");
    QQuickItem* bar = tarven::qt::test::findItem(line, "bar");
    tarven::qt::test::followUntilSettled([&] { return bar->width(); }, line->width() * 0.6, 4000, 0.5);
    save("brands-task");
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) qputenv("QT_QUICK_CONTROLS_STYLE", "Fusion");
    qputenv("QT_SCALE_FACTOR", "1");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 2;
    QTemporaryDir albumSite;
    if (QProcess::execute("/usr/bin/python3", {TARVEN_ALBUM_FIXTURE_SCRIPT, albumSite.path(), "40"}) != 0) return 2;
    const Variant variants[] = {
        {"dark", "dark", "en"}, {"light", "light", "en"}, {"arabic", "dark", "ar"}, {"japanese", "light", "ja"}};
    bool good = true;
    for (const Variant& variant : variants) good = shoot(variant, folder, albumSite.path()) && good;
    return good ? 0 : 1;
}
