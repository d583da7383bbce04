// The album worker's loads against a real local HTTPS server: cache first,
// site second, published only on change; cached files that are no regular
// files or too large passed over; the fetch rule's caps, time limits,
// schemes, redirects and site folder; generations and cancel.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include "qt/album/album_site.hpp"
#include "qt/album/album_worker.hpp"
#include "album_server.hpp"
#include "album_test_support.hpp"

namespace tarven::test {
namespace {

using qt::album::AlbumSite;
using qt::album::AlbumWorker;

// The cache size handed to every worker: 33554432 bytes is 32 × 1024 × 1024, 32 MiB.
constexpr qint64 cacheCap = 33554432;

class AlbumWorkerTest : public ::testing::Test {
protected:
    // A server that never printed its ports stops the test here instead of failing later on port
    // 0.
    void SetUp() override { ASSERT_TRUE(server.started()); }

    std::unique_ptr<AlbumWorker> makeWorker(const QString& url, bool allowInsecure = false) {
        auto worker = std::make_unique<AlbumWorker>(cacheFolder(), AlbumSite{QUrl(url), allowInsecure},
                                                    cacheCap, nullptr);
        worker->setExtraCaCertificates(server.certificate());
        return worker;
    }
    // The cache sits inside the fixture's own temporary folder, so each test starts with no cached
    // files.
    QString cacheFolder() const { return data.filePath(QStringLiteral("album-cache")); }
    QString cached(const QString& key) const { return cacheFolder() + u'/' + key; }
    QString served(const QString& path) const { return server.files() + u'/' + path; }
    // Keys may contain folders, so the parent is made first; the ASSERT ends only this helper, not
    // the test.
    void seedCache(const QString& key, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(cached(key)).absolutePath());
        ASSERT_TRUE(writeAll(cached(key), bytes));
    }
    // A master the site does not serve: the same file with one more space.
    QByteArray otherMaster() const { return readAll(served(QStringLiteral("data/recipes.json"))) + ' '; }

    AlbumServer server;
    QTemporaryDir data;
};

// The first worker fills the empty cache from the site; the second, over the same cache, must
// answer from it, still check the site, and leave both files unwritten because the site's copies
// match.
TEST_F(AlbumWorkerTest, FirstRunFromTheSiteThenSecondFromTheCacheWithoutWriting) {
    const QString master = QStringLiteral("data/recipes.json");
    const QString overlay = QStringLiteral("data/recipes.en.json");
    {
        auto worker = makeWorker(server.https(QStringLiteral("/")));
        WorkerAnswers answers(*worker);
        worker->load(1, QStringLiteral("en"));
        ASSERT_TRUE(answers.waitForLines(2));
        EXPECT_EQ(answers.lines, QStringList({"snapshot 1", "finished 1 true"}));
        ASSERT_TRUE(answers.snapshots.at(0));
        EXPECT_EQ(answers.snapshots.at(0)->language, u"en");
        EXPECT_EQ(answers.snapshots.at(0)->rows.size(), 5);
    }
    // Two requests for the first run, master first and then the English overlay, and both land in
    // the cache byte for byte.
    EXPECT_EQ(server.requests(), QStringList({"/data/recipes.json", "/data/recipes.en.json"}));
    EXPECT_EQ(readAll(cached(master)), readAll(served(master)));
    EXPECT_EQ(readAll(cached(overlay)), readAll(served(overlay)));

    // An old time that any rewrite would replace.
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    for (const QString& key : {master, overlay}) {
        QFile file(cached(key));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(7, QStringLiteral("en"));
    ASSERT_TRUE(answers.waitForLines(2));
    // Extra answers arriving late would lengthen the list; the short pause gives them their chance
    // before the exact comparison.
    QTest::qWait(50);
    EXPECT_EQ(answers.lines, QStringList({"snapshot 7", "finished 7 true"}));
    // Two more requests show the second run still asked the site for both files, yet it published
    // one snapshot only.
    EXPECT_EQ(server.requests().size(), 4);
    for (const QString& key : {master, overlay}) {
        EXPECT_EQ(QFileInfo(cached(key)).lastModified(), old) << key.toStdString();
    }
}

TEST_F(AlbumWorkerTest, JapaneseAsksForNoOverlay) {
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("ja"));
    ASSERT_TRUE(answers.waitForLines(2));
    EXPECT_EQ(answers.lines, QStringList({"snapshot 1", "finished 1 true"}));
    // Japanese reads the master alone: one request, and no ja overlay appears in the cache.
    EXPECT_EQ(server.requests(), QStringList({"/data/recipes.json"}));
    EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("data/recipes.ja.json"))));
}

