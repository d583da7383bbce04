/*
 * Drives the Updates and Library pages through PageStage against a shared set of brand rows: an
 * update with a jar, one without a jar, an absent brand, and one whose version is unknown. Each
 * test sets the store's pack root, brand rows, releases, busy or launch state, then calls settle()
 * before reading anything back. It then reads the text, visibility or enabled state of named
 * parts, or the slot calls that clicks recorded. One stage is reused across several store changes,
 * so each change overwrites the one before it.
 */
#include <gtest/gtest.h>

#include "page_stage.hpp"

namespace tarven::qt::test {
namespace {

// One entry of a brand's release-notes list, in the map shape setReleases takes.
QVariantMap release(const char* version, const char* summary) { return {{"version", version}, {"summary", summary}}; }

// Updatable, with a jar; the tests expect its row to read "1.2.0 to 1.3.0" on Updates and
// "Installed 1.2.0" on Library.
const QVariantMap merrinUpdate =
    brandRow({"merrin", "UPDATE_AVAILABLE", "1.2.0", "1.3.0", "1.3.0", "mods/merrin-1.2.0.jar"});
// The second updatable row; its notes later lack 2.1, so its summary stays hidden.
const QVariantMap fennickUpdate =
    brandRow({"fennick", "UPDATE_AVAILABLE", "2.0", "2.1", "2.1", "mods/fennick-2.0.jar"});
// Update available by its state, but the scan found no jar: not updatable.
const QVariantMap vobbleWithoutJar = brandRow({"vobble", "UPDATE_AVAILABLE", "", "1.0", "1.0", ""});
// NOT_INSTALLED, so neither page lists it; on its own it cannot make a page non-empty.
const QVariantMap plumetAbsent = brandRow({"plumet", "NOT_INSTALLED", "", "1.3.0", "1.3.0", "", true});
// It has a jar but no version: Library lists it with a bare "Installed", and it counts among "3
// installed" but not among "2 to update".
const QVariantMap zenthWithoutVersion = brandRow({"zenth", "INSTALLED_VERSION_UNCLEAR", "", "", "", "mods/zenth.jar"});

// One store setup, with the hero text and empty-state text each page must show for it.
struct HeroCase {
    QString packRoot;
    QVariantList rows;
    // Hero text the Updates page must show for this setup.
    const char* updatesHero;
    const char* updatesEmpty;  // "" when the list has rows
    const char* libraryHero;
    // Like updatesEmpty, "" means the empty state must be hidden.
    const char* libraryEmpty;
};

// The first rule that holds decides, so each case breaks one more.
const HeroCase heroCases[] = {
    {"", {}, "No folder yet", "Choose your Minecraft folder on the Models page to see updates.", "No folder yet",
     "The product list has not loaded."},
    {"", {plumetAbsent}, "No folder yet", "Choose your Minecraft folder on the Models page to see updates.",
     "No folder yet", "Nothing installed yet. Get a product from Discover."},
    {"/mc", {}, "Unknown", "The product list has not loaded.", "Unknown", "The product list has not loaded."},
    {"/mc", {plumetAbsent, vobbleWithoutJar}, "Up to date", "Everything is up to date.", "Nothing installed",
     "Nothing installed yet. Get a product from Discover."},
    {"/mc", {merrinUpdate, plumetAbsent, fennickUpdate, zenthWithoutVersion}, "2 to update", "", "3 installed", ""},
};

// Every case runs on each page in one stage, so a case's rows replace the last case's. For
// example, "/mc" with merrin, plumet, fennick and zenth gives "2 to update" (merrin, fennick) and
// "3 installed" (merrin, fennick, zenth), with both empty states hidden.
TEST(UpdatesAndLibrary, HeroAndEmptyStateTakeTheFirstRuleThatHolds) {
    for (const char* key : {"updates", "library"}) {
        PageStage stage(key);
        ASSERT_TRUE(stage.ready());
        // Comparing a const char* with a literal would compare addresses; converting to QString
        // compares the text.
        const bool updates = QString(key) == "updates";
        for (const HeroCase& c : heroCases) {
            stage.store().setPackRoot(c.packRoot);
            // The two leading strings stay empty, so between cases only packRoot and rows change.
            stage.store().setBrandList("", "", c.rows);
            stage.settle();
            const char* hero = updates ? c.updatesHero : c.libraryHero;
            const QString empty = updates ? c.updatesEmpty : c.libraryEmpty;
            EXPECT_EQ(stage.text("hero"), hero) << key;
            // The page key and hero are streamed into the failure message to tell which page and
            // case failed.
            EXPECT_EQ(stage.part("emptyState")->isVisible(), !empty.isEmpty()) << key << " " << hero;
            if (!empty.isEmpty()) {
                EXPECT_EQ(stage.text("emptyState"), empty) << key;
            }
        }
    }
}

// Only UPDATE_AVAILABLE rows that have a jar are listed, in store order. Of the four rows given,
// only merrin and fennick are listed, because vobble lacks a jar and plumet is not installed.
TEST(UpdatesPage, ListsUpdatableRowsWithTheSummaryOfExactlyTheOfferedRelease) {
    PageStage stage("updates");
    ASSERT_TRUE(stage.ready());
    stage.store().setPackRoot("/mc");
    stage.store().setBrandList("", "", {merrinUpdate, plumetAbsent, vobbleWithoutJar, fennickUpdate});
    stage.settle();
    QList<QQuickItem*> rows = stage.parts("updateRow");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(stage.text("title", rows[0]), "merrin");
    EXPECT_EQ(stage.text("versions", rows[0]), "1.2.0 to 1.3.0");
    EXPECT_EQ(stage.text("title", rows[1]), "fennick");
    EXPECT_EQ(stage.text("versions", rows[1]), "2.0 to 2.1");
    // Before any notes arrive, every row's summary line is hidden.
    for (QQuickItem* row : rows) EXPECT_FALSE(stage.parts("summary", row).first()->isVisible());

    // Notes that arrive later fill the summaries in; a feed without the
    // offered version, or with an empty summary, shows no line at all.
    stage.store().setReleases({{"merrin", QVariantList{release("1.3.0", "Faster chunk loading."),
                                                       release("1.2.5", "Fixes a crash.")}},
                               {"fennick", QVariantList{release("2.0", "The old one."), release("2.2", "Too new.")}}});
    // merrin's notes include 1.3.0, its offered version, so that summary shows. fennick's notes
    // hold 2.0 and 2.2 but not 2.1, so its line stays hidden and empty even though nearby versions
    // exist.
    stage.settle();
    // The rows are looked up again instead of reusing the pointers taken before the store changed.
    rows = stage.parts("updateRow");
    EXPECT_TRUE(stage.parts("summary", rows[0]).first()->isVisible());
    EXPECT_EQ(stage.text("summary", rows[0]), "Faster chunk loading.");
    EXPECT_FALSE(stage.parts("summary", rows[1]).first()->isVisible());
    EXPECT_EQ(stage.text("summary", rows[1]), "");

    // An empty summary, and one the notes give as null, show nothing either.
    for (const QVariant& summary : {QVariant(""), QVariant::fromValue(nullptr)}) {
        // Each pass replaces the whole notes map, leaving merrin one entry at 1.3.0 whose summary
        // is either empty or null.
        stage.store().setReleases({{"merrin", QVariantList{QVariantMap{{"version", "1.3.0"}, {"summary", summary}}}}});
        stage.settle();
        QQuickItem* line = stage.parts("summary", stage.parts("updateRow")[0]).first();
        // The type name tells which of the two passes failed.
        EXPECT_FALSE(line->isVisible()) << summary.typeName();
        EXPECT_EQ(stage.text("summary", stage.parts("updateRow")[0]), "") << summary.typeName();
    }
}

// Walks the buttons through three store states (nothing to update, one update, busy) and checks
// that clicks record their slot calls in order.
TEST(UpdatesPage, ButtonsFollowTheTaskAndCallTheirSlots) {
    PageStage stage("updates");
    ASSERT_TRUE(stage.ready());
    QQuickItem* updateAll = stage.part("updateAllButton");
    QQuickItem* checkAgain = stage.part("checkAgainButton");
    QQuickItem* cancel = stage.part("pageCancelButton");
    stage.store().setPackRoot("/mc");
    stage.store().setBrandList("", "", {plumetAbsent});
    stage.settle();
    // With only plumet there is nothing to update, so Update all is disabled but keeps its filled
    // look.
    EXPECT_FALSE(updateAll->isEnabled()) << "nothing to update";
    EXPECT_TRUE(updateAll->property("filled").toBool());

    stage.store().setBrandList("", "", {merrinUpdate});
    stage.settle();
    // The row's Update button exists only once merrin's row does.
    QQuickItem* rowUpdate = stage.part("updateButton");
    EXPECT_TRUE(updateAll->isEnabled() && checkAgain->isEnabled() && rowUpdate->isEnabled());
    EXPECT_FALSE(rowUpdate->property("filled").toBool()) << "the row's Update is quiet here";
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(stage.text("subtitle"), "Checks the published versions against your Minecraft folder.");
    // The clicks record, in click order and separated by spaces, the slot names with the row's
    // brand as argument.
    for (QQuickItem* button : {updateAll, checkAgain, rowUpdate}) stage.click(button);
    EXPECT_EQ(stage.calls(), "updateAll() refresh() update(merrin)");

    // While busy, the subtitle shows the task text, all three buttons are disabled and the cancel
    // button appears.
    stage.store().setBusy(true, "Updating merrin", true);
    stage.settle();
    EXPECT_EQ(stage.text("subtitle"), "Updating merrin");
    EXPECT_FALSE(updateAll->isEnabled() || checkAgain->isEnabled() || rowUpdate->isEnabled());
    ASSERT_TRUE(cancel->isVisible());
    EXPECT_TRUE(cancel->isEnabled());
    // The earlier calls are cleared so that only cancel() is expected.
    stage.store().clearCalls();
    stage.click(cancel);
    EXPECT_EQ(stage.calls(), "cancel()");
}

// Without a pack root the folder line prompts for one; with it, the line shows the path. Only
// installed rows are listed (merrin, zenth), and the launch button follows setLaunch.
TEST(LibraryPage, ListsInstalledRowsAndExplainsAnOffLauncher) {
    PageStage stage("library");
    ASSERT_TRUE(stage.ready());
    EXPECT_EQ(stage.text("folderLine"), "Choose your Minecraft folder on the Models page.");
    stage.store().setPackRoot("/home/player/.minecraft");
    stage.store().setBrandList("", "", {merrinUpdate, plumetAbsent, zenthWithoutVersion});
    stage.store().setLaunch(false, "Wait for the current task to finish.");
    stage.settle();
    EXPECT_EQ(stage.text("folderLine"), "/home/player/.minecraft");
    const QList<QQuickItem*> rows = stage.parts("installedRow");
    ASSERT_EQ(rows.size(), 2);
    // Each installed row is 76 high.
    EXPECT_EQ(rows[0]->height(), 76);
    EXPECT_EQ(stage.text("title", rows[0]), "merrin");
    EXPECT_EQ(stage.text("installedLine", rows[0]), "Installed 1.2.0");
    EXPECT_EQ(stage.text("title", rows[1]), "zenth");
    // zenth has no known version, so its line drops the number.
    EXPECT_EQ(stage.text("installedLine", rows[1]), "Installed");

    QQuickItem* launch = stage.part("launchButton");
    EXPECT_FALSE(launch->isEnabled());
    EXPECT_TRUE(stage.part("launchReason")->isVisible());
    EXPECT_EQ(stage.text("launchReason"), "Wait for the current task to finish.");
    // With launch allowed and an empty reason, the reason line hides.
    stage.store().setLaunch(true, "");
    stage.settle();
    EXPECT_TRUE(launch->isEnabled());
    EXPECT_FALSE(stage.part("launchReason")->isVisible());
    stage.click(launch);
    EXPECT_EQ(stage.calls(), "launch()");
}

// A brand at 1.2.0 with 1.3.0 offered and notes for 1.3.0 and 1.2.5; the
// stand-in plays the bridge's rescan after the update.
TEST(UpdateRoad, UpdateAllLeavesEverythingCurrentAndTheLibraryShowsTheNewVersion) {
    // After Update all, the test itself puts an UP_TO_DATE row at 1.3.0 in merrin's place, then
    // checks that Updates empties and Library shows the new version.
    PageStage stage("updates");
    ASSERT_TRUE(stage.ready());
    stage.store().setPackRoot("/mc");
    stage.store().setBrandList("1 to update", "", {merrinUpdate});
    stage.store().setReleases({{"merrin", QVariantList{release("1.3.0", "Faster chunk loading."),
                                                       release("1.2.5", "Fixes a crash.")}}});
    stage.store().setLaunch(true, "");
    stage.settle();
    // The hero here matches the first string given to setBrandList.
    EXPECT_EQ(stage.text("hero"), "1 to update");
    EXPECT_EQ(stage.text("versions"), "1.2.0 to 1.3.0");
    EXPECT_EQ(stage.text("summary"), "Faster chunk loading.");

    stage.click(stage.part("updateAllButton"));
    EXPECT_EQ(stage.calls(), "updateAll()");
    stage.store().setBrandList("Up to date", "",
                               {brandRow({"merrin", "UP_TO_DATE", "1.3.0", "1.3.0", "1.3.0", "mods/merrin-1.3.0.jar"})});
    stage.settle();
    EXPECT_EQ(stage.text("hero"), "Up to date");
    EXPECT_EQ(stage.text("emptyState"), "Everything is up to date.");
    EXPECT_EQ(stage.parts("updateRow").size(), 0);

    // Switches the window to Library and reads that page.
    stage.stage().showPage("library");
    stage.settle();
    // Index 2 is library's place in the pageKeys order.
    QQuickItem* library = stage.stage().page(2);
    EXPECT_EQ(stage.text("installedLine", library), "Installed 1.3.0");
    EXPECT_TRUE(stage.parts("launchButton", library).first()->isEnabled());
}

}  // namespace
}  // namespace tarven::qt::test
