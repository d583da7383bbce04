// The update journey in the real program: a brand one version behind, a product
// list offering the next one from the local server and release notes holding
// that release and an older one; Updates, then Library and the launcher.
#include <QFile>
#include <QList>
#include <QQuickItem>
#include <QUrl>

#include "models_journey.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt::journey {
namespace {

TEST_F(ModelsJourney, UpdatesShowTheReleaseTheyInstallAndLibraryOpensTheLauncher) {
    useSteadyFixtures();
    // An older merrin in mods/ puts the brand one version behind the served 1.3.0.
    ASSERT_TRUE(QFile::copy(served("steady/merrin-1.2.0.jar"), mods() + "/merrin-1.2.0.jar"));
    EXPECT_EQ(runProgram("steady.json", [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        // The opener records every URL and reports success, so no real launcher is started and the
        // status line takes its "open" wording.
        QList<QUrl> opened;
        program.store.setLauncherOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });

        QQuickItem* updates = showPage(program, "updates");
        // The summary fills only once the release notes are fetched. Until then the later checks
        // would read an empty page.
        ASSERT_TRUE(waitUntil([&] { return !textOf(updates, "summary").isEmpty(); }))
            << "the release notes never arrived";
        EXPECT_EQ(textOf(updates, "hero"), "1 to update");
        const QList<QQuickItem*> rows = parts(updates, "updateRow");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(textOf(rows[0], "title"), "merrin");
        EXPECT_EQ(textOf(rows[0], "versions"), "1.2.0 to 1.3.0");
        // The notes hold both 1.3.0 and 1.2.5. The row must show the summary of the version it
        // installs.
        EXPECT_EQ(textOf(rows[0], "summary"), "Worlds open sooner.") << "1.3.0's summary, not 1.2.5's";
        EXPECT_FALSE(part(updates, "emptyState")->isVisible());

        // Created before the click so that the busy texts shown during the update are captured;
        // value(0) yields an empty string if none was seen.
        const BusyTexts updating(program.store);
        click(program, part(updates, "updateAllButton"));
        ASSERT_TRUE(waitForIdleStore(program));
        EXPECT_EQ(updating.seen().value(0), "Updating merrin");
        settle();
        // The installed jar must be byte for byte the served 1.3.0. The status line is printed on
        // failure to show why it is not.
        EXPECT_EQ(sha256sum(mods() + "/merrin-1.3.0.jar"), sha256sum(served("steady/merrin-1.3.0.jar")))
            << program.store.statusLine().toStdString();
        EXPECT_EQ(textOf(updates, "hero"), "Up to date");
        EXPECT_TRUE(part(updates, "emptyState")->isVisible());
        EXPECT_EQ(textOf(updates, "emptyState"), "Everything is up to date.");
        EXPECT_TRUE(parts(updates, "updateRow").isEmpty());
        // With no rows left, the update-all button is disabled rather than hidden.
        EXPECT_FALSE(part(updates, "updateAllButton")->isEnabled());

        QQuickItem* library = showPage(program, "library");
        EXPECT_EQ(textOf(library, "hero"), "1 installed");
        const QList<QQuickItem*> installed = parts(library, "installedRow");
        ASSERT_EQ(installed.size(), 1);
        EXPECT_EQ(textOf(installed[0], "title"), "merrin");
        EXPECT_EQ(textOf(installed[0], "installedLine"), "Installed 1.3.0");
        ASSERT_TRUE(usable(library, "launchButton"));
        EXPECT_FALSE(part(library, "launchReason")->isVisible());
        click(program, part(library, "launchButton"));
        // Exactly one URL, the bare launcher scheme, was handed to the opener by the launch
        // button.
        EXPECT_EQ(opened, QList<QUrl>{QUrl("minecraft-launcher:///")});
        EXPECT_EQ(program.store.statusLine(),
                  "The Minecraft Launcher is open. Choose your Fabric profile and press Play.");
    }), 0);
}

}  // namespace
}  // namespace tarven::qt::journey
