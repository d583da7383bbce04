#include <gtest/gtest.h>

#include <QColor>
#include <QUrl>

#include "page_stage.hpp"

namespace tarven::qt::test {
namespace {

// Colours are compared with the stage's theme tokens.
QColor colourOf(QQuickItem* item) { return item->property("color").value<QColor>(); }

// Rows run system, dark, light, and only the clicked row reads selected; clicking the row already
// selected still calls the store.
TEST(SettingsPage, ExactlyOneAppearanceRowIsMarkedAndEveryRowCallsTheStore) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    const QList<QQuickItem*> rows = stage.parts("appearanceRow");
    ASSERT_EQ(rows.size(), 3);
    const char* values[] = {"system", "dark", "light"};
    EXPECT_EQ(rows[0]->property("text").toString(), "Follows this computer");
    for (int chosen = 0; chosen < 3; ++chosen) {
        stage.store().clearCalls();
        stage.click(rows[chosen]);
        stage.settle();
        EXPECT_EQ(stage.calls(), QString("chooseAppearance(%1)").arg(values[chosen]));
        // After clicking row 1 only rows[1] is selected; rows 0 and 2 are not.
        for (int row = 0; row < 3; ++row) EXPECT_EQ(rows[row]->property("selected").toBool(), row == chosen);
    }
    // The marked row still calls: the store writes the file again.
    stage.store().clearCalls();
    stage.click(rows[2]);
    EXPECT_EQ(stage.calls(), "chooseAppearance(light)");
}

TEST(SettingsPage, LanguageRowsComeFromTheStoreByNativeName) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    const QList<QQuickItem*> rows = stage.parts("languageRow");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1]->property("text").toString(), "日本語");
    EXPECT_TRUE(rows[0]->property("selected").toBool());
    EXPECT_FALSE(rows[1]->property("selected").toBool());
    stage.click(rows[1]);
    stage.click(rows[0]);
    EXPECT_EQ(stage.calls(), "chooseLanguage(ja) chooseLanguage(en)");

    // prepare runs before the window loads, so the page starts with no languages and the list
    // collapses to zero height.
    PageStage empty("settings", [](StandInStore& store) { store.setLanguages({}); });
    ASSERT_TRUE(empty.ready());
    EXPECT_TRUE(empty.parts("languageRow").isEmpty());
    EXPECT_EQ(empty.part("languageList")->height(), 0.0);
}

TEST(SettingsPage, WhileBusyOnlyTheUpdatesBoxAndTheFolderButtonAreDisabled) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    for (bool busy : {false, true}) {
        // Busy goes false then true; only the updates box and the folder button follow it, while
        // the diagnostics button and every row stay enabled.
        stage.store().setBusy(busy, "Saving", false);
        stage.settle();
        EXPECT_EQ(stage.part("autoUpdateBox")->isEnabled(), !busy);
        EXPECT_EQ(stage.part("chooseFolderButton")->isEnabled(), !busy);
        EXPECT_TRUE(stage.part("diagnosticsButton")->isEnabled());
        for (QQuickItem* row : stage.parts("appearanceRow") + stage.parts("languageRow")) EXPECT_TRUE(row->isEnabled());
    }
    stage.store().setBusy(false, "", false);
    stage.settle();
    // The box starts checked, so a click asks for false, and it then reads unchecked.
    QQuickItem* box = stage.part("autoUpdateBox");
    stage.click(box);
    EXPECT_EQ(stage.calls(), "chooseAutoUpdate(false)");
    EXPECT_FALSE(box->property("checked").toBool());
}

// A click only asks the store; whatever the store holds afterwards, the box
// shows it, after any number of clicks.
TEST(SettingsPage, UpdatesBoxFollowsTheStoreAfterClicks) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    QQuickItem* box = stage.part("autoUpdateBox");
    // Reads the box live through the captured pointer on each call.
    const auto checked = [box] { return box->property("checked").toBool(); };
    ASSERT_TRUE(checked());
    for (int click = 1; click <= 2; ++click) {
        stage.click(box);
        // After each click the box matches the store's autoUpdate, and then follows setSettings
        // through true, false and true, so clicks do not cut it off from the store.
        EXPECT_EQ(checked(), stage.store().autoUpdate()) << "click " << click;
        for (bool held : {true, false, true}) {
            stage.store().setSettings(held, "", "");
            stage.settle();
            EXPECT_EQ(checked(), held) << "after click " << click;
        }
    }
}

TEST(SettingsPage, AcceptedDialogsHandTheLocalPathOverAndCancelledOnesCallNothing) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    QObject* folderDialog = stage.page()->findChild<QObject*>("agentFolderDialog");
    QObject* fileDialog = stage.page()->findChild<QObject*>("diagnosticsDialog");
    ASSERT_TRUE(folderDialog && fileDialog);
    EXPECT_EQ(fileDialog->property("defaultSuffix").toString(), "txt");
    EXPECT_EQ(folderDialog->property("title").toString(), "Choose the Pelmont Agent folder");

    // Each one opened, given its choice, then closed by its two ways.
    auto answer = [](QObject* dialog, const char* property, const QString& path, const char* how) {
        QMetaObject::invokeMethod(dialog, "open");
        dialog->setProperty(property, QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(dialog, how);
    };
    answer(folderDialog, "selectedFolder", "/srv/agent", "reject");
    answer(fileDialog, "selectedFile", "/tmp/report.txt", "reject");
    EXPECT_EQ(stage.calls(), "");
    answer(folderDialog, "selectedFolder", "/srv/agent", "accept");
    answer(fileDialog, "selectedFile", "/tmp/report.txt", "accept");
    EXPECT_EQ(stage.calls(), "chooseAgentFolder(/srv/agent) exportDiagnostics(/tmp/report.txt)");
}

