// Scrolling with the software renderer (the one used where no OpenGL is
// available) must change nothing outside the part that scrolls: no card
// outline may be left over the lines above a list, under the task bar or
// over the sidebar's title.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>

#include "line_up_fixture.hpp"
#include "page_stage.hpp"
#include "store_fixture.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

void nextFrame(QQuickWindow* window) {
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

// Pixels of `after` that differ from `before` outside `kept` (all of them
// when `kept` is empty).
int changedOutside(const QImage& before, const QImage& after, const QRect& kept) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!kept.contains(x, y) && !closeTo(before.pixelColor(x, y), after.pixelColor(x, y), 2)) ++changed;
    return changed;
}

// A line-up, release notes, twelve brand rows and a long settings page.
void fill(StandInStore& store) {
    fillWithFixture(store);
    QVariantList many;
    for (int i = 0; i < 40; ++i) many << catalogApp("merrin", QString("Merrin %1").arg(i));
    store.catalog()->setApps(many);
    QVariantList rows;
    for (int i = 0; i < 12; ++i)
        rows << brandRow({QString("brand%1").arg(i), "UPDATE_AVAILABLE", "1.0", "1.1", "1.1", "mods/b.jar"});
    store.setBrandList("12 to update", "Latest pack 1.9", rows);
}

struct Scroll {
    const char* page;
    const char* scroller;  // the first of these objectNames that flicks on the page is scrolled
    const char* fallback;
    bool taskBar;
};

TEST(SoftwareRenderer, ScrollingChangesNothingOutsideWhatScrolls) {
    const Scroll scrolls[] = {
        {"discover", "lineUp", "grid", true},
        {"brands", "brandList", "", false},
        {"updates", "updateList", "", true},
        {"settings", "settingsPage", "", true},
        {"album", "albumGrid", "", true},
        {"discover", "rows", "", false},
    };
    for (const Scroll& scroll : scrolls) {
        SCOPED_TRACE(std::string(scroll.page) + " " + scroll.scroller);
        // A window of its own: what an earlier scroll left behind would be in
        // both pictures alike.
        WindowStage stage;
        stage.store().setAppearance("dark");
        fill(stage.store());
        QStringList textures;
        for (int i = 0; i < 60; ++i) textures << QString("item_%1").arg(i);
        stage.album().setTiles(textures);
        stage.store().setStatusLine(scroll.taskBar ? "Everything is up to date." : "");
        QQuickWindow* window = stage.load();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        window->resize(760, 520);
        ASSERT_TRUE(waitUntil([&] { return window->contentItem()->height() == 520; }));
        stage.showPage(scroll.page);
        stage.settle();
        QQuickItem* scroller = stage.item(scroll.scroller);
        if (!scroller || !scroller->property("interactive").toBool()) scroller = stage.item(scroll.fallback);
        ASSERT_NE(scroller, nullptr);
        const double end = scroller->property("contentHeight").toReal() - scroller->height();
        ASSERT_GT(end, 20) << "nothing to scroll";
        // The pill springs to its row; it rests before the first picture.
        QQuickItem* pill = findItem(stage.item("sidebar"), "pill");
        followUntilSettled([&] { return pill->y(); }, 44.0 * pageKeys().indexOf(scroll.page));
        nextFrame(window);
        const QImage before = window->grabWindow();
        for (double y = 0; y <= end; y += 53) {
            scroller->setProperty("contentY", y);
            nextFrame(window);
        }
        // A fresh drawing, and what the window holds after the frames drawn
        // while scrolling.
        const QImage after = window->grabWindow();
        const QImage shown =
            window->screen()->grabWindow(window->winId()).toImage().convertToFormat(after.format());
        const QRect box = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height())).toAlignedRect();
        EXPECT_EQ(changedOutside(before, after, box), 0);
        EXPECT_EQ(changedOutside(shown, after, QRect()), 0) << "the frames left something behind";
    }
}

}  // namespace
}  // namespace tarven::qt::test
