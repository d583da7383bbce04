/*
 * Drives the Album page over a real AlbumBridge whose site is a folder that a Python fixture
 * script fills with a given number of recipes. load() makes the fixture, the bridge and the window
 * in that order, checks that nothing loads before the page opens, then waits for the bridge to
 * leave idle and loading. Tests then act on QML items found by object name and check both the
 * bridge's state and what the page shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QHash>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include "qt/album/album_bridge.hpp"
#include "qt/album/album_site.hpp"
#include "page_stage.hpp"

namespace tarven::qt::test {
namespace {

constexpr int albumIndex = 6;
// Added to the page width when resizing the window, since the window also holds the sidebar.
constexpr int sidebarWidth = 200;

// True only when the script exits with 0; QProcess::execute gives negative values when the process
// cannot start or crashes.
bool makeFixture(const QString& folder, int recipes) {
    return QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TARVEN_ALBUM_FIXTURE_SCRIPT), folder,
                                                         QString::number(recipes)}) == 0;
}

// The real album bridge over a fixture folder, published into the window.
class AlbumPageTest : public ::testing::Test {
protected:
    void load(int recipes, bool withFixture = true) {
        // An ASSERT in this void helper returns only from the helper, so the calling test goes on
        // after a failed load.
        ASSERT_TRUE(data.isValid() && site.isValid());
        if (withFixture) {
            ASSERT_TRUE(makeFixture(site.path(), recipes));
        }
        // Without a fixture the bridge points at a subfolder that was never made, which leads to
        // the failed state.
        const QString folder = withFixture ? site.path() : site.filePath(QStringLiteral("missing"));
        bridge = std::make_unique<AlbumBridge>(data.path(), album::fixtureAlbumSite(folder));
        stage = std::make_unique<WindowStage>();
        stage->store().setAppearance("dark");
        stage->publishAlbum(bridge.get());
        window = stage->load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        page = stage->page(albumIndex);
        ASSERT_NE(page, nullptr);
        // Checked before showPage, so the load must wait for the first opening of the page.
        EXPECT_EQ(bridge->state(), "idle") << "nothing loads before the page is opened";
        stage->showPage("album");
        // Waits for any end state, ready or failed, so one helper serves both kinds of test.
        ASSERT_TRUE(waitUntil([&] { return bridge->state() != "loading" && bridge->state() != "idle"; }));
        stage->settle();
    }
    QQuickItem* find(const QString& name) const { return findItem(page, name); }
    void setPageWidth(int width) {
        window->setWidth(width + sidebarWidth);
        ASSERT_TRUE(waitUntil([&] { return int(page->width()) == width; }));
        stage->settle();
    }
    QQuickItem* grid() const { return find("albumGrid"); }
    // The tile showing the visible row `row`, once the grid has made it.
    QQuickItem* tile(int row) const {
        // itemAtIndex is polled until the grid has made the tile for `row`; the result stays
        // nullptr if the wait ends first.
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QMetaObject::invokeMethod(grid(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
            return found != nullptr;
        });
        return found;
    }
    // Sets the field's text without keystrokes and reads the count at once, so the bridge must
    // filter before the setter returns.
    int typed(const QString& text) {
        find("albumSearch")->setProperty("text", text);
        return bridge->count();
    }

    // Both folders are removed when the test ends: data holds the bridge's own files, site the
    // fixture.
    QTemporaryDir data;
    QTemporaryDir site;
    std::unique_ptr<AlbumBridge> bridge;
    std::unique_ptr<WindowStage> stage;  // after the bridge: the window goes first
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;
};

TEST_F(AlbumPageTest, OpeningLoadsAndSearchFoldsKanaAndWidth) {
    load(40);
    EXPECT_EQ(bridge->state(), "ready");
    EXPECT_EQ(textOf(find("albumCount")), "40 recipes");
    EXPECT_FALSE(shows(find("albumNoMatch")));
    EXPECT_FALSE(shows(find("albumFailure")));
    EXPECT_TRUE(shows(find("albumPrompt")));

    // Equal counts for katakana and hiragana, and for ASCII and fullwidth letters, show that the
    // search folds both.
    const int katakana = typed(QStringLiteral("オーク"));
    EXPECT_GT(katakana, 0);
    EXPECT_EQ(typed(QStringLiteral("おーく")), katakana);
    const int latin = typed(QStringLiteral("rgb"));
    EXPECT_GT(latin, 0);
    EXPECT_EQ(typed(QStringLiteral("ＲＧＢ")), latin);
    EXPECT_EQ(typed(QStringLiteral("no such thing")), 0);
    EXPECT_EQ(textOf(find("albumCount")), "0 recipes");
    EXPECT_TRUE(shows(find("albumNoMatch")));

    // Every keystroke goes to the bridge at once, untrimmed.
    typed(QString());
    // Typing key by key after clearing shows the trailing space reaches the query as typed.
    find("albumSearch")->forceActiveFocus();
    for (char key : std::string("oak ")) QTest::keyClick(window, key);
    EXPECT_EQ(bridge->query(), "oak ");
    EXPECT_EQ(textOf(find("albumCount")), QStringLiteral("%1 recipes").arg(bridge->count()));
}

TEST_F(AlbumPageTest, AChipFiltersAndIsTheOnlyOneFilled) {
    load(40);
    QList<QQuickItem*> chips = find("albumChips")->childItems();
    // Only children with a filled property are chips; five remain, All first.
    chips.removeIf([](QQuickItem* item) { return !item->property("filled").isValid(); });
    ASSERT_EQ(chips.size(), 5);
    EXPECT_EQ(textOf(chips[0]), "All");
    EXPECT_EQ(textOf(chips[2]), "ZENTH");
    clickOn(window, chips[2]);
    stage->settle();
    // Chip 2 gives category 1, as chip 0 is All; it holds 10 of the 40 fixture recipes.
    EXPECT_EQ(bridge->activeCategory(), 1);
    EXPECT_EQ(bridge->count(), 10);
    for (int i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i]->property("filled").toBool(), i == 2) << i;
    clickOn(window, chips[2]);
    EXPECT_EQ(bridge->activeCategory(), 1) << "a filled chip does not toggle";
    clickOn(window, chips[0]);
    EXPECT_EQ(bridge->count(), 40);
}

TEST_F(AlbumPageTest, ATileOpensTheCardBesideOrInsteadOfTheGrid) {
    load(40);
    QQuickItem* first = tile(0);
    ASSERT_NE(first, nullptr);
    clickOn(window, first);
    stage->settle();
    EXPECT_EQ(bridge->selectedCard(), 0);
    QQuickItem* detail = find("albumDetail");
    ASSERT_TRUE(shows(detail));
    EXPECT_EQ(textOf(findItem(detail, "cardTitle")), "Oak Log");
    EXPECT_EQ(findItem(detail, "cardGrid")->childItems().size(), 10) << "nine cells and the repeater";
    EXPECT_EQ(textOf(findItem(detail, "cardResultLabel")), "Oak Log ×2");
    EXPECT_EQ(first->property("chosen").toBool(), true);

    const struct {
        int width;
        bool gridShown;
        bool closeShown;
        double sideWidth;
    } widths[] = {{620, true, false, 300}, {619, false, true, 619 - 2 * 40}};
    for (const auto& w : widths) {
        setPageWidth(w.width);
        EXPECT_EQ(page->property("wide").toBool(), w.width >= 620);
        EXPECT_EQ(shows(grid()), w.gridShown) << w.width;
        EXPECT_EQ(shows(find("albumClose")), w.closeShown) << w.width;
        EXPECT_DOUBLE_EQ(find("albumSide")->width(), w.sideWidth) << w.width;
    }
    // Closing clears the selection to -1 and hides the side panel, bringing the grid back at 619.
    clickOn(window, find("albumClose"));
    stage->settle();
    EXPECT_EQ(bridge->selectedCard(), -1);
    EXPECT_TRUE(shows(grid()));
    EXPECT_FALSE(shows(find("albumSide")));
}

TEST_F(AlbumPageTest, AMissingFolderShowsTheFailureLine) {
    load(0, false);
    EXPECT_EQ(bridge->state(), "failed");
    QQuickItem* failure = find("albumFailure");
    EXPECT_TRUE(shows(failure));
    // Only the first sentence and the first letter of the next are compared.
    EXPECT_EQ(textOf(failure).left(34), "The recipes could not be loaded. C");
    EXPECT_FALSE(shows(find("albumCount")));
    EXPECT_FALSE(shows(find("albumPrompt")));
}

TEST_F(AlbumPageTest, SiteTextsArePlainText) {
    load(40);
    // The fixture holds exactly one recipe matching "<b>", and its tile must show the tags as
    // text.
    typed(QStringLiteral("<b>"));
    ASSERT_EQ(bridge->count(), 1);
    QQuickItem* name = findItem(tile(0), "tileName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(textOf(name), "<b>x</b>");
    EXPECT_EQ(name->property("textFormat").toInt(), 0) << "Text.PlainText";
    clickOn(window, tile(0));
    EXPECT_EQ(findItem(find("albumDetail"), "cardTitle")->property("textFormat").toInt(), 0);
}

TEST_F(AlbumPageTest, ScrollingThroughTheGridAsksEachPictureOnce) {
    QHash<QString, int> asked;
    load(200);
    // Counting starts only after load, so the rows shown at first never reach this map.
    QObject::connect(bridge.get(), &AlbumBridge::pictureRequested, [&](const QString& texture) { ++asked[texture]; });
    QQuickItem* view = grid();
    for (int pass = 0; pass < 2; ++pass) {
        const qreal end = view->property("contentHeight").toReal() - view->height();
        // Pass 0 goes from 0 to the end in steps of 160, pass 1 back from the end to 0, so tiles
        // leave and re-enter view; every texture must still be asked for once.
        for (qreal y = pass ? end : 0; pass ? y >= 0 : y <= end; y += pass ? -160 : 160) {
            view->setProperty("contentY", y);
            stage->settle();
        }
        // A last jump to the far end covers the remainder a 160 step may leave: the end after pass
        // 0, 0 after pass 1.
        view->setProperty("contentY", pass ? 0 : end);
        stage->settle();
    }
    int askedTextures = 0;
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        EXPECT_EQ(it.value(), 1) << it.key();
        ++askedTextures;
    }
    // The first rows were asked for before the counting began.
    EXPECT_GE(askedTextures, 150);
}

}  // namespace
}  // namespace tarven::qt::test
