// The bridge's own bookkeeping, driven directly: busy tasks, the status
// line, stage texts and progress, the launch rule, the hero and the openers.
#include <filesystem>

#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrl>

#include "bridge_fixture.hpp"
#include "qt/tests/gui_support/context_translator.hpp"
#include "store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;
using qt::StoreBridgeProbe;

// Takes the URLs that the desktop would open for one scheme.
class UrlReceiver : public QObject {
    Q_OBJECT

public:
    // Makes this object the desktop's handler for the scheme, so QDesktopServices::openUrl with
    // that scheme calls the slot "handle" and opens nothing real. The slot has to be a real slot,
    // which is why it sits under public slots and the file includes its moc output.
    explicit UrlReceiver(const QString& scheme) : scheme_(scheme) {
        QDesktopServices::setUrlHandler(scheme_, this, "handle");
    }
    // Removing the handler on destruction keeps later tests from sending URLs to a destroyed
    // object.
    ~UrlReceiver() override { QDesktopServices::unsetUrlHandler(scheme_); }
    // URLs in the order they were opened; tests compare the whole list, so a repeated open counts
    // twice.
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.append(url); }

private:
    QString scheme_;
};

class Bookkeeping : public StoreBridgeTest {};

// Each begin stacks a task, and the newest text is shown. Finishing "config" or "find" takes one
// off the count, and "find" brings it to zero, which clears busy and the stop flag. Finishing
// "changelog" or "agent-read" changes nothing and emits no signal, so they are not counted. A
// stray "scan" after idle announces the idle state once more.
TEST_F(Bookkeeping, CountsForegroundTasksOnly) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    QSignalSpy busyChanged(bridge.get(), &StoreBridge::busyChanged);
    struct Step {
        const char* what;  // "begin" or the kind that finished
        const char* text;
        bool busy;
        const char* busyText;
        int announced;
        bool stopFlag;
    };
    const Step steps[] = {
        {"begin", "Reading settings", true, "Reading settings", 1, true},
        {"begin", "Finding Minecraft", true, "Finding Minecraft", 1, true},
        {"config", "", true, "Finding Minecraft", 1, true},
        {"changelog", "", true, "Finding Minecraft", 0, true},
        {"agent-read", "", true, "Finding Minecraft", 0, true},
        {"find", "", false, "", 1, false},
        {"scan", "", false, "", 1, false},  // a stray finish repeats the idle clean-up
        {"agent-read", "", false, "", 0, false},
    };
    for (const Step& step : steps) {
        // Cleared at each step so the count covers only that step's call.
        busyChanged.clear();
        if (std::string(step.what) == "begin") {
            probe.beginTask(step.text);
        } else {
            probe.taskFinished(step.what);
        }
        EXPECT_EQ(bridge->busy(), step.busy) << step.what << " " << step.text;
        EXPECT_EQ(bridge->busyText(), QString(step.busyText)) << step.what;
        EXPECT_EQ(busyChanged.count(), step.announced) << step.what;
        // Expected true while any counted task runs and false once idle.
        EXPECT_EQ(probe.worker().stopReleaseNotes.load(), step.stopFlag) << step.what;
        // No order of finishes may push the counter below zero, including the stray ones after
        // idle.
        EXPECT_GE(probe.busyCount(), 0);
    }
    // Idle is expected to reset the fraction and turn cancel off.
    EXPECT_EQ(bridge->progress(), 0.0);
    EXPECT_FALSE(bridge->cancelAvailable());
}

// "varro" or "quorine" as a whole word, in any case, is expected to replace the message with the
// fixed text. The word stays when it is part of a longer word (varrox, varro_x, 1varro) or part of
// a file path. The last case shows that a path mention does not protect a separate whole-word
// mention later in the same message.
TEST_F(Bookkeeping, ReplacesOnlyMessagesAboutRetiredProducts) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    const QString gone = "That product is no longer available from Pelmont Store.";
    const struct {
        const char* message;
        bool replaced;
    } cases[] = {
        {"Varro's changelog could not be read.", true},
        {"VARRO.", true},
        {"the varro-mod is gone", true},
        {"Quorine 2.0 is not offered", true},
        {"varrox 1.0 installed", false},
        {"varro_x and 1varro stay", false},
        {"Cannot read /home/varro/.minecraft/mods", false},
        {"Cannot read C:\\Users\\quorine\\mods", false},
        {"The file /srv/varro was read; Varro is gone", true},
    };
    for (const auto& c : cases) {
        // Resets the line before each case so the check below sees this case's result and not a
        // leftover.
        probe.setStatus("-");
        probe.setStatus(c.message);
        EXPECT_EQ(bridge->statusLine(), c.replaced ? gone : QString(c.message)) << c.message;
    }
    // The same text set twice is expected to emit statusChanged only once.
    QSignalSpy changed(bridge.get(), &StoreBridge::statusChanged);
    probe.setStatus("Saved.");
    probe.setStatus("Saved.");
    EXPECT_EQ(changed.count(), 1);
}

