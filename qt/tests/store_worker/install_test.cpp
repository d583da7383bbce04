// Brand installs through the worker into a real Minecraft folder below a
// temporary HOME, from the local HTTPS server.
#include <filesystem>

#include <QtTest/QTest>

#include "store_fixture.hpp"
#include "core/tests/support/folder_snapshot.hpp"

namespace tarven::test {
namespace {

using qt::StoreWorker;

// Installs brands through the store worker into a Minecraft folder below a temporary HOME, with
// jars and product lists served by the local HTTPS server. workerWithList loads a product list and
// scans the folder, then clears the relay so each test sees only the events of its own install.
// The tests check the order of progress, commit and finish signals, the outcome word (DONE,
// REFUSED or CANCELLED), and, through folder snapshots and hashes, what reached the mods folder.
// Cancels are set through the worker's atomic cancelFlag, either at the commit notice or during a
// slowed download.
class BrandInstall : public StoreWorkerTest {
protected:
    // A worker that holds the product list `name` and knows the Minecraft
    // folder.
    std::unique_ptr<WorkerThread> workerWithList(const std::string& name) {
        auto run = startWorker();
        const QString url = https("/files/" + name);
        const QString root = minecraft();
        // Loading the list and scanning the folder run as two tasks in one post, which is why two
        // task ends are awaited.
        run->post([=](StoreWorker& w) {
            w.fetchManifest(url);
            w.scanBrands(root);
        });
        EXPECT_TRUE(run->relay().waitForTasks(2));
        EXPECT_TRUE(run->relay().named("failed").isEmpty());
        run->relay().clear();
        return run;
    }
};

TEST_F(BrandInstall, InstallsTheBrandWithOneCommitNotice) {
    auto run = workerWithList("good.json");
    const QString root = minecraft();
    run->post([=](StoreWorker& w) { w.install("merrin", false, "", root, false); });
    ASSERT_TRUE(run->relay().waitForTasks(1));

    const auto events = run->relay().events();
    const QStringList names = run->relay().names();
    // At least two progress reports, the commit notice and the three closing events are expected.
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(names.size() - 3), (QStringList{"operationFinished", "brandsReady", "taskFinished"}));
    EXPECT_EQ(names.count("commitReached"), 1);
    int lastStage = 0;
    // Everything before the three closing events must be progress reports or the single commit
    // notice.
    for (int i = 0; i < names.size() - 3; ++i) {
        if (names[i] == "commitReached") {
            ASSERT_GT(i, 0);
            EXPECT_EQ(events[i - 1].name, "operationProgress");
            EXPECT_EQ(events[i - 1].args[1], QVariant(5)) << "right after the first report of the commit";
            continue;
        }
        ASSERT_EQ(names[i], "operationProgress");
        EXPECT_EQ(events[i].args[0], QVariant("merrin"));
        EXPECT_GE(events[i].args[1].toInt(), lastStage) << "stages never go back";
        lastStage = events[i].args[1].toInt();
    }
    const auto finished = run->relay().named("operationFinished")[0].args;
    EXPECT_EQ(finished[0], QVariant("merrin"));
    EXPECT_EQ(finished[1], QVariant(true)) << finished[2].toString().toStdString();
    // The finish arguments are the brand, a success flag, a message and an outcome word.
    EXPECT_EQ(finished[3], QVariant("DONE"));
    const QVariantMap row = rowOf(run->relay().named("brandsReady")[0].args[0].toList(), "merrin");
    EXPECT_EQ(row.value("state"), QVariant("UP_TO_DATE"));
    EXPECT_FALSE(row.value("installedJar").toString().isEmpty());
    EXPECT_EQ(sha256Of(mods() + "/merrin-1.3.jar"), sha256Of(served("merrin-1.3.jar")));
    // The install leaves a per-brand work folder under the cache.
    EXPECT_TRUE(std::filesystem::is_directory(cache().toStdString() + "/work/merrin"));

