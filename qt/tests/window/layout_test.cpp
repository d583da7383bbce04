// Every page of the window over the real store bridge, at the smallest,
// the starting and a large window size, in five languages (Arabic right to
// left, Japanese in its own script), with no content, the sample and a rich
// line-up, with and without the task bar: every text and control can be
// reached, nothing covers anything else, and no text is cut that was not
// made to elide. One window serves every case.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "qt/album/album_bridge.hpp"
#include "qt/album/album_site.hpp"
#include "layout_content.hpp"
#include "layout_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// A certificate failure as the store words it: the longest kind of
// sentence the task bar has to carry.
const QString longStatus =
    "The product list could not be downloaded from https://updates.example.net/pelmont/product-list.json: SSL "
    "certificate problem: unable to get local issuer certificate. Check the computer's date and the network's "
    "proxy, then try again.";

struct View {
    const char* name;
    const char* key;
    // Opens the view once its page is on show.
    std::function<void()> open;
};

class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.ready()) << "the real store did not load its product list";
        ASSERT_TRUE(albumData.isValid() && albumSite.isValid());
        ASSERT_EQ(QProcess::execute("/usr/bin/python3", {TARVEN_ALBUM_FIXTURE_SCRIPT, albumSite.path(), "40"}), 0);
        album = std::make_unique<AlbumBridge>(albumData.path(), album::fixtureAlbumSite(albumSite.path()));
        // As the start-up does: the album follows the store's language.
        QObject::connect(&content.bridge(), &StoreBridge::languageChanged, album.get(),
                         [this] { album->setLanguage(content.bridge().language()); });
        content.bridge().setAppearance("dark");
        stage = std::make_unique<WindowStage>();
        stage->publishStore(&content.bridge());
        stage->publishAlbum(album.get());
        window = stage->load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The backdrop has no layout, and drawing it anew took half of
        // every case's frame.
        stage->item("ambient")->setVisible(false);
        // The checks read where things are, never a pixel: an opaque sheet
        // over the whole window keeps the software renderer from painting
        // what lies under it, while each frame still polishes and builds
        // everything as before. It stands beside the parts checked, not in
        // them.
        QQmlComponent sheet(&stage->engine());
        sheet.setData("import QtQuick\nRectangle { anchors.fill: parent; z: 1e9; color: \"black\" }", QUrl());
        cover.reset(qobject_cast<QQuickItem*>(sheet.create()));
        ASSERT_NE(cover, nullptr) << sheet.errorString().toStdString();
        cover->setParentItem(window->contentItem());
        // The lasting parts, looked up once rather than in every case.
        pageStack = stage->item("pageStack");
        sidebar = stage->item("sidebar");
        taskBar = stage->item("taskBar");
        discoverPage = stage->item("discoverPage");
        ASSERT_TRUE(pageStack && sidebar && taskBar && discoverPage);
    }

    void TearDown() override {
        cover.reset();
        stage.reset();
        album.reset();
    }

    QQuickItem* discover() const { return discoverPage; }

    // Lets the window draw one frame, by which it has laid everything out;
    // quicker than waiting on the polish with a test's pauses.
    void nextFrame() const {
        QEventLoop loop;
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        window->update();
        loop.exec();
        // Delegates a view let go of (after a reset of its rows) are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<View> views() {
        const auto page = [this](const char* key) { return pageOfStack(pageStack, pageKeys().indexOf(key)); };
        const auto tab = [page](int index) { return [page, index] { page("optimize")->setProperty("tab", index); }; };
        return {
            {"discover", "discover", [this] { discover()->setProperty("productRow", -1); }},
            {"product", "discover",
             [this] {
                 int row = -1;
                 QMetaObject::invokeMethod(content.bridge().catalog(), "visibleRowOf", Q_RETURN_ARG(int, row),
                                           Q_ARG(QString, content.productWithNotes()));
                 discover()->setProperty("productRow", std::max(0, row));
             }},
            {"arcade", "arcade", {}},
            {"library", "library", {}},
            {"updates", "updates", {}},
            {"tools", "tools", {}},
            {"optimize-memory", "optimize", tab(0)},
            {"optimize-background", "optimize", tab(1)},
            {"optimize-work", "optimize", tab(2)},
            {"optimize-files", "optimize", tab(3)},
            {"album", "album", [this] { openAlbum(-1); }},
            {"album-card", "album", [this] { openAlbum(0); }},
            {"models", "brands", {}},
            {"agent", "agent", {}},
            {"server", "studio", [this] { content.answerAgentReads(); }},
            {"settings", "settings", {}},
        };
    }

    void openAlbum(int row) {
        waitUntil([this] { return album->state() != "loading" && album->state() != "idle"; });
        if (row < 0)
            album->clearSelection();
        else
            album->select(row);
    }

    // Every fault of the window as it stands now.
    QStringList problems() const {
        const QRectF windowBox(0, 0, window->width(), window->height());
        QQuickItem* page = pageOfStack(pageStack, pageStack->property("currentIndex").toInt());
        QStringList found;
        for (const QString& problem : layoutProblems(page, sceneBox(page).intersected(windowBox)))
            found << "page: " + problem;
        for (const QString& problem : layoutProblems(sidebar, sceneBox(sidebar).intersected(windowBox)))
            found << "sidebar: " + problem;
        if (taskBar->isVisible()) {
            for (const QString& problem : layoutProblems(taskBar, sceneBox(taskBar), {{"taskText"}}))
                found << "task bar: " + problem;
        }
        // The chosen row is in view, not merely within reach.
        QQuickItem* row = findItem(sidebar, "row" + QString::number(sidebar->property("current").toInt()));
        const QRectF rowBox = sceneBox(row);
        bool inView = sceneBox(sidebar).intersected(windowBox).contains(rowBox.adjusted(1, 1, -1, -1));
        for (QQuickItem* p = row->parentItem(); p && p != sidebar; p = p->parentItem())
            if (p->clip()) inView = inView && sceneBox(p).contains(rowBox.adjusted(1, 1, -1, -1));
        if (!inView) found << "sidebar: the chosen row is out of view";
        return found;
    }

    // Declared before the stage: the bridges outlive the engine that shows them.
    LayoutContent content;
    QTemporaryDir albumData;
    QTemporaryDir albumSite;
    std::unique_ptr<AlbumBridge> album;
    std::unique_ptr<WindowStage> stage;
    QQuickWindow* window = nullptr;
    std::unique_ptr<QQuickItem> cover;
    QQuickItem* pageStack = nullptr;
    QQuickItem* sidebar = nullptr;
    QQuickItem* taskBar = nullptr;
    QQuickItem* discoverPage = nullptr;
};