// Unset values show fallback sentences; the agent folder line is drawn in textSecondary while
// unset and in text once a folder is set, and the manifest field stays read-only.
TEST(SettingsPage, LinesShowTheStoreOrTheirStandInSentences) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    EXPECT_EQ(stage.text("diagnosticsStatus"),
              "A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.");
    EXPECT_EQ(stage.text("agentFolderLine"), "Not set");
    EXPECT_EQ(colourOf(stage.part("agentFolderLine")), stage.stage().token("textSecondary").value<QColor>());
    EXPECT_EQ(stage.text("manifestUrlField"), "Not set");
    EXPECT_TRUE(stage.part("manifestUrlField")->property("readOnly").toBool());
    EXPECT_EQ(stage.text("packLatestLine"), "Unknown until the product list loads");

    stage.store().setSettings(true, "/srv/agent", "Report saved on this computer.");
    stage.store().setManifestUrl("https://example.test/products.json");
    stage.store().setPackLatest("4.2");
    stage.settle();
    EXPECT_EQ(stage.text("diagnosticsStatus"), "Report saved on this computer.");
    EXPECT_EQ(stage.text("agentFolderLine"), "/srv/agent");
    EXPECT_EQ(colourOf(stage.part("agentFolderLine")), stage.stage().token("text").value<QColor>());
    EXPECT_EQ(stage.text("manifestUrlField"), "https://example.test/products.json");
    EXPECT_EQ(stage.text("packLatestLine"), "Latest pack 4.2");
}

TEST(SettingsPage, HeroKeepsTheCoreNameInEveryLanguage) {
    PageStage stage("settings");
    ASSERT_TRUE(stage.ready());
    // Thirteen codes ending with "en", so the stage is left in English; retranslate() re-evaluates
    // the page's translated strings before the hero is read.
    for (const char* code : {"ar", "de", "es", "fr", "id", "it", "ja", "ko", "pt-br", "ru", "tr", "zh", "en"}) {
        stage.store().applyLanguage(code);
        stage.stage().engine().retranslate();
        stage.settle();
        EXPECT_EQ(stage.text("hero"), "Tarven.Core 0.9.0") << code;
    }
}

// The failure line shows only for a non-empty message; the version line only while connected and
// with an agent_version key present.
TEST(AgentPage, ShowsTheFolderTheFailureAndTheVersionOnlyWhenTheyHold) {
    PageStage stage("agent");
    ASSERT_TRUE(stage.ready());
    QQuickItem* folder = stage.part("folderLine");
    EXPECT_EQ(stage.text("folderLine"), "Not set");
    EXPECT_EQ(colourOf(folder), stage.stage().token("textSecondary").value<QColor>());
    EXPECT_FALSE(stage.part("failureLine")->isVisible());
    EXPECT_FALSE(stage.part("versionLine")->isVisible());

    // The segment is 22 characters, so the path is 5 + 20 × 22 + 5 = 450 characters, long enough
    // to be elided in the middle and kept to one line.
    const QString longPath = "/srv/" + QString("very-long-folder-name/").repeated(20) + "agent";
    stage.store().setSettings(true, longPath, "");
    stage.store().setAgent(false, {{"agent_version", "2.1"}}, {}, {}, "Pelmont Agent is not running.");
    stage.settle();
    EXPECT_EQ(stage.text("folderLine"), longPath);
    EXPECT_EQ(colourOf(folder), stage.stage().token("text").value<QColor>());
    EXPECT_TRUE(folder->property("truncated").toBool());
    EXPECT_EQ(folder->property("elide").toInt(), int(Qt::ElideMiddle));
    EXPECT_LE(folder->property("lineCount").toInt(), 1);
    EXPECT_EQ(stage.text("failureLine"), "Pelmont Agent is not running.");
    EXPECT_TRUE(stage.part("failureLine")->isVisible());
    EXPECT_FALSE(stage.part("versionLine")->isVisible()) << "not connected";

    stage.store().setAgent(true, {{"agent_version", "2.1"}}, {}, {}, "");
    stage.settle();
    EXPECT_FALSE(stage.part("failureLine")->isVisible());
    EXPECT_TRUE(stage.part("versionLine")->isVisible());
    EXPECT_EQ(stage.text("versionLine"), "Pelmont Agent 2.1");

    // A null version still shows the line, with nothing after the name.
    stage.store().setAgent(true, {{"agent_version", QVariant::fromValue(nullptr)}}, {}, {}, "");
    stage.settle();
    EXPECT_TRUE(stage.part("versionLine")->isVisible());
    EXPECT_EQ(stage.text("versionLine"), "Pelmont Agent ");

    // Without an agent_version key the version line hides, even while connected.
    stage.store().setAgent(true, {{"server_state", "RUNNING"}}, {}, {}, "");
    stage.settle();
    EXPECT_FALSE(stage.part("versionLine")->isVisible()) << "no version key";
}

}  // namespace
}  // namespace tarven::qt::test
