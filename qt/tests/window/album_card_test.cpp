/*
 * Tests the Album page's detail card in a WindowStage window: each test chooses a card map through
 * the stage's album object, settles, and checks by object name which parts show and what they say.
 * Tables pin one block per exact mode word, the ×N suffix by count, and the close button and
 * content placement by page width; a last test checks that tiles ask for their pictures again on
 * each later visit.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

#include "page_stage.hpp"

namespace tarven::qt::test {
namespace {

// The page's position as stage.page() takes it.
constexpr int albumIndex = 6;

// Always nine cells, the first `filled` of them named and marked filled; cells(4) fills cells 0 to
// 3.
QVariantList cells(int filled) {
    QVariantList grid;
    for (int i = 0; i < 9; ++i)
        grid << QVariantMap{{"filled", i < filled}, {"name", i < filled ? "Plank" : ""}, {"imageUrl", ""}};
    return grid;
}

// The recipe card in the Album page's detail panel, fed by a stand-in album.
class AlbumCardTest : public ::testing::Test {
protected:
    // The appearance is set before load, so the window is built in it; a failed ASSERT here ends
    // SetUp, and GoogleTest then skips the test body.
    void SetUp() override {
        stage.store().setAppearance("dark");
        window = stage.load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        stage.showPage("album");
        stage.settle();
        page = stage.page(albumIndex);
        detail = findItem(page, "albumDetail");
        ASSERT_NE(detail, nullptr);
    }
    // Settling after choose lets bindings update before the test reads the card.
    void choose(const QVariantMap& card) {
        stage.album().choose(card);
        stage.settle();
    }
    QQuickItem* part(const char* name) const { return findItem(detail, name); }

    WindowStage stage;
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;
    QQuickItem* detail = nullptr;
};

TEST_F(AlbumCardTest, OneBlockByModeAndNoneForAnUnknownWord) {
    EXPECT_EQ(stage.album().calls, QStringList({"start"})) << "opening the page asks for a load";
    EXPECT_FALSE(shows(detail));
    // Matching is exact: "Crafting" with a capital and the empty word show none of the three
    // blocks, not even the no-information line.
    const struct {
        const char* mode;
        bool crafting, obtain, none;
    } modes[] = {{"crafting", true, false, false},
                 {"obtain", false, true, false},
                 {"none", false, false, true},
                 {"Crafting", false, false, false},
                 {"", false, false, false}};
    for (const auto& m : modes) {
        // Every card carries both grid and how, so which parts show depends on the mode alone.
        choose({{"name", "Table"}, {"enName", "Table"}, {"mode", m.mode}, {"grid", cells(4)},
                {"how", "Found in caves."}, {"count", 1}});
        ASSERT_TRUE(shows(detail));
        EXPECT_EQ(textOf(part("cardTitle")), "Table");
        EXPECT_EQ(shows(part("cardCraftingHeading")), m.crafting) << m.mode;
        EXPECT_EQ(shows(part("cardGrid")), m.crafting) << m.mode;
        EXPECT_EQ(shows(part("cardResult")), m.crafting) << m.mode;
        EXPECT_EQ(shows(part("cardObtainHeading")), m.obtain) << m.mode;
        EXPECT_EQ(shows(part("cardHow")), m.obtain) << m.mode;
        EXPECT_EQ(shows(part("cardNoInformation")), m.none) << m.mode;
    }
    choose({{"name", "Table"}, {"mode", "crafting"}, {"grid", cells(4)}});
    const QList<QQuickItem*> grid = part("cardGrid")->childItems();
    QList<QQuickItem*> boxes;
    // Only children with nonzero width are kept, which drops the repeater and leaves the nine cell
    // boxes.
    for (QQuickItem* child : grid)
        if (child->width() > 0) boxes << child;
    ASSERT_EQ(boxes.size(), 9);
    // Boxes 0 and 2 share a row and box 3 starts the next, so rows hold three; with cells(4), box
    // 3 has a name and box 4 is empty.
    EXPECT_EQ(boxes[0]->y(), boxes[2]->y());
    EXPECT_LT(boxes[2]->y(), boxes[3]->y()) << "three to a row";
    EXPECT_DOUBLE_EQ(boxes[8]->width(), 80);
    EXPECT_TRUE(shows(findItem(boxes[3], "cellName")));
    EXPECT_FALSE(shows(findItem(boxes[4], "cellName"))) << "an empty cell is bare";
    choose({{"name", "Gem"}, {"mode", "obtain"}, {"how", "地下深くの洞窟で見つかる。"}});
    EXPECT_EQ(textOf(part("cardHow")), "地下深くの洞窟で見つかる。");
    EXPECT_EQ(textOf(part("cardObtainHeading")), "How to obtain");
    choose({{"name", "Rock"}, {"mode", "none"}});
    EXPECT_EQ(textOf(part("cardNoInformation")), "No recipe information for this item.");
}

TEST_F(AlbumCardTest, CountSuffixOnlyAboveOne) {
    const struct {
        QVariant count;
        const char* label;
    } counts[] = {{0, "Stick"}, {1, "Stick"}, {QVariant(), "Stick"}, {2, "Stick ×2"}, {64, "Stick ×64"}};
    for (const auto& c : counts) {
        QVariantMap card{{"name", "Stick"}, {"mode", "crafting"}, {"grid", cells(2)}};
        if (c.count.isValid()) card.insert("count", c.count);
        choose(card);
        EXPECT_EQ(textOf(part("cardResultLabel")), c.label) << c.count.toString();
    }
}

TEST_F(AlbumCardTest, TheEnglishLineFollowsTheBridgeAlone) {
    choose({{"name", "樫"}, {"enName", "Oak"}, {"showEnglish", false}, {"mode", "none"}});
    EXPECT_FALSE(shows(part("cardEnglish")));
    choose({{"name", "樫"}, {"enName", "Oak"}, {"showEnglish", true}, {"mode", "none"}});
    EXPECT_TRUE(shows(part("cardEnglish")));
    EXPECT_EQ(textOf(part("cardEnglish")), "Oak");
    // Tag-like names check that each card part uses textFormat 0, plain text, so markup shows as
    // typed.
    choose({{"name", "<i>y</i>"}, {"enName", "<b>x</b>"}, {"showEnglish", true}, {"mode", "none"}});
    for (const char* name : {"cardTitle", "cardEnglish", "cardHow", "cardResultLabel"})
        EXPECT_EQ(part(name)->property("textFormat").toInt(), 0) << name;
}

TEST_F(AlbumCardTest, CloseButtonAndContentTopByWidth) {
    choose({{"name", "Stick"}, {"mode", "none"}});
    QQuickItem* view = part("albumCardView");
    QQuickItem* close = part("albumClose");
    const struct {
        int pageWidth;
        bool closeShown;
        double top;
    } widths[] = {{800, false, 18}, {560, true, 62}};
    for (const auto& w : widths) {
        // The extra 200 is the sidebar; the wait lasts until the page itself has the asked width.
        window->setWidth(w.pageWidth + 200);
        ASSERT_TRUE(waitUntil([&] { return int(page->width()) == w.pageWidth; }));
        stage.settle();
        EXPECT_EQ(shows(close), w.closeShown) << w.pageWidth;
        EXPECT_DOUBLE_EQ(view->y(), w.top) << w.pageWidth;
        EXPECT_DOUBLE_EQ(view->width(), detail->width() - 36) << w.pageWidth;
    }
    EXPECT_EQ(textOf(close), "×");
    EXPECT_DOUBLE_EQ(close->y(), 14);
    // The button sits 14 from the panel's top and right edges.
    EXPECT_DOUBLE_EQ(close->x() + close->width(), detail->width() - 14);
    stage.album().calls.clear();
    clickOn(window, close);
    EXPECT_EQ(stage.album().calls, QStringList({"clearSelection"}));
}

// A tile whose picture was asked for but dropped (a Cancel forgets the
// pending requests) asks again the next time the album is shown.
TEST(AlbumTiles, TilesWithoutAPictureAskAgainWhenTheAlbumIsShown) {
    // Tiles are set before load, so the first opening of the album asks for all three pictures.
    WindowStage stage;
    stage.store().setAppearance("dark");
    stage.album().setTiles({"oak_log", "stick", "stone"});
    QQuickWindow* window = stage.load();
    ASSERT_NE(window, nullptr);
    const QStringList asked{"requestPicture oak_log", "requestPicture stick", "requestPicture stone"};
    stage.showPage("album");
    stage.settle();
    EXPECT_TRUE(stage.album().calls.contains(asked[0])) << stage.album().calls.join(", ").toStdString();
    // Each visit leaves for discover, clears the call log and returns; the requests are sorted so
    // their order does not matter, and all three must appear every time.
    for (int visit = 1; visit <= 2; ++visit) {
        stage.showPage("discover");
        stage.settle();
        stage.album().calls.clear();
        stage.showPage("album");
        stage.settle();
        QStringList pictures = stage.album().calls.filter("requestPicture");
        pictures.sort();
        EXPECT_EQ(pictures, asked) << "visit " << visit;
    }
}

}  // namespace
}  // namespace tarven::qt::test
