/*
 * Drives the Discover page inside the LineUpWindow fixture's loaded window. Each test rewrites the
 * stage's store (stories, catalogue apps, brand rows, the load flag), lets the stage settle, then
 * reads the page's items by object name. Every helper goes through the page item found in SetUp.
 * Card lookups match the delegates' own index property. The page's productRow is -1 while the
 * line-up shows and a row number while a product is open, and several tests rely on that switch
 * between the lineUp and productView items.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "line_up_fixture.hpp"
#include "line_up_window.hpp"
#include "page_probe.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

class Discover : public LineUpWindow {
protected:
    // Returns at once when the base SetUp already failed fatally, since the stage then may hold no
    // loaded page to look up; gtest skips the test body after a fatal failure here.
    void SetUp() override {
        LineUpWindow::SetUp();
        if (HasFatalFailure()) return;
        page = stage.item("discoverPage");
        ASSERT_NE(page, nullptr);
    }

    // Without stories the grid has room for every card of the fixture.
    void dropStories() {
        stage.store().setStories({}, {});
        stage.settle();
    }

    // Searches from the page item found in SetUp, so every name below is looked up under the
    // Discover page.
    QQuickItem* item(const char* name) const { return findItem(page, name); }
    // text and shown call through item() without a check, so the named item must exist when they
    // are used.
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    bool shown(const char* name) const { return item(name)->isVisible(); }
    // -1 means no product is open, as the first test checks; otherwise it is the opened row, for
    // example 12 after clicking card 12 in the forty-one-app catalogue.
    int productRow() const { return page->property("productRow").toInt(); }
    QList<QQuickItem*> cards() const { return itemsNamed(page, "productCard"); }
    // Matches each card's own index property rather than its place in the list cards() returns,
    // and gives null when no card currently built carries that index.
    QQuickItem* card(int index) const {
        for (QQuickItem* card : cards())
            if (card->property("index").toInt() == index) return card;
        return nullptr;
    }
    // Expects card(index) to exist; the status word is the text of that card's cardStatus child.
    QString statusOf(int index) const { return findItem(card(index), "cardStatus")->property("text").toString(); }
    // Setting the text property stands in for typing, and settle lets the grid's filtered rows
    // follow before the caller reads them.
    void typeSearch(const QString& text) {
        item("search")->setProperty("text", text);
        stage.settle();
    }

    QQuickItem* page = nullptr;
};

TEST_F(Discover, LaysTheLineUpOutInThreeColumnsAtTheStartSize) {
    EXPECT_EQ(productRow(), -1);
    EXPECT_TRUE(page->property("product").toMap().isEmpty());
    EXPECT_TRUE(shown("lineUp"));
    EXPECT_FALSE(shown("productView"));

    QQuickItem* title = item("title");
    EXPECT_EQ(title->mapToItem(page, QPointF(0, 0)), QPointF(40, 36));
    EXPECT_EQ(title->property("text").toString(), "Discover");
    EXPECT_EQ(text("dateLine"), "Monday, 14 December 2026");

    QQuickItem* grid = item("grid");
    EXPECT_EQ(grid->width(), 720);
    EXPECT_TRUE(grid->clip());
    dropStories();
    const QList<QQuickItem*> all = cards();
    ASSERT_EQ(all.size(), 7);
    for (QQuickItem* card : all) {
        const int index = card->property("index").toInt();
        EXPECT_EQ(card->size(), QSizeF(220, 142)) << index;
        // Cards sit on a 232 by 154 pitch, a 220 by 142 card plus 12 pixels each way, three to a
        // row: card 4 lands at (232, 154) and card 6 starts the third row at (0, 308).
        EXPECT_EQ(card->position(), QPointF(232 * (index % 3), 154 * (index / 3))) << index;
    }
    EXPECT_EQ(findItem(card(4), "cardTitle")->property("text").toString(), "フェニック");
    EXPECT_EQ(findItem(card(0), "cardVersion")->property("text").toString(), "Version 1.4.2");
    EXPECT_FALSE(findItem(card(5), "cardVersion")->isVisible());
}

TEST_F(Discover, HeroShowsANewReleaseAFeaturedProductOrNothing) {
    const QVariantMap fresh{{"appId", "fennick"}, {"name", "Fennick"}, {"nativeName", "フェニック"},
                            {"release", QVariantMap{{"version", "1.4"}, {"dateLabel", "3/2/26"}, {"summary", "Faster."}}}};
    const QVariantMap featured{{"appId", "merrin"}, {"name", "Merrin"}, {"nativeName", ""}, {"release", QVariantMap{}}};
    // Each case sets one story as the hero and, unless it is empty, as the only release story; a
    // null version or summary means that item must be hidden rather than blank.
    const struct {
        const char* what;
        QVariantMap story;
        bool panel;
        const char* kind;
        const char* name;
        const char* version;  // null: hidden
        const char* summary;  // null: hidden
    } cases[] = {
        {"new release", fresh, true, "New release", "フェニック", "Version 1.4 · 3/2/26", "Faster."},
        {"featured", featured, true, "Featured", "Merrin", nullptr, nullptr},
        {"none", QVariantMap{}, false, "", "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        stage.store().setStories(c.story, c.story.isEmpty() ? QVariantList{} : QVariantList{c.story});
        stage.settle();
        EXPECT_EQ(shown("hero"), c.panel) << c.what;
        // With no hero panel shown, its inner texts are not checked.
        if (!c.panel) continue;
        EXPECT_EQ(text("heroKind"), c.kind) << c.what;
        EXPECT_EQ(text("heroName"), c.name) << c.what;
        EXPECT_EQ(shown("heroVersion"), c.version != nullptr) << c.what;
        if (c.version) {
            EXPECT_EQ(text("heroVersion"), c.version) << c.what;
        }
        EXPECT_EQ(shown("heroSummary"), c.summary != nullptr) << c.what;
        if (c.summary) {
            EXPECT_EQ(text("heroSummary"), c.summary) << c.what;
        }
        EXPECT_TRUE(shown("heroOpen")) << c.what;
        QQuickItem* hero = item("hero");
        // Reaches the hero's content column by structure, the first child of the hero's last
        // child, so changing the hero's child order breaks this lookup; the panel must be that
        // column plus 32 pixels of padding.
        QQuickItem* column = hero->childItems().last()->childItems().first();
        EXPECT_EQ(hero->height(), column->implicitHeight() + 32) << c.what;
    }
    // Without a hero the count line follows the date line.
    stage.settle();
    // The loop ends on the none case, so the page is left without a hero and the count line sits
    // 16 pixels below the date line's bottom.
    EXPECT_EQ(item("countLine")->y(), item("dateLine")->y() + item("dateLine")->height() + 16);
}

TEST_F(Discover, ReleaseCardsFollowTheHeroWithoutRepeatingIt) {
    const QVariantList three = stage.store().releaseStories();
    for (int count : {0, 1, 3}) {
        const QVariantList stories = three.mid(0, count);
        stage.store().setStories(stories.isEmpty() ? QVariantMap{} : stories.first().toMap(), stories);
        stage.settle();
        const QList<QQuickItem*> cards = itemsNamed(page, "releaseCard");
        // The first story is the hero and is left out of the release cards, so n stories give n -
        // 1 cards: 0 gives 0 (max keeps it from -1), 1 gives 0 with the row hidden, 3 gives 2 with
        // the row shown.
        EXPECT_EQ(shown("releaseCards"), count > 1) << count;
        EXPECT_EQ(cards.size(), std::max(0, count - 1)) << count;
    }
    const QList<QQuickItem*> cards = itemsNamed(page, "releaseCard");
    // The loop's last pass left all three stories, hence two cards here.
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->width(), cards[1]->width());
    EXPECT_EQ(cards[0]->height(), 110);
    EXPECT_EQ(findItem(cards[0], "releaseName")->property("text").toString(), "ZENTH");
    EXPECT_EQ(findItem(cards[0], "releaseVersion")->property("text").toString(), "Version 3.0 · 12/1/26");
    EXPECT_EQ(findItem(cards[0], "releaseSummary")->property("maximumLineCount").toInt(), 2);

    // A story without a version still has its version line, and a native
    // name shows while the accessible name stays the story's name.
    QVariantList stories = three;
    stories[2] = QVariantMap{{"appId", "fennick"}, {"name", "Fennick"}, {"nativeName", "フェニック"},
                             {"release", QVariantMap{}}};
    stage.store().setStories(stories.first().toMap(), stories);
    stage.settle();
    QQuickItem* last = itemsNamed(page, "releaseCard").last();
    EXPECT_EQ(findItem(last, "releaseName")->property("text").toString(), "フェニック");
    // An empty release map leaves both parts of the version text blank around the fixed separator.
    EXPECT_EQ(findItem(last, "releaseVersion")->property("text").toString(), "Version  · ");
    EXPECT_EQ(findItem(last, "releaseSummary")->property("text").toString(), "");

    // Fennick is row 4 of the fixture catalogue, the card that shows フェニック in the first test, so
    // its release card opens that row.
    clickOn(window, last);
    EXPECT_EQ(productRow(), 4);
}

TEST_F(Discover, CountLineKeepsTheTotalWhileTheSearchNarrows) {
    const QVariantMap hero = stage.store().heroStory();
    // The hero is also the only release story, so no release cards show.
    stage.store().setStories(hero, {hero});
    stage.settle();
    // The count line reports the whole catalogue of seven while the grid's count follows the
    // query.
    EXPECT_EQ(text("countLine"), "7 products");
    EXPECT_FALSE(shown("noMatch"));
    EXPECT_EQ(item("search")->property("placeholderText").toString(), "Search");
    EXPECT_LE(item("search")->width(), 420);

    typeSearch("merrin");
    EXPECT_EQ(item("grid")->property("count").toInt(), 1);
    EXPECT_EQ(text("countLine"), "7 products");

    typeSearch("zzzz");
    EXPECT_EQ(item("grid")->property("count").toInt(), 0);
    EXPECT_TRUE(shown("noMatch"));
    EXPECT_EQ(text("noMatch"), "Nothing matches your search.");
    EXPECT_EQ(text("countLine"), "7 products");
    // The hero's product is hidden now, so its Open does nothing.
    clickOn(window, item("heroOpen"));
    EXPECT_EQ(productRow(), -1);

    // Blanks alone are no query.
    typeSearch("   ");
    EXPECT_EQ(item("grid")->property("count").toInt(), 7);
    EXPECT_FALSE(shown("noMatch"));

    // No settle follows: the count line's text must change as soon as the store's flag does.
    stage.store().setBrandListLoaded(false);
    EXPECT_EQ(text("countLine"), "The product list has not loaded.");
}

TEST_F(Discover, StatusWordsPreferArchivedThenInstalled) {
    QVariantList apps = sevenProducts();
    const struct {
        bool retired;
        const char* block;
        const char* status;
    } cases[] = {{true, "merrin", "Archived"},  {false, "merrin", "Installed"}, {true, "vobble", "Archived"},
                 {false, "vobble", "Details"}, {false, "", "Details"}};
    QVariantList chosen;
    // Five apps share the id plumet and differ only in retired flag and brand block. Retired gives
    // Archived, then an installed block gives Installed, and anything else, an empty block
    // included, gives Details.
    for (const auto& c : cases)
        chosen << catalogApp("plumet", "P", {{"retired", c.retired}, {"brand_block", QString(c.block)}});
    stage.store().catalog()->setApps(chosen);
    dropStories();
    for (int i = 0; i < int(std::size(cases)); ++i) EXPECT_EQ(statusOf(i), cases[i].status) << i;

    // A scan that swaps the installed brand keeps the count, yet the cards
    // look again.
    stage.store().brands()->setRows({brandRow("merrin", "NOT_INSTALLED"),
                                        brandRow("vobble", "UP_TO_DATE", {{"installedJar", "vobble.jar"}}),
                                        brandRow("zenth", "UP_TO_DATE", {{"installedJar", "zenth.jar"}})});
    stage.settle();
    // After the swap merrin is no longer installed and vobble is, so rows 1 and 3 trade their
    // words while the retired rows keep Archived.
    EXPECT_EQ(statusOf(1), "Details");
    EXPECT_EQ(statusOf(3), "Installed");
}

TEST_F(Discover, OpensAProductInPlaceAndBackKeepsSearchAndScroll) {
    QVariantList many;
    // Forty merrin entries and then vobble put vobble at row 40 and make the page tall enough to
    // scroll to 600.
    for (int i = 0; i < 40; ++i) many << catalogApp("merrin", QString("Merrin %1").arg(i));
    many << catalogApp("vobble", "Vobble!");
    stage.store().catalog()->setApps(many);
    dropStories();
    // The page scrolls as a whole; the grid shows the rows in sight, also
    // after the search has reset its rows.
    QQuickItem* lineUp = item("lineUp");
    QQuickItem* grid = item("grid");
    lineUp->setProperty("contentY", 600);
    // A blank query still resets the grid's rows without filtering any out.
    typeSearch(" ");
    stage.settle();
    EXPECT_GT(grid->y(), 0);
    EXPECT_EQ(grid->property("contentY").toReal(), grid->y());
    clickOn(window, card(12));
    EXPECT_EQ(productRow(), 12);
    EXPECT_FALSE(shown("lineUp"));
    EXPECT_TRUE(shown("productView"));
    EXPECT_EQ(page->property("product").toMap().value("name").toString(), "Merrin 12");

    // Unknown ids change nothing, also with a product open.
    QMetaObject::invokeMethod(page, "openApp", Q_ARG(QVariant, QVariant("nothing")));
    EXPECT_EQ(productRow(), 12);
    QMetaObject::invokeMethod(page, "openApp", Q_ARG(QVariant, QVariant("vobble")));
    EXPECT_EQ(productRow(), 40);

    // Back must restore the line-up with the search text and the page's scroll offset from before
    // the product opened.
    clickOn(window, findItem(page, "backButton"));
    EXPECT_EQ(productRow(), -1);
    EXPECT_TRUE(shown("lineUp"));
    EXPECT_EQ(item("search")->property("text").toString(), " ");
    EXPECT_EQ(lineUp->property("contentY").toReal(), 600);

    // A reset closes an open product, whatever caused it.
    page->setProperty("productRow", 0);
    EXPECT_TRUE(shown("productView"));
    // No settle in between: resetting the catalogue must close the product at once.
    stage.store().catalog()->setApps(sevenProducts());
    EXPECT_EQ(productRow(), -1);

    // An id the search hides opens nothing.
    typeSearch("zenth");
    // With only zenth matching the search, openApp for merrin finds no visible row and leaves
    // productRow at -1.
    QMetaObject::invokeMethod(page, "openApp", Q_ARG(QVariant, QVariant("merrin")));
    EXPECT_EQ(productRow(), -1);
    QMetaObject::invokeMethod(page, "openApp", Q_ARG(QVariant, QVariant("zenth")));
    EXPECT_EQ(productRow(), 0);
}

TEST_F(Discover, ShowsCatalogueAndStoryTextLiterally) {
    const QString markup = "<b>x</b>";
    const QString image = "<img src=\"file:///etc/hostname\">new";
    stage.store().catalog()->setApps({catalogApp("merrin", markup)});
    QVariantList stories{releaseStory("merrin", markup, "1", "", image), releaseStory("zenth", markup, "2", "", image)};
    stage.store().setStories(stories.first().toMap(), stories);
    stage.settle();
    // Names and summaries carry markup or an image tag. Each listed item must hold one of the two
    // strings unchanged and render it as plain text.
    for (const char* name : {"cardTitle", "heroName", "heroSummary", "releaseName", "releaseSummary"}) {
        QQuickItem* shown = item(name);
        EXPECT_EQ(shown->property("textFormat").toInt(), 0) << name;  // Text.PlainText
        EXPECT_TRUE(shown->property("text").toString() == markup || shown->property("text").toString() == image)
            << name;
    }
}

}  // namespace
}  // namespace tarven::qt::test
