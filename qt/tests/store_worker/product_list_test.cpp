// The product list fetched from the local HTTPS server or read from a file,
// and what follows it: the catalogue, the brand rows, the Minecraft folder.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <QJsonArray>
#include <QJsonDocument>

#include "qt/core_host/core_results.hpp"
#include "store_fixture.hpp"

namespace tarven::test {
namespace {

using qt::StoreWorker;

class ProductList : public StoreWorkerTest {};

// scanBrands runs before any list is loaded, then fetchManifest loads one over HTTPS on the same
// worker.
TEST_F(ProductList, FetchedOverHttpsGivesTheCatalogueAndBrandRows) {
    auto run = startWorker();
    const QString root = minecraft();
    const QString url = https("/files/good.json");
    run->post([=](StoreWorker& w) {
        w.scanBrands(root);
        w.fetchManifest(url);
    });
    ASSERT_TRUE(run->relay().waitForTasks(2));
    // A successful fetch emits catalogReady and a fresh brandsReady before its own taskFinished,
    // so one list refreshes both the catalogue and the brand rows.
    EXPECT_EQ(run->relay().names(),
              (QStringList{"brandsReady", "taskFinished", "catalogReady", "brandsReady", "taskFinished"}));
    const auto brands = run->relay().named("brandsReady");
    // With no list yet, the rows and the second argument are empty and only the scanned root comes
    // back.
    EXPECT_EQ(brands[0].args, (QVariantList{QVariantList(), QString(), root})) << "no list yet";
    const QVariantList rows = brands[1].args[0].toList();
    // The second argument is taken from the served list, the third echoes the scanned folder.
    EXPECT_EQ(brands[1].args[1], QVariant("6.2.0"));
    EXPECT_EQ(brands[1].args[2], QVariant(root));
    const QVariantMap merrin = rowOf(rows, "merrin");
    EXPECT_EQ(merrin.value("state"), QVariant("NOT_INSTALLED"));
    EXPECT_EQ(merrin.value("latest"), QVariant("1.3"));
    // The row's fileSize must equal the on-disk size of the jar the test server serves.
    EXPECT_EQ(merrin.value("fileSize").toLongLong(),
              static_cast<qint64>(std::filesystem::file_size(served("merrin-1.3.jar"))));
    EXPECT_EQ(rowOf(rows, "vobble").value("thirdParty"), QVariant(true));
    const QVariantList apps = run->relay().named("catalogReady")[0].args[0].toList();
    EXPECT_FALSE(apps.isEmpty());
}

TEST_F(ProductList, RefusedOrUnreachableAddressesSendNoRowsAndNoRequest) {
    const QString plain = QString::fromStdString(server().http("/files/good.json"));
    {
        auto run = startWorker();
        // The request count is taken first so the refusal can be shown to happen before any
        // network use.
        const std::size_t before = server().requests().size();
        run->post([=](StoreWorker& w) { w.fetchManifest(plain); });
        ASSERT_TRUE(run->relay().waitForTasks(1));
        EXPECT_EQ(run->relay().names(), (QStringList{"failed", "taskFinished"}));
        EXPECT_EQ(run->relay().events()[0].args,
                  (QVariantList{"manifest", "Refusing to fetch manifest over non-HTTPS URL: " + plain +
                                                " (only https:// is allowed)"}));
        EXPECT_EQ(server().requests().size(), before) << "nothing reached the server";
    }
    {
        // An empty certificate is passed, so the TLS handshake with the test server fails. The
        // failure text must name the URL and mention the certificate.
        auto run = startWorker(false);  // the test CA is not trusted
        const QString url = https("/files/good.json");
        run->post([=](StoreWorker& w) { w.fetchManifest(url); });
        ASSERT_TRUE(run->relay().waitForTasks(1));
        EXPECT_EQ(run->relay().names(), (QStringList{"failed", "taskFinished"}));
        const QString message = run->relay().events()[0].args[1].toString();
        EXPECT_TRUE(message.contains(url)) << message.toStdString();
        EXPECT_TRUE(message.contains("certificate", Qt::CaseInsensitive)) << message.toStdString();
    }
}

TEST_F(ProductList, AFileThatIsRefusedKeepsTheEarlierList) {
    auto run = startWorker();
    const QString good = QString::fromStdString(served("good.json"));
    // A zero-byte file, which the core rejects as empty JSON.
    const QString empty = QString::fromStdString(scratch().write("empty.json", ""));
    run->post([=](StoreWorker& w) {
        w.loadManifestFile(good);
        w.loadManifestFile(empty);
    });
    ASSERT_TRUE(run->relay().waitForTasks(2));
    // Even the refused file is followed by catalogReady and brandsReady, which carry the list
    // loaded before it.
    EXPECT_EQ(run->relay().names(), (QStringList{"catalogReady", "brandsReady", "taskFinished", "failed",
                                                 "catalogReady", "brandsReady", "taskFinished"}));
    EXPECT_EQ(run->relay().named("failed")[0].args, (QVariantList{"manifest", "Manifest JSON is empty"}));
    const auto brands = run->relay().named("brandsReady");
    // The brand rows sent after the refusal are identical to those of the good file.
    EXPECT_EQ(brands[1].args, brands[0].args) << "the earlier brands stay";
    EXPECT_FALSE(rowOf(brands[1].args[0].toList(), "merrin").isEmpty());
}

TEST_F(ProductList, FilesThatAreNoPlainListAreRefusedAtOnce) {
    auto run = startWorker();
    const std::string fifo = scratch() / "fifo.json";
    // A named pipe is not a regular file. Opening one for reading would block until a writer
    // appears, so it has to be refused without being read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = scratch() / "large.json";
    // The file holds "{" and is then extended to 8,388,609 bytes, which is 8 × 1,048,576 plus one.
    // The worker reports it as too large.
    ASSERT_EQ(::truncate(scratch().write("large.json", "{").c_str(), 8388609), 0);
    const QString missing = QString::fromStdString(scratch() / "missing.json");
    const QString fifoPath = QString::fromStdString(fifo);
    const QString largePath = QString::fromStdString(large);
    run->post([=](StoreWorker& w) {
        w.loadManifestFile(fifoPath);
        w.loadManifestFile(largePath);
        w.loadManifestFile(missing);
    });
    ASSERT_TRUE(run->relay().waitForTasks(3));
    EXPECT_EQ(run->relay().names(),
              (QStringList{"failed", "taskFinished", "failed", "taskFinished", "failed", "taskFinished"}));
    const auto failures = run->relay().named("failed");
    // A FIFO and a missing path give the same "cannot be opened" text; only the size check has its
    // own message.
    EXPECT_EQ(failures[0].args[1], QVariant("The product list file cannot be opened: " + fifoPath));
    EXPECT_EQ(failures[1].args[1], QVariant("The product list file is too large: " + largePath));
    EXPECT_EQ(failures[2].args[1], QVariant("The product list file cannot be opened: " + missing));
}

TEST_F(ProductList, CatalogueBeforeAnyListIsTheBuiltInTable) {
    auto run = startWorker();
    run->post([](StoreWorker& w) { w.loadCatalog(); });
    ASSERT_TRUE(run->relay().waitForTasks(1));
    // The buffer is zeroed for the core to fill, then turned into bytes by takeCoreBuffer.
    tarven_buffer buffer{};
    // The core is asked directly, with a null first argument, for the table the worker should send
    // when no list is loaded.
    ASSERT_EQ(tarven_catalog_json(nullptr, &buffer, nullptr), TARVEN_OK);
    const QJsonObject table = QJsonDocument::fromJson(qt::takeCoreBuffer(buffer)).object();
    const auto events = run->relay().events();
    ASSERT_EQ(run->relay().names(), (QStringList{"catalogReady", "taskFinished"}));
    // The worker's two catalogReady arguments must match the table's "apps" array and "agent"
    // object.
    EXPECT_EQ(events[0].args[0].toList(), table.value("apps").toArray().toVariantList());
    EXPECT_EQ(events[0].args[1].toMap(), table.value("agent").toObject().toVariantMap());
    EXPECT_FALSE(events[0].args[0].toList().isEmpty());
}

TEST_F(ProductList, FindsTheMinecraftFolderOfTheHome) {
    auto run = startWorker();
    const QString withFolder = home();
    // The scratch folder has no .minecraft, so the found path comes back empty.
    const QString withoutFolder = QString::fromStdString(scratch().path());
    run->post([=](StoreWorker& w) {
        w.findPackRoot(-5, withFolder);
        w.findPackRoot(3, withoutFolder);
        w.findPackRoot(9, withFolder);  // refused by the core: nothing found, nothing said
    });
    ASSERT_TRUE(run->relay().waitForTasks(3));
    // Id 9 produces only a taskFinished, with no packRootFound.
    EXPECT_EQ(run->relay().names(),
              (QStringList{"packRootFound", "taskFinished", "packRootFound", "taskFinished", "taskFinished"}));
    const auto found = run->relay().named("packRootFound");
    EXPECT_EQ(found[0].args[0], QVariant(minecraft()));
    EXPECT_EQ(found[1].args[0], QVariant(QString()));
}

}  // namespace
}  // namespace tarven::test