TEST_F(AlbumWorkerTest, UnparsableSiteMasterLeavesTheCachedOneOnShowAndUntouched) {
    const QString master = QStringLiteral("data/recipes.json");
    const QByteArray cachedMaster = otherMaster();
    seedCache(master, cachedMaster);
    // The cached master differs from the site's and the site's is cut off mid-JSON, so the one
    // snapshot must come from the cache and the cached file must keep its bytes.
    server.putFile(master, "{\"cats\": [");
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(3, QStringLiteral("en"));
    ASSERT_TRUE(answers.waitForLines(2));
    EXPECT_EQ(answers.lines, QStringList({"snapshot 3", "finished 3 true"}));
    EXPECT_EQ(readAll(cached(master)), cachedMaster);
}

TEST_F(AlbumWorkerTest, FailedOverlayFallsBackToTheCachedOne) {
    seedCache(QStringLiteral("data/recipes.json"), otherMaster());
    seedCache(QStringLiteral("data/recipes.de.json"), R"({"items": {"oak": "Eiche aus dem Cache"}})");
    server.removeFile(QStringLiteral("data/recipes.de.json"));
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("de"));
    // Three answers: a snapshot from the cache, a second once the site's different master arrives,
    // then finished; the overlay, deleted on the server, still comes from the cache in the second
    // snapshot.
    ASSERT_TRUE(answers.waitForLines(3));
    EXPECT_EQ(answers.lines, QStringList({"snapshot 1", "snapshot 1", "finished 1 true"}));
    const auto& site = *answers.snapshots.at(1);
    QStringList names;
    for (const auto& row : site.rows) names << row.name;
    EXPECT_TRUE(names.contains(u"Eiche aus dem Cache")) << names.join(u',').toStdString();
}

TEST_F(AlbumWorkerTest, MasterCapIsExactAndAnOversizedTransferIsCutEarly) {
    QByteArray master = readAll(served(QStringLiteral("data/recipes.json")));
    // Pads the master with spaces to exactly dataCap bytes, which still parses as JSON; the over
    // copy is one byte larger.
    master.append(QByteArray(AlbumWorker::dataCap - master.size(), ' '));
    server.putFile(QStringLiteral("exact/data/recipes.json"), master);
    server.putFile(QStringLiteral("over/data/recipes.json"), master + ' ');
    for (const char* folder : {"exact", "over"}) {
        QTemporaryDir fresh;
        // A fresh cache per folder, so nothing from an earlier round is read back, and plain HTTP
        // allowed through the second AlbumSite field.
        AlbumWorker worker(fresh.path(),
                           AlbumSite{QUrl(server.http(QStringLiteral("/%1/").arg(folder))), true},
                           cacheCap, nullptr);
        WorkerAnswers answers(worker);
        worker.load(1, QStringLiteral("ja"));
        ASSERT_TRUE(answers.waitForLines(1));
        const bool exact = QByteArray(folder) == "exact";
        EXPECT_EQ(answers.lines.last(), exact ? "finished 1 true" : "finished 1 false") << folder;
    }

    // 64 MiB on offer: the worker must hang up long before the end.
    auto worker = makeWorker(server.https(QStringLiteral("/huge/")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("ja"));
    ASSERT_TRUE(answers.waitForLines(1));
    EXPECT_EQ(answers.lines, QStringList({"finished 1 false"}));
    // The server writes its cut line when the worker hangs up, which may come after the answer, so
    // the log is polled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.events().filter(u"cut\t").isEmpty(); }, hangGuardMs))
        << server.events().join(u' ').toStdString();
    // A cut line holds the tag, the path and the bytes sent, separated by tabs.
    const QStringList cut = server.events().filter(u"cut\t").first().split(u'\t');
    EXPECT_EQ(cut.at(1), u"/huge/data/recipes.json");
    EXPECT_LT(cut.at(2).toLongLong(), 32LL * 1024 * 1024);  // the cap plus buffers, not 64 MiB
    // No sent line means the server never reached the end of the file.
    EXPECT_TRUE(server.events().filter(u"sent\t/huge/").isEmpty());
}

TEST_F(AlbumWorkerTest, RedirectFromHttpsToHttpIsRefused) {
    auto worker = makeWorker(server.https(QStringLiteral("/to-http/")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("ja"));
    ASSERT_TRUE(answers.waitForLines(1));
    EXPECT_EQ(answers.lines, QStringList({"finished 1 false"}));
    // Only the first request reaches the server: the redirect is not followed to plain HTTP, and
    // nothing is cached.
    EXPECT_EQ(server.requests(), QStringList({"/to-http/data/recipes.json"}));
    EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("data/recipes.json"))));
}