TEST_F(WindowLayout, EveryPageHoldsAtEverySizeLanguageAndContent) {
    const QSize sizes[] = {{760, 520}, {1000, 660}, {1600, 1000}};
    const char* const languages[] = {"en", "de", "fr", "ar", "ja"};
    const std::vector<View> all = views();
    // Each fault with the number of cases that show it and the first of them.
    std::map<QString, std::pair<int, QString>> faults;
    int cases = 0;
    int failing = 0;
    QElapsedTimer clock;
    clock.start();
    for (Content shown : {Content::Sample, Content::Rich, Content::Empty}) {
        content.show(shown, stage->optimize());
        for (const char* language : languages) {
            content.applyLanguage(language);
            for (bool taskBar : {false, true}) {
                content.setStatusLine(taskBar ? longStatus : QString());
                for (const QSize& size : sizes) {
                    window->resize(size);
                    ASSERT_TRUE(waitUntil([&] { return window->contentItem()->size() == QSizeF(size); }));
                    for (const View& view : all) {
                        stage->showPage(view.key);
                        if (view.open) view.open();
                        nextFrame();
                        const QString where = QString("%1 %2 %3x%4%5 %6")
                                                  .arg(nameOf(shown), language)
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(taskBar ? " task bar" : "", view.name);
                        const QStringList found = problems();
                        ++cases;
                        if (!found.isEmpty()) ++failing;
                        for (const QString& problem : found) {
                            // The sidebar and the task bar are the same on every page.
                            const bool pageOwn = problem.startsWith("page: ");
                            auto& fault = faults[pageOwn ? QString(view.name) + " " + problem : problem];
                            if (fault.first++ == 0) fault.second = where;
                        }
                    }
                }
            }
        }
    }
    QString report;
    for (const auto& [fault, seen] : faults)
        report += QString("%1 (%2 cases, first: %3)\n").arg(fault).arg(seen.first).arg(seen.second);
    EXPECT_EQ(failing, 0) << failing << " of " << cases << " cases fail:\n" << report.toStdString();
    std::printf("%d cases in %lld ms\n", cases, static_cast<long long>(clock.elapsed()));
}

// The pages not on show are built in the background while the window is
// already up; each must still be laid out whole the first time it shows.
TEST(WindowLayoutFirstShow, PagesBuiltInTheBackgroundHoldWhenFirstShown) {
    LayoutContent content;
    ASSERT_TRUE(content.ready());
    content.bridge().setAppearance("dark");
    content.applyLanguage("de");
    WindowStage stage;
    stage.publishStore(&content.bridge());
    QQuickWindow* window = stage.beginLoad();
    ASSERT_NE(window, nullptr);
    window->resize(760, 520);
    QQuickItem* stack = stage.item("pageStack");
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem* loader : stack->childItems())
            if (!loader->property("item").value<QQuickItem*>()) return false;
        return true;
    }));
    for (const QString& key : pageKeys()) {
        stage.showPage(key);
        QTest::qWait(50);
        QQuickItem* page = stage.page(pageKeys().indexOf(key));
        const QRectF viewport = sceneBox(page).intersected(QRectF(0, 0, window->width(), window->height()));
        EXPECT_EQ(layoutProblems(page, viewport).join("; ").toStdString(), "") << key.toStdString();
    }
}

// The checks themselves, on a scene with one of each fault and one of each
// thing that is allowed.
TEST(LayoutProbe, FindsOverlapsCutTextsAndWhatCannotBeReached) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            width: 300; height: 200
            Text { objectName: "first"; text: "overlapping one" }
            Text { objectName: "second"; x: 20; y: 5; text: "overlapping two" }
            Text { objectName: "cut"; y: 40; width: 30; text: "a sentence too long" }
            Text { objectName: "elided"; y: 60; width: 30; elide: Text.ElideRight; text: "a sentence too long" }
            Flickable {
                y: 80; width: 300; height: 40; clip: true; contentHeight: 100
                Text { objectName: "reachable"; y: 60; text: "scrolled to" }
                Text { objectName: "lost"; y: 140; text: "beyond the content" }
            }
            Text { objectName: "outside"; y: 190; text: "off the bottom" }
        })",
                      QUrl());
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(300, 200);
    scene->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQuickTest::qWaitForPolish(&window);
    const QStringList problems = layoutProblems(scene.get(), QRectF(0, 0, 300, 200));
    EXPECT_EQ(problems,
              (QStringList{"QQuickFlickable scrolls but stops short of the bottom edge", "QQuickText#cut runs past its box", "QQuickText#lost lies beyond what QQuickFlickable scrolls to",
                           "QQuickText#outside lies outside the window",
                           "QQuickText#first and QQuickText#second overlap"}))
        << problems.join('\n').toStdString();
}

}  // namespace
}  // namespace tarven::qt::test