// Each stage number maps to a fixed text, and 0 or 9 reads "Working". When total is nonzero the
// fraction is done/total: 25/100 gives 0.25 and 3/4 gives 0.75. With a total of 0 the previous
// fraction stays, except at stage 8, where it becomes 1.0, and 1/2 at stage 8 still gives 0.5.
TEST_F(Bookkeeping, WordsEachStageAndFollowsItsProgress) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    const struct {
        int stage;
        qulonglong done;
        qulonglong total;
        const char* text;
        double progress;
    } cases[] = {
        {2, 25, 100, "Downloading merrin", 0.25},
        {3, 0, 0, "Checking the files", 0.25},  // no total: the fraction stays
        {1, 1, 4, "Downloading Fabric API", 0.25},
        {4, 3, 4, "Unpacking", 0.75},
        {5, 0, 0, "Installing merrin", 0.75},
        {6, 0, 0, "Backing up your pack", 0.75},
        {7, 0, 0, "Applying the update", 0.75},
        {0, 0, 0, "Working", 0.75},
        {9, 0, 0, "Working", 0.75},
        {8, 0, 0, "Finishing", 1.0},
        {8, 1, 2, "Finishing", 0.5},
    };
    QSignalSpy busyChanged(bridge.get(), &StoreBridge::busyChanged);
    for (const auto& c : cases) {
        probe.progress(c.stage, c.done, c.total);
        EXPECT_EQ(bridge->busyText(), QString(c.text)) << c.stage;
        EXPECT_DOUBLE_EQ(bridge->progress(), c.progress) << c.stage;
    }
    // Each progress call is expected to emit busyChanged once, even when text and fraction repeat.
    // For example, stages 0 and 9 both give "Working" at 0.75.
    EXPECT_EQ(busyChanged.count(), static_cast<int>(std::size(cases)));

    // While this translator for context "QObject" exists, the stage text is expected to come out
    // bracketed, with the brand name filled in.
    const qt::test::ContextTranslator translator("QObject");
    probe.progress(2, 1, 2);
    EXPECT_EQ(bridge->busyText(), QString("[Downloading %1]").arg("merrin"));
}

// The checks run in a fixed order, and the first that fails gives the reason: busy first, then an
// empty or missing folder, then no installed brand. Only a case that passes all of them gets
// canLaunch true and an empty reason.
TEST_F(Bookkeeping, DecidesTheLaunchStateFirstMatchWins) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    const QString folder = minecraft();
    const QString missing = home() + "/gone";
    const QVariantList installed{brandRow("merrin", "UP_TO_DATE", folder + "/mods/merrin-1.3.jar")};
    const QVariantList notInstalled{brandRow("merrin", "NOT_INSTALLED", "")};
    const struct {
        bool busy;
        QString root;
        QVariantList rows;
        bool can;
        const char* reason;
    } cases[] = {
        {true, folder, installed, false, "Wait for the current task to finish."},
        {false, "", installed, false, "Choose your Minecraft folder first."},
        {false, missing, installed, false, "Choose your Minecraft folder first."},
        {false, folder, notInstalled, false, "Install a product first. The launcher opens after that."},
        {false, folder, installed, true, ""},
    };
    for (const auto& c : cases) {
        probe.setPackRoot(c.root);
        probe.brandsReady(c.rows, "");
        // This task is closed by taskFinished("config") at the end of the loop, so the next case
        // starts idle.
        if (c.busy) probe.beginTask("Saving");
        EXPECT_EQ(bridge->canLaunch(), c.can) << c.reason;
        EXPECT_EQ(bridge->launchReason(), QString(c.reason));
        // The spy is made after the case's own changes, so it sees only the recomputation below.
        QSignalSpy changed(bridge.get(), &StoreBridge::launchChanged);
        probe.updateLaunchState();
        EXPECT_EQ(changed.count(), 0) << "an unchanged state is not announced again";
        if (!c.can) {
            // A refused launch is expected to show its reason on the status line.
            bridge->launch();
            EXPECT_EQ(bridge->statusLine(), QString(c.reason));
        }
        if (c.busy) probe.taskFinished("config");
    }
}