TEST_F(AlbumWorkerTest, InsecureSiteWithoutPermissionRequestsNothingAndAnswersLater) {
    // Both a plain HTTP address and a file URL of the served folder count as insecure, with
    // permission withheld.
    for (const QString& url : {server.http(QStringLiteral("/")), QUrl::fromLocalFile(server.files()).toString()}) {
        auto worker = makeWorker(url, false);
        WorkerAnswers answers(*worker);
        worker->load(1, QStringLiteral("en"));
        // The failure must come through the event loop after load() returns, never during the
        // call.
        EXPECT_TRUE(answers.lines.isEmpty()) << "answered inside the call";
        ASSERT_TRUE(answers.waitForLines(1));
        EXPECT_EQ(answers.lines, QStringList({"finished 1 false"}));
    }
    // The server logged no request, so the HTTP address was refused before anything was sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AlbumWorkerTest, SitePathWithoutSlashResolvesInsideIt) {
    for (const char* file : {"data/recipes.json", "data/recipes.en.json"})
        server.putFile(QStringLiteral("site/") + file, readAll(served(file)));
    // A site URL ending in site rather than site/ would lose that segment under plain URL
    // resolution; the requests show the files are looked up inside /site/.
    auto worker = makeWorker(server.https(QStringLiteral("/site")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("en"));
    ASSERT_TRUE(answers.waitForLines(2));
    EXPECT_EQ(answers.lines, QStringList({"snapshot 1", "finished 1 true"}));
    EXPECT_EQ(server.requests(), QStringList({"/site/data/recipes.json", "/site/data/recipes.en.json"}));
}

TEST_F(AlbumWorkerTest, FixtureFolderIsReadWholeAndAMissingFileIsEmpty) {
    QTemporaryDir site;
    ASSERT_TRUE(makeSiteFiles(site.path()));
    {
        // fixtureAlbumSite turns the folder into a file URL with insecure access allowed, and the
        // overlay is copied into the cache unchanged.
        AlbumWorker worker(cacheFolder(), qt::album::fixtureAlbumSite(site.path()), cacheCap, nullptr);
        WorkerAnswers answers(worker);
        worker.load(1, QStringLiteral("en"));
        ASSERT_TRUE(answers.waitForLines(2));
        EXPECT_EQ(answers.lines, QStringList({"snapshot 1", "finished 1 true"}));
        EXPECT_EQ(readAll(cached(QStringLiteral("data/recipes.en.json"))),
                  readAll(site.filePath(QStringLiteral("data/recipes.en.json"))));
    }
    // With the master gone and a cache that holds nothing, the load has no master at all and
    // finishes unusable, with no snapshot.
    ASSERT_TRUE(QFile::remove(site.filePath(QStringLiteral("data/recipes.json"))));
    QTemporaryDir emptyCache;
    AlbumWorker worker(emptyCache.path(), qt::album::fixtureAlbumSite(site.path()), cacheCap, nullptr);
    WorkerAnswers answers(worker);
    worker.load(2, QStringLiteral("en"));
    ASSERT_TRUE(answers.waitForLines(1));
    EXPECT_EQ(answers.lines, QStringList({"finished 2 false"}));
}

TEST_F(AlbumWorkerTest, ANewerLoadSilencesTheOlderOne) {
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("en"));
    // The second load follows at once, so generation 1 must give no answer of any kind, even after
    // the pause below.
    worker->load(2, QStringLiteral("en"));
    ASSERT_TRUE(answers.waitForLines(2));
    QTest::qWait(50);
    EXPECT_EQ(answers.lines, QStringList({"snapshot 2", "finished 2 true"}));
}

