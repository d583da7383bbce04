// The worker's method table, which its owner connects to by index and name,
// and where its slots run: on the worker's thread, each task ending with
// exactly one taskFinished of its kind, failures included.
#include <mutex>
#include <set>

#include <QMetaMethod>

#include "store_fixture.hpp"

namespace tarven::test {
namespace {

using qt::StoreWorker;

// Checks the class name and then every method StoreWorker itself declares, in declaration order,
// with its exact normalised signature, signal or slot kind, and public access; renaming,
// reordering or adding a parameter to any of them fails here.
TEST(StoreWorkerMetaObject, DeclaresItsSignalsAndSlotsInOrder) {
    const QMetaObject& meta = StoreWorker::staticMetaObject;
    EXPECT_STREQ(meta.className(), "tarven::qt::StoreWorker");
    // The two callAgent entries are overloads that differ only by the trailing bool; the
    // eight-argument one is the one reached by name with invokeMethod in the task test below.
    const char* const expected[] = {
        "agentFinished(int,QString,int,QString)",
        "agentReadsFinished()",
        "configLoaded(QString,QString,QString)",
        "preferencesLoaded(bool,QString)",
        "brandsReady(QVariantList,QString,QString)",
        "packRootFound(QString)",
        "operationProgress(QString,int,qulonglong,qulonglong)",
        "commitReached(QString)",
        "operationFinished(QString,bool,QString,QString)",
        "catalogReady(QVariantList,QVariantMap)",
        "failed(QString,QString)",
        "changelogReady(QVariantMap,QStringList)",
        "taskFinished(QString)",
        "initialize(QString)",
        "loadConfig(QString)",
        "saveConfigPackPath(QString,QString)",
        "saveConfigLanguage(QString,QString)",
        "saveConfigBool(QString,QString,bool)",
        "saveConfigString(QString,QString,QString)",
        "fetchManifest(QString)",
        "loadManifestFile(QString)",
        "scanBrands(QString)",
        "findPackRoot(int,QString)",
        "install(QString,bool,QString,QString,bool)",
        "loadCatalog()",
        "callAgent(QString,int,QString,QString,qlonglong,bool,QString,int,bool)",
        "callAgent(QString,int,QString,QString,qlonglong,bool,QString,int)",
        "loadChangelog(QString,QString,QStringList)",
        "loadChangelogFolder(QString,QString,QStringList)",
    };
    // methodOffset skips the methods inherited from QObject, so the 29 expected entries must be
    // all StoreWorker declares; even an extra private slot would break the count.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(method.methodSignature(), QByteArray(expected[i])) << "method " << i;
        // moc lists signals before slots, so the first 13 entries (agentFinished through
        // taskFinished) are signals and the remaining 16 are slots.
        EXPECT_EQ(method.methodType(), i < 13 ? QMetaMethod::Signal : QMetaMethod::Slot) << "method " << i;
        EXPECT_EQ(method.access(), QMetaMethod::Public) << "method " << i;
    }
}

class StoreWorkerTasks : public StoreWorkerTest {};

TEST_F(StoreWorkerTasks, EveryTaskRunsOnTheWorkerThreadAndEndsOnce) {
    auto run = startWorker();
    // A direct probe: it runs wherever the slot bodies emit.
    std::mutex lock;
    std::set<QThread*> threads;
    // DirectConnection runs the lambda on whichever thread emits taskFinished, so the set records
    // the emitting thread; a queued connection to the worker would always run on the worker's
    // thread and prove nothing. The mutex is needed because the test thread reads the set later.
    QObject::connect(&run->worker(), &StoreWorker::taskFinished, &run->worker(), [&](const QString&) {
        std::lock_guard guard(lock);
        threads.insert(QThread::currentThread());
    }, Qt::DirectConnection);

    const QString config = QString::fromStdString(scratch() / "launcher-config.json");
    const QString folder = home();
    const QString missing = QString::fromStdString(scratch() / "missing");
    // These calls run back to back in one posted job on the worker's thread, so their taskFinished
    // events come out in this order. Several cannot succeed (port 1 on loopback, a missing file,
    // an empty brand folder, a negative find id), yet each must still end with its one
    // taskFinished.
    run->post([=](StoreWorker& w) {
        w.loadConfig(config);
        w.saveConfigPackPath(config, "");
        w.saveConfigLanguage(config, "de");
        w.saveConfigBool(config, "Auto_Update", false);
        w.saveConfigString(config, "pack_path", "x");
        w.fetchManifest("http://127.0.0.1:1/m.json");
        w.loadManifestFile(missing);
        w.scanBrands("");
        w.findPackRoot(-5, folder);
        w.install("merrin", false, "", folder, false);
        w.loadCatalog();
        // The trailing true makes this call finish as kind "agent-read", while the eight-argument
        // overload queued next finishes as "agent".
        w.callAgent(folder, 1, "", "", 0, false, "", 0, true);
    });
    // Lookup by string name needs Q_ARG types that match the declared signature exactly, or
    // invokeMethod finds no method. The expected kinds place this call between the two posted
    // batches.
    QMetaObject::invokeMethod(&run->worker(), "callAgent", Qt::QueuedConnection, Q_ARG(QString, folder),
                              Q_ARG(int, 10), Q_ARG(QString, "start"), Q_ARG(QString, ""), Q_ARG(qlonglong, 0),
                              Q_ARG(bool, false), Q_ARG(QString, ""), Q_ARG(int, 0));
    run->post([=](StoreWorker& w) {
        w.loadChangelog("http://127.0.0.1:1/m.json", "en", {"merrin"});
        w.loadChangelogFolder(missing, "en", {"merrin"});
    });
    // Fifteen kinds, one per call in call order: the five config calls all report "config", and
    // both changelog variants report "changelog".
    const QStringList kinds = {"config", "config", "config", "config", "config", "manifest", "manifest", "scan",
                               "find", "install", "catalog", "agent-read", "agent", "changelog", "changelog"};
    ASSERT_TRUE(run->relay().waitForTasks(kinds.size()));
    QStringList finished;
    for (const auto& event : run->relay().named("taskFinished")) finished.append(event.args[0].toString());
    EXPECT_EQ(finished, kinds);
    {
        std::lock_guard guard(lock);
        // Exactly one thread, the worker's, shows that no slot emitted taskFinished from the test
        // thread or from any other thread.
        EXPECT_EQ(threads, std::set<QThread*>{&run->thread()});
    }
    const auto agents = run->relay().named("agentFinished");
    // Both callAgent calls answer with agentFinished, and its first argument is the id passed in
    // (1, then 10).
    ASSERT_EQ(agents.size(), 2);
    // The home folder holds no tarven-agent.json: the core sends nothing.
    EXPECT_EQ(agents[0].args, (QVariantList{1, "NO_API", 0, ""}));
    EXPECT_EQ(agents[1].args, (QVariantList{10, "NO_API", 0, ""}));
    // On a mismatch the message prints every recorded signal name, so the extra or missing failure
    // can be found.
    EXPECT_EQ(run->relay().named("failed").size(), 4) << run->relay().names().join(",").toStdString();
}

TEST_F(StoreWorkerTasks, BeforeInitializeTheCoreIsNotRunning) {
    // Built directly rather than through startWorker, so no initialize is posted and the core
    // never starts.
    WorkerThread run;  // never initialised
    const QString config = QString::fromStdString(scratch() / "launcher-config.json");
    const QString folder = home();
    run.post([=](StoreWorker& w) {
        w.loadConfig(config);
        w.findPackRoot(3, folder);
        w.fetchManifest("https://127.0.0.1:1/m.json");
        w.loadChangelog("https://127.0.0.1:1/m.json", "en", {});
    });
    ASSERT_TRUE(run.relay().waitForTasks(4));
    const QList<WorkerRelay::Event> events = run.relay().events();
    // config and manifest report failed before their taskFinished. findPackRoot emits nothing but
    // taskFinished. loadChangelog puts the error into changelogReady's notes instead of sending
    // failed.
    EXPECT_EQ(run.relay().names(),
              (QStringList{"failed", "taskFinished", "taskFinished", "failed", "taskFinished", "changelogReady",
                           "taskFinished"}));
    // Indices count every recorded signal: 0 is config's failed, 3 is manifest's failed, 5 is the
    // changelogReady.
    EXPECT_EQ(events[0].args, (QVariantList{"config", "Tarven.Core is not running"}));
    EXPECT_EQ(events[3].args, (QVariantList{"manifest", "Tarven.Core is not running"}));
    EXPECT_EQ(events[5].args, (QVariantList{QVariantMap(), QStringList{"Tarven.Core is not running"}}));

    // A successful start says nothing at all.
    run.relay().clear();
    const QString folderForCache = cache();
    run.post([=](StoreWorker& w) { w.initialize(folderForCache); });
    run.post([](StoreWorker& w) { w.loadCatalog(); });
    // Only loadCatalog reports a task here. If initialize had emitted anything, it would appear
    // before catalogReady in the names.
    ASSERT_TRUE(run.relay().waitForTasks(1));
    EXPECT_EQ(run.relay().names(), (QStringList{"catalogReady", "taskFinished"}));
}

}  // namespace
}  // namespace tarven::test
