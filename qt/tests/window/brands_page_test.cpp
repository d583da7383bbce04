/*
 * Checks the models page ("brands") against the store: how the hero, subtitle, folder line and
 * rows follow the brand list and pack root, which controls a busy task turns off, how the progress
 * row behaves, and which slots the buttons and the folder dialog call. The ModelsPage fixture
 * loads the page once per test, and enabled() reads a part's enabled state by objectName. Each
 * test sets store values, calls settle(), then reads the parts or the space-separated calls()
 * string.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QMetaObject>
#include <QTest>
#include <QUrl>

#include "page_stage.hpp"
#include "window_probe.hpp"

namespace tarven::qt::test {
namespace {

// One row per drawn case: an available update, a product not installed, and one that is up to
// date. The row test expects them in this order.
const QVariantList threeBrands = {
    brandRow({"merrin", "UPDATE_AVAILABLE", "1.2.0", "1.3.0", "1.3.0", "mods/merrin-1.2.0.jar"}),
    brandRow({"plumet", "NOT_INSTALLED", "", "1.3.0", "1.3.0", "", true}),
    brandRow({"zenth", "UP_TO_DATE", "", "", "", "mods/zenth.jar"}),
};

class ModelsPage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.ready()); }

    // Looks the part up by objectName on every call, so it reflects the latest settled state.
    bool enabled(const char* name) const { return stage.part(name)->isEnabled(); }

    PageStage stage{"brands"};
};

// Runs through the states in order: no folder, a folder with no list, everything up to date, then
// one update. The folder line shows the pack root, or a placeholder when the root is empty. The
// subtitle is hidden when its text is empty, and the number of rows always equals the number of
// list entries.
TEST_F(ModelsPage, HeroSubtitleAndFolderFollowTheBridge) {
    const QString folder = "/home/player/.minecraft";
    const struct {
        const char* hero;
        const char* subtitle;
        QString packRoot;
        QVariantList rows;
        const char* folderLine;
    } cases[] = {
        {"No folder yet", "Choose your Minecraft folder to begin.", "", {}, "No Minecraft folder chosen"},
        {"Nothing to show", "The product list has not loaded.", folder, {}, "/home/player/.minecraft"},
        {"Up to date", "", folder, {threeBrands[2]}, "/home/player/.minecraft"},
        {"1 to update", "Latest pack 1.9", folder, threeBrands, "/home/player/.minecraft"},
    };
    // Before the first brand list.
    EXPECT_EQ(stage.text("hero"), "Starting");
    // Before any brand list arrives, the hero reads "Starting", the subtitle is hidden and the
    // folder line shows the placeholder.
    EXPECT_FALSE(stage.part("subtitle")->isVisible());
    EXPECT_EQ(stage.text("folderLine"), "No Minecraft folder chosen");
    EXPECT_EQ(stage.parts("brandRow").size(), 0);

    for (const auto& c : cases) {
        stage.store().setPackRoot(c.packRoot);
        stage.store().setBrandList(c.hero, c.subtitle, c.rows);
        stage.settle();
        EXPECT_EQ(stage.text("hero"), c.hero);
        EXPECT_EQ(stage.part("subtitle")->isVisible(), QString(c.subtitle) != "") << c.hero;
        EXPECT_EQ(stage.text("subtitle"), c.subtitle);
        EXPECT_EQ(stage.text("folderLine"), c.folderLine);
        EXPECT_EQ(stage.parts("brandRow").size(), c.rows.size()) << c.hero;
    }
    // Middle elision keeps both the start and the end of a long folder path visible.
    EXPECT_EQ(stage.part("folderLine")->property("elide").toInt(), Qt::ElideMiddle);
}

// With a folder and launching allowed, all four buttons are enabled and the launch button is
// filled. A busy task disables every button except open folder, hides nothing in the rows and
// shows the launch reason. Open folder depends on the pack root alone, so an empty root turns it
// off even when idle.
TEST_F(ModelsPage, ATaskTurnsOffAllButOpenFolderAndTheLauncherFollowsItsBridgeState) {
    stage.store().setPackRoot("/mc");
    stage.store().setBrandList("1 to update", "", threeBrands);
    stage.store().setLaunch(true, "");
    stage.settle();
    EXPECT_TRUE(enabled("chooseFolderButton") && enabled("openFolderButton") && enabled("refreshButton") &&
                enabled("launchButton"));
    EXPECT_FALSE(stage.part("launchReason")->isVisible());
    EXPECT_TRUE(stage.part("launchButton")->property("filled").toBool());

    // The third argument says whether the task may be cancelled; it is false here, so this test
    // checks only the enabled states.
    stage.store().setBusy(true, "Reading the folder", false);
    stage.store().setLaunch(false, "Wait for the current task to finish.");
    stage.settle();
    EXPECT_FALSE(enabled("chooseFolderButton"));
    EXPECT_TRUE(enabled("openFolderButton"));
    EXPECT_FALSE(enabled("refreshButton"));
    EXPECT_FALSE(enabled("launchButton"));
    EXPECT_TRUE(stage.part("launchReason")->isVisible());
    EXPECT_EQ(stage.text("launchReason"), "Wait for the current task to finish.");
    for (const char* name : {"installButton", "updateButton"})
        for (QQuickItem* button : stage.parts(name)) EXPECT_FALSE(button->isEnabled()) << name;

    stage.store().setBusy(false, "", false);
    stage.store().setPackRoot("");
    stage.settle();
    EXPECT_FALSE(enabled("openFolderButton"));
}

// The busy row is hidden when idle. A task without a fraction shows a sweeping, indeterminate
// line. Setting a fraction of 0.5 switches to a bar that springs to half the line's width. Cancel
// shows only when the task may be cancelled, and pressing it records cancel().
TEST_F(ModelsPage, BusyRowSweepsUntilAFractionOffersCancelOnlyWhenItMayAndLeavesWhenIdle) {
    QQuickItem* row = stage.part("busyRow");
    QQuickItem* line = stage.part("progressLine");
    QQuickItem* cancel = stage.part("busyCancelButton");
    EXPECT_FALSE(row->isVisible());

    stage.store().setBusy(true, "Installing merrin", false);
    stage.settle();
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(stage.text("busyText"), "Installing merrin");
    EXPECT_EQ(stage.part("busyText")->property("font").value<QFont>().pixelSize(), 13);
    EXPECT_TRUE(line->property("indeterminate").toBool());
    EXPECT_FALSE(cancel->isVisible());

    stage.store().setBusy(true, "Downloading merrin", true);
    stage.store().setProgress(0.5);
    stage.settle();
    EXPECT_FALSE(line->property("indeterminate").toBool());
    QQuickItem* bar = findItem(line, "bar");
    // Samples the bar's width frame by frame until it settles at half the line. The frame count
    // shows the width moved rather than jumped.
    const SpringTrace trace = followUntilSettled([&] { return bar->width(); }, line->width() / 2, 4000, 0.5);
    EXPECT_TRUE(trace.settled) << trace.last << " of " << line->width();
    EXPECT_GT(trace.frames, 3) << "the bar jumped instead of springing";
    ASSERT_TRUE(cancel->isVisible());
    stage.click(cancel);
    EXPECT_EQ(stage.calls(), "cancel()");

    stage.store().setBusy(false, "", false);
    stage.settle();
    EXPECT_FALSE(row->isVisible());
}

// Rows are 84 px high. Each state line joins the state, the installed version and "latest" plus
// the newest version, with a middle dot between two spaces on each side. Parts with an empty
// version are left out, so plumet has two parts and zenth only its state. Install shows only when
// not installed, and update only when an update is available.
TEST_F(ModelsPage, RowsJoinStateAndVersionsAndInstallOrUpdateTheirBlock) {
    stage.store().setPackRoot("/mc");
    stage.store().setBrandList("1 to update", "", threeBrands);
    stage.settle();
    const QList<QQuickItem*> rows = stage.parts("brandRow");
    ASSERT_EQ(rows.size(), 3);
    const struct {
        const char* title;
        const char* stateLine;
        bool install;
        bool update;
    } expected[] = {
        {"merrin", "Update available  \u00b7  1.2.0  \u00b7  latest 1.3.0", false, true},
        {"plumet", "Not installed  \u00b7  latest 1.3.0", true, false},
        {"zenth", "Up to date", false, false},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->height(), 84);
        EXPECT_EQ(stage.text("title", rows[i]), expected[i].title);
        EXPECT_EQ(stage.text("stateLine", rows[i]), QString::fromUtf8(expected[i].stateLine));
        EXPECT_EQ(stage.parts("installButton", rows[i]).first()->isVisible(), expected[i].install) << i;
        EXPECT_EQ(stage.parts("updateButton", rows[i]).first()->isVisible(), expected[i].update) << i;
    }
    EXPECT_TRUE(stage.parts("updateButton", rows[0]).first()->property("filled").toBool());
    stage.click(stage.parts("updateButton", rows[0]).first());
    stage.click(stage.parts("installButton", rows[1]).first());
    // Calls come in click order, each carrying its row's id.
    EXPECT_EQ(stage.calls(), "update(merrin) install(plumet)");
}

// Accepting a local folder calls chooseFolder with that path, which also sets the pack root.
// Accepting a web URL calls chooseFolder with an empty argument and leaves the pack root
// unchanged.
TEST_F(ModelsPage, TheFolderDialogHandsOverOnlyALocalFolder) {
    QObject* dialog = stage.page()->findChild<QObject*>("folderDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), "Choose your Minecraft folder");

    stage.click(stage.part("chooseFolderButton"));
    EXPECT_TRUE(dialog->property("visible").toBool());
    dialog->setProperty("selectedFolder", QUrl::fromLocalFile("/home/player/.minecraft"));
    // The dialog is driven through its own accept method rather than a native window, so the test
    // only checks what the page does with selectedFolder.
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_EQ(stage.store().packRoot(), "/home/player/.minecraft");

    QMetaObject::invokeMethod(dialog, "open");
    dialog->setProperty("selectedFolder", QUrl("https://example.org/minecraft"));
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_EQ(stage.calls(), "chooseFolder(/home/player/.minecraft) chooseFolder()");
    EXPECT_EQ(stage.store().packRoot(), "/home/player/.minecraft");
}

// With a folder and launching allowed, the three buttons are enabled, and the calls come back in
// click order.
TEST_F(ModelsPage, ActionsCallTheirSlots) {
    stage.store().setPackRoot("/mc");
    stage.store().setLaunch(true, "");
    stage.settle();
    for (const char* name : {"openFolderButton", "refreshButton", "launchButton"}) stage.click(stage.part(name));
    EXPECT_EQ(stage.calls(), "openPackFolder() refresh() launch()");
}

}  // namespace
}  // namespace tarven::qt::test