TEST_F(AlbumWorkerTest, CancelSilencesTheLoadEvenWhenTheServerAnswersLater) {
    // Closing the gate first keeps the request open on the server, so cancel() runs while a
    // transfer is really in flight.
    server.hold();
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(4, QStringLiteral("en"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, hangGuardMs));
    worker->cancel();
    // Checked right after the call: cancel() answers at once, without waiting for the server.
    EXPECT_EQ(answers.lines, QStringList({"cancelled 4"}));
    server.releaseAll();
    // Once the server counts no open request the held one has ended, so any late answer has had
    // its chance to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 0; }, hangGuardMs));
    QTest::qWait(50);
    EXPECT_EQ(answers.lines, QStringList({"cancelled 4"}));
    EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("data/recipes.json"))));
}

TEST_F(AlbumWorkerTest, ADrippingSiteIsCutOffByTheOverallLimit) {
    // Bytes keep moving, so the transfer time-out never fires; the whole of
    // each file would take a minute and then be answered as a success, so
    // the answers themselves tell whether the limit cut the transfers.
    auto worker = makeWorker(server.https(QStringLiteral("/drip/60000/")));
    // A 500 ms download limit against files that would drip for a minute.
    worker->setDownloadTimeLimit(500);
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("ja"));
    // The picture goes through the same dripping site and the same limit, so it must fail too.
    worker->requestPicture(QStringLiteral("oak_log"));
    ASSERT_TRUE(answers.waitForLines(2)) << answers.lines.join(u'|').toStdString();
    QStringList lines = answers.lines;
    // The load and the picture answer independently, so their order is not fixed; sorting compares
    // them as a set.
    lines.sort();
    EXPECT_EQ(lines, QStringList({"failed oak_log", "finished 1 false"}));
    EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("data/recipes.json"))));
    EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("images/oak_log.png"))));
}

TEST_F(AlbumWorkerTest, AFifoOrAHugeFileInTheCacheIsPassedOver) {
    // A FIFO that nobody writes would block the open; a sparse file of 6 GiB
    // would be read whole into memory.
    const QString master = cached(QStringLiteral("data/recipes.json"));
    const QString overlay = cached(QStringLiteral("data/recipes.en.json"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(master).absolutePath()));
    // The FIFO takes the master's cache path; 0600 gives read and write to the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(master).constData(), 0600), 0);
    {
        QFile huge(overlay);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // qint64{6} << 30 is 6442450944 bytes, set by resize without writing any data.
        ASSERT_TRUE(huge.resize(qint64{6} << 30));
    }
    auto worker = makeWorker(server.https(QStringLiteral("/")));
    WorkerAnswers answers(*worker);
    worker->load(1, QStringLiteral("en"));
    ASSERT_TRUE(answers.waitForLines(2));
    // Both bad cache entries are ignored as if absent, so the snapshot comes from the site alone.
    EXPECT_EQ(answers.lines, QStringList({"snapshot 1", "finished 1 true"}));
    // Both are replaced by the site's files.
    EXPECT_EQ(readAll(master), readAll(served(QStringLiteral("data/recipes.json"))));
    EXPECT_EQ(readAll(overlay), readAll(served(QStringLiteral("data/recipes.en.json"))));
}

TEST(AlbumSiteTest, BuiltInAndFixtureSites) {
    const AlbumSite builtIn = qt::album::builtInAlbumSite();
    // The built-in site is a fixed HTTPS address without insecure access, and an empty fixture
    // folder falls back to it.
    EXPECT_EQ(builtIn.url.toString(), u"https://www.tarven.example/");
    EXPECT_FALSE(builtIn.allowInsecure);
    EXPECT_EQ(qt::album::fixtureAlbumSite(QString()).url, builtIn.url);

    const AlbumSite fixture = qt::album::fixtureAlbumSite(QStringLiteral("some/folder"));
    // A relative folder is made absolute against the working directory and given a trailing slash,
    // so its files resolve inside it.
    EXPECT_EQ(fixture.url, QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/some/folder/")));
    EXPECT_TRUE(fixture.url.path().endsWith(u"/some/folder/"));
    EXPECT_TRUE(fixture.allowInsecure);
}

}  // namespace
}  // namespace tarven::test
