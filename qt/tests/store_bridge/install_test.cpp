// Installs and updates through the bridge and its real worker into a real
// Minecraft folder, from the local HTTPS server: update-all stopping at a
// corrupted package, cancelling before and after the commit, and the bridge
// destroyed in the middle of a slow download.
#include <atomic>
#include <filesystem>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include "bridge_fixture.hpp"
#include "store_bridge_probe.hpp"
#include "core/tests/support/folder_snapshot.hpp"

namespace tarven::test {
namespace {

namespace fs = std::filesystem;
using qt::StoreBridge;
using qt::StoreBridgeProbe;

// "%64s" reads at most the 64 hex characters of the first field into the 65-byte buffer, which
// stays zero-terminated. An empty string comes back when the pipe fails or nothing is read.
std::string sha256Of(const std::string& path) {
    FILE* pipe = ::popen(("sha256sum '" + path + "'").c_str(), "r");
    if (pipe == nullptr) return {};
    char hex[65] = {};
    const int fields = std::fscanf(pipe, "%64s", hex);
    ::pclose(pipe);
    return fields == 1 ? hex : "";
}

class Installs : public StoreBridgeTest {
protected:
    // A started bridge over `list`, idle with its brands shown.
    std::unique_ptr<StoreBridge> readyBridge(const std::string& list) {
        auto bridge = makeBridge(list);
        bridge->start();
        EXPECT_TRUE(waitIdle(*bridge));
        EXPECT_TRUE(bridge->brandListLoaded());
        return bridge;
    }
};

// Three old jars are installed. The run starts with fennick and queues the rest. merrin's served
// package is corrupt, so the run stops there: fennick is updated, merrin keeps its old jar, and
// vobble is never requested. The hero then counts two.
TEST_F(Installs, UpdatesAllUntilTheCorruptedPackage) {
    for (const char* brand : {"fennick", "merrin", "vobble"}) {
        fs::copy_file(served(std::string("old/") + brand + "-1.0.jar"), mods() + "/" + brand + "-1.0.jar");
    }
    auto bridge = readyBridge("updates.json");
    const StoreBridgeProbe probe(*bridge);
    EXPECT_EQ(bridge->heroValue(), QString("3 to update"));
    EXPECT_TRUE(bridge->canLaunch());

    int idleTimes = 0;
    QStringList updating;
    // Counts idle moments and records each distinct "Updating" text, to show the whole run is one
    // busy period.
    const auto count = QObject::connect(bridge.get(), &StoreBridge::busyChanged, [&] {
        if (!bridge->busy()) ++idleTimes;
        if (bridge->busyText().startsWith("Updating") && !updating.contains(bridge->busyText()))
            updating << bridge->busyText();
    });
    bridge->updateAll();
    EXPECT_TRUE(probe.updateAllRunning());
    // fennick is already running, so only the two brands after it wait in the queue.
    EXPECT_EQ(probe.updateQueue(), (QStringList{"merrin", "vobble"}));
    // Both calls arrive while busy. One idle moment and the unchanged request counts show they
    // were ignored.
    bridge->update("vobble");  // busy: ignored
    bridge->updateAll();
    ASSERT_TRUE(waitIdle(*bridge));
    QObject::disconnect(count);
    EXPECT_EQ(idleTimes, 1) << "busy for the whole run";
    EXPECT_EQ(updating, (QStringList{"Updating fennick", "Updating merrin"}));
    EXPECT_FALSE(probe.updateAllRunning());
    EXPECT_EQ(probe.updateQueue(), QStringList());
    EXPECT_EQ(requestsFor("/files/fennick-2.0.jar"), 1);
    // At least one request; the test does not fix how many.
    EXPECT_GE(requestsFor("/corrupt/merrin-2.0.jar"), 1);
    EXPECT_EQ(requestsFor("/files/vobble-2.0.jar"), 0) << "the run ended at the corrupted package";
    EXPECT_TRUE(bridge->statusLine().contains("did not pass")) << bridge->statusLine().toStdString();
    EXPECT_EQ(sha256Of(mods() + "/fennick-2.0.jar"), sha256Of(served("fennick-2.0.jar")));
    EXPECT_EQ(sha256Of(mods() + "/merrin-1.0.jar"), sha256Of(served("old/merrin-1.0.jar")));
    EXPECT_TRUE(fs::exists(mods() + "/vobble-1.0.jar"));
    EXPECT_EQ(bridge->heroValue(), QString("2 to update"));

    // Nothing to update for a brand that is no longer installed.
    fs::remove(mods() + "/vobble-1.0.jar");
    // The refresh is needed so the rows show vobble as not installed. update then refuses at once
    // and never becomes busy.
    bridge->refresh();
    ASSERT_TRUE(waitIdle(*bridge));
    bridge->update("vobble");
    EXPECT_EQ(bridge->statusLine(), QString("Nothing installed to update for vobble."));
    EXPECT_FALSE(bridge->busy());
}

TEST_F(Installs, AnotherMakersBrandGoesInAfterItsNotice) {
    auto bridge = readyBridge("list.json");
    QSignalSpy consent(bridge.get(), &StoreBridge::consentNeeded);
    // The first install of another maker's brand only emits consentNeeded. After acceptance, the
    // second install runs, and it uses the acceptance up.
    bridge->install("vobble");
    ASSERT_EQ(consent.count(), 1);
    EXPECT_FALSE(bridge->busy());
    // What the notice's "Continue" does.
    bridge->setProperty("noticeAccepted", true);
    QList<double> fractions;
    const auto watch = QObject::connect(bridge.get(), &StoreBridge::busyChanged,
                                        [&] { fractions.append(bridge->progress()); });
    bridge->install("vobble");
    EXPECT_TRUE(bridge->cancelAvailable());
    EXPECT_EQ(bridge->busyText(), QString("Installing vobble"));
    ASSERT_TRUE(waitIdle(*bridge));
    QObject::disconnect(watch);
    EXPECT_TRUE(fractions.contains(1.0)) << "a success ends at the whole";
    EXPECT_EQ(bridge->progress(), 0.0) << "and idle falls back";
    EXPECT_EQ(consent.count(), 1);
    EXPECT_EQ(sha256Of(mods() + "/vobble-1.0.jar"), sha256Of(served("vobble-1.0.jar")))
        << bridge->statusLine().toStdString();
    EXPECT_FALSE(bridge->noticeAccepted());
}

TEST_F(Installs, EverythingUpToDateBeginsNoTask) {
    auto bridge = readyBridge("list.json");
    QSignalSpy busy(bridge.get(), &StoreBridge::busyChanged);
    bridge->updateAll();
    // With every brand current, updateAll only sets the status and begins no task.
    EXPECT_EQ(bridge->statusLine(), QString("Everything is up to date."));
    EXPECT_EQ(busy.count(), 0);
}

TEST_F(Installs, ACancelBeforeTheCommitLeavesTheModsFolderAlone) {
    // slow.json serves slowly, so the cancel lands during the download. cancelAvailable stays true
    // until the operation ends.
    auto bridge = readyBridge("slow.json");
    const FolderSnapshot before = snapshot_of(mods());
    bridge->install("merrin");
    ASSERT_TRUE(waitFor([&] { return bridge->progress() > 0.0; }, 20000)) << "the download did not begin";
    EXPECT_TRUE(bridge->busyText().startsWith("Downloading")) << bridge->busyText().toStdString();
    bridge->cancel();
    EXPECT_EQ(bridge->statusLine(), QString("Cancelling"));
    EXPECT_TRUE(bridge->cancelAvailable()) << "the end of the operation turns it off";
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->statusLine(), QString("Merrin download cancelled. Your mods folder was not touched."));
    EXPECT_EQ(describe(snapshot_of(mods())), describe(before));
}

TEST_F(Installs, ACancelAfterTheCommitLetsItFinish) {
    auto bridge = readyBridge("list.json");
    qt::StoreWorker* worker = &StoreBridgeProbe(*bridge).worker();
    int cancels = 0;
    // Queued behind the bridge's own answer to the same notice.
    QObject::connect(worker, &qt::StoreWorker::commitReached, bridge.get(), [&] {
        EXPECT_FALSE(bridge->cancelAvailable());
        bridge->cancel();
        ++cancels;
    }, Qt::QueuedConnection);
    bridge->install("merrin");
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(worker->cancelFlag.load()) << "nothing was cancelled";
    EXPECT_NE(bridge->statusLine(), QString("Cancelling"));
    EXPECT_EQ(sha256Of(mods() + "/merrin-1.3.jar"), sha256Of(served("merrin-1.3.jar")));
}

TEST_F(Installs, DestroyingTheBridgeDuringADownloadEndsItsThread) {
    auto bridge = readyBridge("slow.json");
    const FolderSnapshot before = snapshot_of(mods());
    QThread* thread = bridge->findChild<QThread*>();
    ASSERT_NE(thread, nullptr);
    std::atomic<bool> finished{false};
    // A direct connection makes the lambda run in the emitting thread, so the flag is set without
    // the destroyed bridge's event delivery.
    QObject::connect(thread, &QThread::finished, thread, [&finished] { finished = true; }, Qt::DirectConnection);
    bridge->install("merrin");
    ASSERT_TRUE(waitFor([&] { return bridge->progress() > 0.0; }, 20000)) << "the download did not begin";

    QElapsedTimer clock;
    clock.start();
    // Destroying the bridge mid-download is expected to end its worker thread quickly and leave
    // the mods folder as it was.
    bridge.reset();
    EXPECT_LT(clock.elapsed(), 5000) << "a generous bound: only a hang takes this long";
    EXPECT_TRUE(finished.load());
    EXPECT_EQ(describe(snapshot_of(mods())), describe(before));
}

TEST_F(Installs, DestroyingTheBridgeStopsAReleaseNotesLoad) {
    auto bridge = readyBridge("list.json");
    const std::string listPath = "/files/changelog_feed/brands.json";
    // Holds the answer for this path for 20 seconds. Destroying the bridge within 5 seconds shows
    // the load gave way instead of waiting.
    server().set_delay(listPath, 20000);
    qt::StoreWorker* worker = &StoreBridgeProbe(*bridge).worker();
    const QString manifestUrl = https("/files/list.json");
    // Queued so loadChangelog runs on the worker's thread, not the test's.
    QMetaObject::invokeMethod(worker, [worker, manifestUrl] {
        worker->loadChangelog(manifestUrl, "en", {"merrin"});
    }, Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&] { return requestsFor(listPath) == 1; }));

    QElapsedTimer clock;
    clock.start();
    bridge.reset();
    EXPECT_LT(clock.elapsed(), 5000) << "the load gave way instead of waiting for its answer";
}

}  // namespace
}  // namespace tarven::test