    // An update of the installed jar, with a cancel stored once the commit
    // began (from the worker's own thread, at the notice): it completes.
    const QString installedJar = row.value("installedJar").toString();
    StoreWorker* worker = &run->worker();
    // A direct connection runs the lambda on the worker's thread as the signal is emitted, so the
    // cancel is stored only after the commit has begun.
    QObject::connect(worker, &StoreWorker::commitReached, worker, [worker] { worker->cancelFlag.store(true); },
                     Qt::DirectConnection);
    run->relay().clear();
    // This second install passes the update flag and the installed jar's path.
    run->post([=](StoreWorker& w) { w.install("merrin", true, installedJar, root, false); });
    ASSERT_TRUE(run->relay().waitForTasks(1));
    EXPECT_EQ(run->relay().named("commitReached").size(), 1);
    const auto updated = run->relay().named("operationFinished")[0].args;
    // DONE here shows that a cancel stored after the commit notice does not stop the install.
    EXPECT_EQ(updated[3], QVariant("DONE")) << updated[2].toString().toStdString();
    EXPECT_EQ(sha256Of(mods() + "/merrin-1.3.jar"), sha256Of(served("merrin-1.3.jar")));
}

TEST_F(BrandInstall, AThirdPartyBrandWithoutItsNoticeIsRefusedByTheCore) {
    auto run = workerWithList("good.json");
    std::filesystem::copy_file(served("merrin-1.3.jar"), mods() + "/other.jar");
    // The snapshot is taken after other.jar is added, so comparing it shows that the refusal wrote
    // and removed nothing.
    const FolderSnapshot before = snapshot_of(mods());
    const QString root = minecraft();
    run->post([=](StoreWorker& w) { w.install("vobble", false, "", root, false); });
    ASSERT_TRUE(run->relay().waitForTasks(1));
    EXPECT_EQ(run->relay().names(), (QStringList{"operationFinished", "brandsReady", "taskFinished"}));
    const auto finished = run->relay().named("operationFinished")[0].args;
    EXPECT_EQ(finished[1], QVariant(false));
    EXPECT_EQ(finished[3], QVariant("REFUSED")) << finished[2].toString().toStdString();
    EXPECT_EQ(snapshot_of(mods()), before);
}

TEST_F(BrandInstall, ACancelDuringTheDownloadLeavesTheModsFolderAlone) {
    auto run = workerWithList("slow.json");
    const FolderSnapshot before = snapshot_of(mods());
    const QString root = minecraft();
    run->post([=](StoreWorker& w) { w.install("merrin", false, "", root, false); });
    // The wait lasts until the first progress report, up to 120 seconds, so the cancel lands
    // during the slowed download.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run->relay().named("operationProgress").isEmpty(); }, 120000));
    run->worker().cancelFlag.store(true);
    ASSERT_TRUE(run->relay().waitForTasks(1, 10000));
    // No commit notice shows that the cancel took effect before the commit.
    EXPECT_EQ(run->relay().named("commitReached").size(), 0);
    const auto finished = run->relay().named("operationFinished")[0].args;
    EXPECT_EQ(finished[1], QVariant(false));
    EXPECT_EQ(finished[3], QVariant("CANCELLED")) << finished[2].toString().toStdString();
    const QStringList names = run->relay().names();
    // A brand scan is still reported after a cancel.
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"brandsReady", "taskFinished"}));
    EXPECT_EQ(snapshot_of(mods()), before);
}

TEST_F(BrandInstall, RefusalsComeBeforeTheDiskIsTouched) {
    const QString root = minecraft();
    const QString nowhere = QString::fromStdString(scratch() / "nowhere");
    const QString chooseFolder = "Choose a Minecraft folder first.";
    {
        // A worker with no product list refuses first, with its own message, before checking the
        // folder.
        auto run = startWorker();
        run->post([=](StoreWorker& w) { w.install("merrin", false, "", root, false); });
        ASSERT_TRUE(run->relay().waitForTasks(1));
        EXPECT_EQ(run->relay().names(), (QStringList{"operationFinished", "taskFinished"}));
        EXPECT_EQ(run->relay().events()[0].args,
                  (QVariantList{"merrin", false, "Load the product list before installing.", "REFUSED"}));
    }
    auto run = workerWithList("good.json");
    const struct {
        QString block;
        QString root;
        QString message;
    } cases[] = {
        {"merrin", "", chooseFolder},
        {"merrin", nowhere, chooseFolder},
        {"../x", root, "This product name from the product list cannot be used: ../x"},
        {"..", root, "This product name from the product list cannot be used: .."},
        {"a/b", root, "This product name from the product list cannot be used: a/b"},
        {"", root, "This product name from the product list cannot be used: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block.toStdString() + " in " + c.root.toStdString());
        run->relay().clear();
        run->post([c](StoreWorker& w) { w.install(c.block, false, "", c.root, false); });
        ASSERT_TRUE(run->relay().waitForTasks(1));
        EXPECT_EQ(run->relay().names(), (QStringList{"operationFinished", "taskFinished"}));
        EXPECT_EQ(run->relay().events()[0].args, (QVariantList{c.block, false, c.message, "REFUSED"}));
    }
    // None of the refusals created a work folder, a path outside the cache, or the missing folder.
    EXPECT_FALSE(std::filesystem::exists(cache().toStdString() + "/work")) << "no work folder was made";
    EXPECT_FALSE(std::filesystem::exists(cache().toStdString() + "/x"));
    EXPECT_FALSE(std::filesystem::exists(nowhere.toStdString()));
}

}  // namespace
}  // namespace tarven::test
