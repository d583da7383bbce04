/*
 * Checks the Arcade page, the Tools page and Tab order across several pages by loading them into a
 * PageStage or WindowStage. Each test fills the store, calls settle() so bindings and layout catch
 * up, then finds parts by objectName and compares their text, visibility, size and accessibility.
 * The page talks back through the store, whose calls() string lists each slot the page invoked, in
 * order and separated by spaces. Clicks that leave the page are checked twice: by a QSignalSpy on
 * the page's openApp signal and by the stage's current page index.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include "page_stage.hpp"
#include "window_probe.hpp"

namespace tarven::qt::test {
namespace {

// Builds one Arcade entry. The state is always "get", and status is the label the card shows. A
// number of 0 leaves the card unnumbered, while 1 gives the "1. " prefix that the card test
// expects.
QVariantMap item(const char* appId, const char* name, const char* nativeName, const char* version, int number,
                 const char* status) {
    return {{"appId", appId}, {"name", name}, {"nativeName", nativeName}, {"version", version},
            {"number", number}, {"state", "get"}, {"status", status}};
}

// A catalogue with an own product, a third party's, a coming-soon one and an
// archived one, and the sections the bridge makes of it.
const QVariantList catalogue = {
    QVariantMap{{"id", "merrin"}, {"name", "Merrin"}, {"kind", "BRAND"}, {"installable", true}},
    QVariantMap{{"id", "plumet"}, {"name", "Plumet"}, {"kind", "BRAND"}, {"third_party", true}},
    QVariantMap{{"id", "tamsel"}, {"name", "Tamsel"}, {"kind", "TAMSEL"}},
    QVariantMap{{"id", "oldie"}, {"name", "Oldie"}, {"kind", "BRAND"}, {"retired", true}},
};
// The hero is also the first item of Top Models, so the hero panel and the first card show the
// same entry. Its appId is what lets the hero panel show at all.
const QVariantMap hero = item("merrin", "Merrin", "メリン", "1.3.0", 1, "Get");
// Three sections holding four items in all; the card test counts exactly 3 section titles and 4
// cards from this.
const QVariantList sections = {
    QVariantMap{{"title", "Top Models"},
                {"items", QVariantList{hero, item("plumet", "Plumet", "", "", 0, "Get")}}},
    QVariantMap{{"title", "Coming soon"}, {"items", QVariantList{item("tamsel", "Tamsel", "", "0.1", 0, "Coming soon")}}},
    QVariantMap{{"title", "Archived"}, {"items", QVariantList{item("oldie", "Oldie", "", "0.9", 0, "Archived")}}},
};

// Every test gets a fresh Arcade page. SetUp stops the test with a fatal failure if the page did
// not load, so no test reads parts of a missing page.
class ArcadePage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.ready()); }

    // Sets the catalogue before the sections. The empty-filter test tells an empty catalogue apart
    // from a filter that matches nothing, so the page must already see products when the sections
    // arrive. settle() lets the repeaters build the cards before anything is read.
    void fill() {
        stage.store().catalog()->setApps(catalogue);
        stage.store().setArcade(sections, hero);
        stage.settle();
    }

    PageStage stage{"arcade"};
};

// The hero panel stays hidden with no data and with a hero that has no appId. Once filled, it
// shows the first section's title as its label and the native name at 26 px. Its open button emits
// openApp with the appId and switches to page index 0.
TEST_F(ArcadePage, ShowsTheHeroOnlyWithAnAppIdAndItsNativeNameFirst) {
    QQuickItem* panel = stage.part("heroPanel");
    EXPECT_EQ(stage.text("title"), "Arcade");
    EXPECT_FALSE(panel->isVisible());
    // The hero map has a name and a status but no appId key.
    stage.store().setArcade({}, {{"name", "Merrin"}, {"status", "Get"}});
    stage.settle();
    EXPECT_FALSE(panel->isVisible()) << "a hero without appId";

    fill();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(stage.text("heroLabel"), "Top Models");
    EXPECT_EQ(stage.text("heroName"), QString::fromUtf8("メリン"));
    EXPECT_EQ(stage.part("heroName")->property("font").value<QFont>().pixelSize(), 26);
    EXPECT_EQ(stage.text("heroStatus"), "Get");

    // The old-style SIGNAL string must match the page's openApp(QString) signature, or the spy is
    // invalid and counts nothing.
    QSignalSpy opened(stage.page(), SIGNAL(openApp(QString)));
    stage.click(stage.part("heroOpenButton"));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toString(), "merrin");
    EXPECT_EQ(stage.currentPage(), 0) << "opening leads to Discover";
}

// The chips are pressed in the order installed, updates, all. Before each press every chip's label
// is checked, and exactly the chip whose key equals the store's arcadeFilter must be filled. This
// means the filled state follows the store, not the click.
TEST_F(ArcadePage, TheChipOfTheFilterIsFilledAndEveryChipAsksTheBridge) {
    fill();
    const char* keys[] = {"all", "installed", "updates"};
    const char* labels[] = {"All", "Installed", "Updates available"};
    for (const char* chosen : {"installed", "updates", "all"}) {
        for (int i = 0; i < 3; ++i) {
            // Chips are found by the prefix chip_ followed by the filter key, the same key that is
            // later passed to setArcadeFilter.
            QQuickItem* chip = stage.part(QString("chip_") + keys[i]);
            EXPECT_EQ(chip->property("text").toString(), labels[i]);
            EXPECT_EQ(chip->property("filled").toBool(), stage.store().arcadeFilter() == keys[i]) << keys[i];
        }
        stage.click(stage.part(QString("chip_") + chosen));
        stage.settle();
    }
    // The filled chip asks too; the bridge ignores it.
    stage.click(stage.part("chip_all"));
    // Four calls, one per click: the repeated all comes from pressing the already filled chip.
    EXPECT_EQ(stage.calls(),
              "setArcadeFilter(installed) setArcadeFilter(updates) setArcadeFilter(all) setArcadeFilter(all)");
}

// Cards come in section order and are each 220 by 112. A card shows the native name when it is
// non-empty and falls back to the name otherwise. Only numbered items get a prefix, and the
// version text is hidden when the version is empty. Screen readers get the plain name and a Button
// role.
TEST_F(ArcadePage, CardsNumberOnlyNumberedItemsAndAreNamedByTheirName) {
    fill();
    const QList<QQuickItem*> titles = stage.parts("sectionTitle");
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[1]->property("text").toString(), "Coming soon");
    EXPECT_EQ(titles[0]->property("font").value<QFont>().pixelSize(), 20);
    const QList<QQuickItem*> cards = stage.parts("card");
    ASSERT_EQ(cards.size(), 4);
    // Each row is one card: the visible name, version and status, then the accessible name. For
    // the first card, the native name is shown while the accessible name stays Merrin.
    const struct {
        const char* name;
        const char* version;
        const char* status;
        const char* accessible;
    } expected[] = {{"1. メリン", "1.3.0", "Get", "Merrin"},
                    {"Plumet", "", "Get", "Plumet"},
                    {"Tamsel", "0.1", "Coming soon", "Tamsel"},
                    {"Oldie", "0.9", "Archived", "Oldie"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i]->size(), QSizeF(220, 112));
        EXPECT_EQ(stage.text("cardName", cards[i]), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(stage.parts("cardVersion", cards[i]).first()->isVisible(), QString(expected[i].version) != "");
        EXPECT_EQ(stage.text("cardVersion", cards[i]), expected[i].version);
        EXPECT_EQ(stage.text("cardStatus", cards[i]), expected[i].status);
        // The accessibility check goes through Qt's interface for the item, the same path a screen
        // reader would use.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cards[i]);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), expected[i].accessible);
    }
    QQuickItem* status = stage.parts("cardStatus", cards[0]).first();
    // Maps the status label's bottom-left corner into card coordinates. Its bottom must sit 14 px
    // above the card's bottom edge, 112 − 14 = 98, give or take 1 px.
    EXPECT_NEAR(status->mapToItem(cards[0], QPointF(0, status->height())).y(), 112 - 14, 1) << "status at the bottom";

    QSignalSpy opened(stage.page(), SIGNAL(openApp(QString)));
    // Clicking the second card, the third-party product, still opens its appId and leads to page
    // 0.
    stage.click(cards[1]);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toString(), "plumet");
    EXPECT_EQ(stage.currentPage(), 0);
}

// "Nothing matches" needs two things: a catalogue that is not empty and no sections. It is hidden
// at start, when the catalogue is empty, and after fill(), when there are sections. Setting empty
// sections with the same hero shows it, while the hero panel stays up and no cards are built.
TEST_F(ArcadePage, SaysNothingMatchesOnlyForEmptySectionsOfANonEmptyCatalogue) {
    QQuickItem* noMatch = stage.part("noMatch");
    EXPECT_FALSE(noMatch->isVisible()) << "an empty catalogue says nothing";
    fill();
    EXPECT_FALSE(noMatch->isVisible());
    stage.store().setArcade({}, hero);
    stage.settle();
    EXPECT_TRUE(noMatch->isVisible());
    EXPECT_EQ(noMatch->property("text").toString(), "Nothing matches this filter.");
    EXPECT_TRUE(stage.part("heroPanel")->isVisible()) << "the hero is never filtered";
    EXPECT_EQ(stage.parts("card").size(), 0);
}

// The window opens on the Arcade, so Discover is built in the background
// after the first frame; a card pressed while it is still being built opens
// its product once Discover is there.
TEST(ArcadeBeforeDiscover, ACardPressedBeforeDiscoverIsBuiltOpensItsProduct) {
    // A whole window is loaded here rather than one page, because the test depends on the order in
    // which the pages get built.
    WindowStage stage;
    stage.store().setAppearance("dark");
    stage.store().catalog()->setApps(catalogue);
    stage.store().setArcade(sections, hero);
    // beginLoad hands back the window before the pages that are not on show have been built; the
    // test relies on that gap.
    QQuickWindow* window = stage.beginLoad();
    ASSERT_NE(window, nullptr);
    stage.showPage("arcade");
    QQuickItem* stack = stage.item("pageStack");
    // The stack's first child is the loader for page index 0, Discover. Its item property stays
    // null until Discover is built.
    QQuickItem* discoverLoader = stack->childItems().at(0);
    // Guards the press so it happens once, on the first frame in which Discover's loader still
    // holds no item.
    bool pressedWithoutDiscover = false;
    // Right after the first frame, when the pages not on show start to build.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (pressedWithoutDiscover || discoverLoader->property("item").value<QQuickItem*>()) return;
        pressedWithoutDiscover = true;
        QMetaObject::invokeMethod(stage.page(1), "openApp", Q_ARG(QString, "plumet"));
    });
    // If Discover was built before any frame saw it missing, the flag never sets and the test
    // stops with the message given.
    ASSERT_TRUE(waitUntil([&] { return pressedWithoutDiscover; })) << "Discover was there before the press";
    ASSERT_TRUE(waitUntil([&] { return stage.page(0) != nullptr; }));
    EXPECT_EQ(stack->property("currentIndex").toInt(), 0);
    // The press must survive Discover being built late. The stack ends on Discover with plumet
    // selected: it is second in the catalogue, so its row is 1.
    EXPECT_EQ(stage.page(0)->property("productRow").toInt(), 1);
}

// After switching to German, the Tools page shows three rows in a fixed order. Each row is 76 px
// high, and its end mark sits 18 px from the row's right edge. Clicking each row and then the page
// must call no slot and must keep the stage on page index 4.
TEST(ToolsPage, ShowsThreeRowsInOrderAndCallsNothing) {
    PageStage stage("tools");
    ASSERT_TRUE(stage.ready());
    stage.store().applyLanguage("de");
    stage.settle();
    // The title stays "Tools" in German; only the subtitle and the marks are translated.
    EXPECT_EQ(stage.text("hero"), "Tools");
    EXPECT_EQ(stage.text("subtitle"), "In Entwicklung");
    const QList<QQuickItem*> rows = stage.parts("toolRow");
    ASSERT_EQ(rows.size(), 3);
    const char* names[] = {"Sodium", "Iris", "Shaderpacks"};
    const char* details[] = {"Mehr Rendering-Leistung für Minecraft", "Unterstützung für Shaderpacks",
                             "Lichtpakete für Minecraft"};
    // Starts at −1 so that a first row at y = 0 still passes the strictly-greater check; each
    // later row must lie lower than the one before.
    double above = -1;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->height(), 76);
        EXPECT_GT(rows[i]->y(), above);
        above = rows[i]->y();
        EXPECT_EQ(stage.text("toolName", rows[i]), names[i]);
        EXPECT_EQ(stage.text("toolDetail", rows[i]), QString::fromUtf8(details[i]));
        EXPECT_EQ(stage.text("mark", rows[i]), "In Entwicklung");
        QQuickItem* mark = stage.parts("mark", rows[i]).first();
        EXPECT_NEAR(mark->mapToItem(rows[i], QPointF(mark->width(), 0)).x(), rows[i]->width() - 18, 0.5)
            << "the mark sits at the row's end";
        stage.click(rows[i]);
    }
    stage.click(stage.page());
    EXPECT_EQ(stage.calls(), "");
    EXPECT_EQ(stage.currentPage(), 4);
}

// Tab runs from the sidebar through the page's enabled buttons to the task
// bar's Cancel; lists, cards and disabled buttons are no stops.
TEST(PageKeyboard, TabRunsFromTheSidebarThroughThePageToCancel) {
    // Each case lists, in order, the items Tab must reach after the sidebar. In busy cases the
    // update and launch buttons are disabled and so drop out; cancelButton is the task bar's and
    // appears only when busy.
    const struct {
        const char* page;
        bool busy;
        QStringList stops;
    } cases[] = {
        {"brands", true, {"openFolderButton", "busyCancelButton", "cancelButton"}},
        {"updates", true, {"pageCancelButton", "cancelButton"}},
        {"updates", false, {"updateAllButton", "checkAgainButton", "updateButton"}},
        {"library", false, {"launchButton"}},
        {"arcade", true, {"heroOpenButton", "chip_all", "chip_installed", "chip_updates", "cancelButton"}},
    };
    // Each case builds its own stage, so focus and store state never carry over from one case to
    // the next.
    for (const auto& c : cases) {
        PageStage stage(c.page);
        ASSERT_TRUE(stage.ready());
        // The same data goes to every page: a pack root, one product with an update, the catalogue
        // and the arcade. Launch is allowed only when idle, and the task is busy and cancellable
        // exactly when the case says so.
        stage.store().setPackRoot("/mc");
        stage.store().setBrandList(
            "1 to update", "", {brandRow({"merrin", "UPDATE_AVAILABLE", "1.2.0", "1.3.0", "1.3.0", "mods/m.jar"})});
        stage.store().setLaunch(!c.busy, c.busy ? "Wait for the current task to finish." : "");
        stage.store().catalog()->setApps(catalogue);
        stage.store().setArcade(sections, hero);
        stage.store().setBusy(c.busy, c.busy ? "Updating merrin" : "", c.busy);
        stage.settle();
        // row10 is taken as the sidebar's last stop, so the next Tab must leave the sidebar and
        // enter the page.
        QQuickItem* lastRow = findItem(stage.stage().item("sidebar"), "row10");
        ASSERT_NE(lastRow, nullptr);
        lastRow->forceActiveFocus(Qt::TabFocusReason);
        for (const QString& name : c.stops) {
            // The task bar's Cancel lives in the window, outside the page, so it is looked up
            // through the window stage; every other stop is a part of the page.
            QQuickItem* stop = name == "cancelButton" ? stage.stage().item(name) : stage.part(name);
            ASSERT_NE(stop, nullptr) << name;
            QTest::keyClick(stage.window(), Qt::Key_Tab);
            // On failure, the message names the item that took focus instead of the expected stop.
            EXPECT_TRUE(stop->hasActiveFocus()) << c.page << ": " << name << " is not next; focus is on "
                                                << stage.window()->activeFocusItem()->objectName();
        }
    }
}

}  // namespace
}  // namespace tarven::qt::test