// No root gives "No folder yet", and empty rows give "Nothing to show". Otherwise the value counts
// UPDATE_AVAILABLE rows that have an installed jar. twoUpdates has three such rows, but vobble's
// jar is empty, so it reads "2 to update". An empty latest version gives an empty subtitle. A
// missing folder still reads "Up to date", because the hero does not check the folder on disk.
TEST_F(Bookkeeping, WordsTheHeroFromFolderAndBrands) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    const QString folder = minecraft();
    const QVariantList upToDate{brandRow("merrin", "UP_TO_DATE", "/m/merrin.jar")};
    const QVariantList twoUpdates{brandRow("fennick", "UPDATE_AVAILABLE", "/m/f.jar"),
                                  brandRow("tamsel", "UPDATE_AVAILABLE", "/m/t.jar"),
                                  brandRow("vobble", "UPDATE_AVAILABLE", "")};
    const struct {
        QString root;
        QVariantList rows;
        const char* latest;
        const char* value;
        const char* subtitle;
    } cases[] = {
        {"", upToDate, "6.2.0", "No folder yet", "Choose your Minecraft folder to begin."},
        {folder, {}, "6.2.0", "Nothing to show", "The product list has not loaded."},
        {folder, upToDate, "6.2.0", "Up to date", "Latest pack 6.2.0"},
        {home() + "/gone", upToDate, "", "Up to date", ""},
        {folder, twoUpdates, "6.2.0", "2 to update", "Latest pack 6.2.0"},
    };
    for (const auto& c : cases) {
        probe.setPackRoot(c.root);
        QSignalSpy changed(bridge.get(), &StoreBridge::brandsChanged);
        probe.brandsReady(c.rows, c.latest);
        EXPECT_GE(changed.count(), 1);
        EXPECT_EQ(bridge->heroValue(), QString(c.value));
        EXPECT_EQ(bridge->heroSubtitle(), QString(c.subtitle)) << c.value;
        // Follows whether the last row list was empty.
        EXPECT_EQ(bridge->brandListLoaded(), !c.rows.isEmpty());
        EXPECT_EQ(bridge->packLatest(), QString(c.latest));
    }
    // The last case left a real folder and an installed row, so launching is allowed here.
    EXPECT_TRUE(bridge->canLaunch());
    probe.setPackRoot(home() + "/gone");
    probe.updateLaunchState();
    EXPECT_EQ(bridge->launchReason(), QString("Choose your Minecraft folder first."));
    EXPECT_EQ(bridge->heroValue(), QString("2 to update")) << "the hero does not look at the disk";
}

TEST_F(Bookkeeping, OpensTheLauncherThroughItsOpener) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    probe.setPackRoot(minecraft());
    probe.brandsReady({brandRow("merrin", "UP_TO_DATE", minecraft() + "/mods/merrin-1.3.jar")}, "");
    ASSERT_TRUE(bridge->canLaunch());

    // Catches the "minecraft-launcher" scheme, so the default opener's URL can be checked without
    // a launcher.
    UrlReceiver launcher("minecraft-launcher");
    bridge->launch();
    EXPECT_EQ(launcher.urls, (QList<QUrl>{QUrl("minecraft-launcher:///")}));
    EXPECT_EQ(bridge->statusLine(),
              QString("The Minecraft Launcher is open. Choose your Fabric profile and press Play."));

    // An opener that returns false stands for a failed open. The count of 2 below shows it never
    // reached the desktop handler.
    bridge->setLauncherOpener([](const QUrl&) { return false; });
    bridge->launch();
    EXPECT_EQ(bridge->statusLine(),
              QString("The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile."));
    // An empty function brings back the default path through QDesktopServices.
    bridge->setLauncherOpener({});  // the system's opener again
    bridge->launch();
    EXPECT_EQ(launcher.urls.size(), 2);
}

TEST_F(Bookkeeping, OpensOnlyAnExistingFolder) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    UrlReceiver files("file");
    const std::string script = scratch().write("run-me.sh", "#!/bin/sh\n");
    // Tries an empty root, a plain file, a missing path and the real folder. Only the last should
    // be opened, and no refusal writes a status line.
    for (const QString& root : {QString(), QString::fromStdString(script), home() + "/gone", minecraft()}) {
        probe.setPackRoot(root);
        bridge->openPackFolder();
    }
    EXPECT_EQ(files.urls, (QList<QUrl>{QUrl::fromLocalFile(minecraft())}));
    EXPECT_EQ(bridge->statusLine(), QString());

    // Non-file URLs are expected to give an empty string, and file URLs their local path with
    // spaces kept.
    EXPECT_EQ(bridge->toLocalPath(QUrl("https://example.net/x")), QString());
    EXPECT_EQ(bridge->toLocalPath(QUrl::fromLocalFile("/home/a b/.minecraft")), QString("/home/a b/.minecraft"));
}

}  // namespace
}  // namespace tarven::test

#include "bookkeeping_test.moc"
