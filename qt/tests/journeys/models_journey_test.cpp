// The Models page in the real program: what it shows from start-up to a
// chosen folder, a folder whose product list did not load, and the busy row
// of a real install whose download the test server holds back.
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrl>

#include "models_journey.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt::journey {
namespace {

// Each brand row as "title: state line [buttons shown]", in list order.
QStringList brandRows(QQuickItem* page) {
    // Rows come out in model order, and each is compared whole, buttons included.
    QStringList rows;
    for (QQuickItem* row : parts(page, "brandRow")) {
        QString buttons;
        // Only visible buttons are listed, Install before Update.
        for (const char* name : {"installButton", "updateButton"})
            if (part(row, name)->isVisible()) buttons += " [" + textOf(row, name) + "]";
        rows << textOf(row, "title") + ": " + textOf(row, "stateLine") + buttons;
    }
    return rows;
}

// The brand row titled `block`, or null.
QQuickItem* brandRow(QQuickItem* page, const QString& block) {
    // Returns the first row whose title matches. Titles are the brand block names, such as
    // "merrin".
    for (QQuickItem* row : parts(page, "brandRow"))
        if (textOf(row, "title") == block) return row;
    return nullptr;
}

// "<unreadable>" keeps a missing or unopenable config apart from an empty saved folder.
QString savedFolder(const QString& dataFolder) {
    QFile file(dataFolder + "/launcher-config.json");
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return QJsonDocument::fromJson(file.readAll()).object().value("pack_path").toString();
}

TEST_F(ModelsJourney, StartsThenAsksForAFolderAndKeepsTheOneChosen) {
    // With the default Minecraft folder gone, the program starts with no folder.
    ASSERT_TRUE(QDir(minecraft()).removeRecursively());  // nothing for the search to find
    const QString chosen = home() + "/games/minecraft";
    ASSERT_TRUE(QDir().mkpath(chosen + "/mods"));
    // The chosen folder already holds merrin 1.0, which is why merrin later shows "Update
    // available · 1.0 · latest 1.3".
    ASSERT_TRUE(QFile::copy(served("old/merrin-1.0.jar"), chosen + "/mods/merrin-1.0.jar"));

    // Calls showPage directly rather than through the helper, because the helper's waits would
    // turn the event loop before this first look is taken.
    const auto firstLook = [](const StartedProgram& program) {
        QMetaObject::invokeMethod(program.window, "showPage", Q_ARG(QVariant, QVariant("brands")));
        QQuickItem* page = pageOf(program, "brands");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(textOf(page, "hero"), "Starting");
        EXPECT_FALSE(part(page, "subtitle")->isVisible());
        EXPECT_EQ(textOf(page, "folderLine"), "No Minecraft folder chosen");
        EXPECT_EQ(brandRows(page), QStringList());
    };
    EXPECT_EQ(runWatched("list.json", firstLook, [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        QQuickItem* page = showPage(program, "brands");
        // Once the store is idle with no folder, the list has loaded, but folder and launch
        // actions stay off.
        EXPECT_EQ(textOf(page, "hero"), "No folder yet");
        EXPECT_EQ(textOf(page, "subtitle"), "Choose your Minecraft folder to begin.");
        EXPECT_EQ(textOf(page, "folderLine"), "No Minecraft folder chosen");
        EXPECT_TRUE(usable(page, "chooseFolderButton"));
        EXPECT_FALSE(part(page, "openFolderButton")->isEnabled());
        EXPECT_TRUE(usable(page, "refreshButton"));
        EXPECT_FALSE(part(page, "launchButton")->isEnabled());
        EXPECT_EQ(textOf(page, "launchReason"), "Choose your Minecraft folder first.");
        const auto* brands = qobject_cast<const QAbstractItemModel*>(program.store.brands());
        // Rows show from the product list alone, before any folder is chosen.
        EXPECT_GT(brands->rowCount(), 0) << "the product list's rows show without a folder";
        EXPECT_EQ(brandRows(page).size(), brands->rowCount()) << brandRows(page).join("\n").toStdString();

        // A location that is no local folder changes nothing.
        QObject* dialog = page->findChild<QObject*>("folderDialog");
        ASSERT_NE(dialog, nullptr);
        click(program, part(page, "chooseFolderButton"));
        ASSERT_TRUE(waitUntil([dialog] { return dialog->property("visible").toBool(); }));
        EXPECT_EQ(dialog->property("title").toString(), "Choose your Minecraft folder");
        // The dialog is driven through its properties and accept, not by the platform dialog. A
        // non-file URL leaves the folder empty and begins no task.
        dialog->setProperty("selectedFolder", QUrl("https://127.0.0.1/games/minecraft"));
        QMetaObject::invokeMethod(dialog, "accept");
        settle();
        EXPECT_EQ(program.store.packRoot(), "");
        EXPECT_FALSE(program.store.busy());

        click(program, part(page, "chooseFolderButton"));
        dialog->setProperty("selectedFolder", QUrl::fromLocalFile(chosen));
        QMetaObject::invokeMethod(dialog, "accept");
        // The folder is taken at accept, before the store's follow-up work is awaited.
        EXPECT_EQ(program.store.packRoot(), chosen);
        ASSERT_TRUE(waitForIdleStore(program));
        settle();
        // The choice is written to launcher-config.json under "pack_path".
        EXPECT_EQ(savedFolder(dataFolder()), chosen) << "the bridge keeps the chosen folder";
        EXPECT_EQ(textOf(page, "hero"), "1 to update");
        EXPECT_EQ(textOf(page, "subtitle"), "Latest pack 6.2.0");
        EXPECT_EQ(textOf(page, "folderLine"), chosen);
        EXPECT_TRUE(usable(page, "openFolderButton"));
        EXPECT_TRUE(usable(page, "launchButton"));
        EXPECT_FALSE(part(page, "launchReason")->isVisible());
        EXPECT_EQ(brandRows(page), (QStringList{QString::fromUtf8("fennick: Not installed  ·  latest 2.0 [Install]"),
                                                QString::fromUtf8("merrin: Update available  ·  1.0  ·  latest 1.3 [Update]"),
                                                QString::fromUtf8("vobble: Not installed  ·  latest 1.0 [Install]")}));

        // Update runs the real update.
        ASSERT_NE(brandRow(page, "merrin"), nullptr);
        // Built before the click, since a quick task may begin and end within the click's event
        // processing.
        const BusyTexts updating(program.store);
        click(program, part(brandRow(page, "merrin"), "updateButton"));
        ASSERT_TRUE(waitForIdleStore(program));
        // value(0) gives an empty string when nothing was seen, so a missed task fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(updating.seen().value(0), "Updating merrin");
        settle();
        EXPECT_EQ(sha256sum(chosen + "/mods/merrin-1.3.jar"), sha256sum(served("merrin-1.3.jar")))
            << program.store.statusLine().toStdString();
        // The update replaces the old jar rather than leaving both.
        EXPECT_FALSE(QFile::exists(chosen + "/mods/merrin-1.0.jar"));
        EXPECT_EQ(textOf(page, "hero"), "Up to date");
        // merrin is the second row, index 1.
        EXPECT_EQ(brandRows(page).value(1), QString::fromUtf8("merrin: Up to date  ·  1.3  ·  latest 1.3"));
    }), 0);
}

TEST_F(ModelsJourney, AFolderWithoutTheProductListShowsNothing) {
    EXPECT_EQ(runProgram("refused.json", [&](const StartedProgram& program) {
        // The store's idle wait is not usable here because the list never loads. Instead the test
        // waits for a folder and no task.
        ASSERT_TRUE(waitUntil([&] { return !program.store.busy() && program.store.packRoot() != ""; }));
        QQuickItem* page = showPage(program, "brands");
        EXPECT_EQ(textOf(page, "hero"), "Nothing to show");
        EXPECT_EQ(textOf(page, "subtitle"), "The product list has not loaded.");
        // The default Minecraft folder is still chosen, even though its list failed.
        EXPECT_EQ(textOf(page, "folderLine"), minecraft());
        EXPECT_EQ(brandRows(page), QStringList());
        EXPECT_FALSE(part(page, "launchButton")->isEnabled());
        EXPECT_EQ(textOf(page, "launchReason"), "Install a product first. The launcher opens after that.");

        // "Check for updates" reads the list again, which still fails.
        const BusyTexts reading(program.store);
        click(program, part(page, "refreshButton"));
        ASSERT_TRUE(waitUntil([&] { return !program.store.busy(); }));
        // Exactly one task, the list reading, begins on refresh.
        EXPECT_EQ(reading.seen(), QStringList{"Reading the product list"});
        EXPECT_EQ(textOf(page, "hero"), "Nothing to show");
        // The failure is reported in the status line while the page's hero stays the same.
        EXPECT_FALSE(program.store.statusLine().isEmpty()) << "the failure is told in the status line";
    }), 0);
}

TEST_F(ModelsJourney, AnInstallShowsTheBusyRowUntilItEnds) {
    // Holds merrin 1.3's download for 2000 ms so the busy state can be read.
    server().set_delay("/files/merrin-1.3.jar", 2000);
    EXPECT_EQ(runProgram("list.json", [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        QQuickItem* page = showPage(program, "brands");
        EXPECT_EQ(textOf(page, "hero"), "Up to date");
        EXPECT_EQ(textOf(page, "folderLine"), minecraft());
        EXPECT_FALSE(part(page, "busyRow")->isVisible());
        ASSERT_EQ(brandRows(page).value(1), QString::fromUtf8("merrin: Not installed  ·  latest 1.3 [Install]"));

        click(program, part(brandRow(page, "merrin"), "installButton"));
        // Busy is set at the click itself, before any event processing.
        ASSERT_TRUE(program.store.busy());
        settle();
        EXPECT_TRUE(part(page, "busyRow")->isVisible());
        EXPECT_EQ(textOf(page, "busyText"), program.store.busyText());
        EXPECT_TRUE(program.store.busyText().contains("merrin")) << program.store.busyText().toStdString();
        // A progress of zero or less means no fraction is known yet, so the line runs
        // indeterminate.
        EXPECT_LE(program.store.progress(), 0.0) << "no byte has arrived yet";
        EXPECT_TRUE(part(page, "progressLine")->property("indeterminate").toBool());
        EXPECT_TRUE(usable(page, "busyCancelButton"));
        // While busy only "Open folder" stays on among the actions.
        EXPECT_FALSE(part(page, "chooseFolderButton")->isEnabled());
        EXPECT_TRUE(usable(page, "openFolderButton"));
        EXPECT_FALSE(part(page, "refreshButton")->isEnabled());
        EXPECT_FALSE(part(page, "launchButton")->isEnabled());
        EXPECT_EQ(textOf(page, "launchReason"), "Wait for the current task to finish.");
        for (QQuickItem* row : parts(page, "brandRow")) {
            EXPECT_FALSE(part(row, "installButton")->isEnabled()) << textOf(row, "title").toStdString();
            EXPECT_FALSE(part(row, "updateButton")->isEnabled()) << textOf(row, "title").toStdString();
        }
        // A folder chosen while the task runs changes nothing.
        QObject* dialog = page->findChild<QObject*>("folderDialog");
        dialog->setProperty("selectedFolder", QUrl::fromLocalFile(home()));
        QMetaObject::invokeMethod(dialog, "accept");
        // The default folder stays while the task runs.
        EXPECT_EQ(program.store.packRoot(), minecraft());

        ASSERT_TRUE(waitForIdleStore(program));
        settle();
        EXPECT_FALSE(part(page, "busyRow")->isVisible());
        EXPECT_EQ(sha256sum(mods() + "/merrin-1.3.jar"), sha256sum(served("merrin-1.3.jar")))
            << program.store.statusLine().toStdString();
        // After the install, merrin's row matches an up-to-date jar.
        EXPECT_EQ(brandRows(page).value(1), QString::fromUtf8("merrin: Up to date  ·  1.3  ·  latest 1.3"));
        EXPECT_TRUE(usable(page, "launchButton"));
        EXPECT_TRUE(usable(page, "chooseFolderButton"));
    }), 0);
}

TEST_F(ModelsJourney, TheFractionShowsOnceBytesArriveAndCancelStopsTheInstall) {
    // slow.json's package comes a kilobyte at a time.
    EXPECT_EQ(runProgram("slow.json", [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        QQuickItem* page = showPage(program, "brands");
        ASSERT_NE(brandRow(page, "merrin"), nullptr);
        click(program, part(brandRow(page, "merrin"), "installButton"));
        QQuickItem* line = part(page, "progressLine");
        // Waits for the first real fraction, which the kilobyte-at-a-time package yields early.
        ASSERT_TRUE(waitUntil([&] { return program.store.progress() > 0; })) << "no fraction arrived";
        settle();
        EXPECT_FALSE(line->property("indeterminate").toBool());
        // The progress line shows the store's fraction as it is.
        EXPECT_DOUBLE_EQ(line->property("value").toDouble(), program.store.progress());
        // Below 1.0 means the download is still under way when Cancel is pressed.
        EXPECT_LT(program.store.progress(), 1.0);

        ASSERT_TRUE(usable(page, "busyCancelButton"));
        click(program, part(page, "busyCancelButton"));
        ASSERT_TRUE(waitUntil([&] { return !program.store.busy(); })) << "the install did not stop";
        settle();
        EXPECT_FALSE(part(page, "busyRow")->isVisible());
        // Hidden entries are counted too, so no partial download is left behind in mods/.
        EXPECT_EQ(QDir(mods()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << program.store.statusLine().toStdString();
        // In slow.json's list merrin is the first row, and it is back to not installed.
        EXPECT_EQ(brandRows(page).value(0), QString::fromUtf8("merrin: Not installed  ·  latest 1.3 [Install]"));
    }), 0);
}

}  // namespace
}  // namespace tarven::qt::journey
