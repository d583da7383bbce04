// The worker's picture downloads against the local server: four at once in
// request order, one download per name, PNG signature and size cap, cache
// hits without a request, whatever else lies in the cache not shown, and
// cancel.
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt/album/album_site.hpp"
#include "qt/album/album_worker.hpp"
#include "album_server.hpp"
#include "album_test_support.hpp"

namespace tarven::test {
namespace {

using qt::album::AlbumSite;
using qt::album::AlbumWorker;

// Server path of a picture; putFile takes it without the leading slash.
QString picturePath(const QString& texture) {
    return QStringLiteral("/assets/img/recipes/%1.png").arg(texture);
}

// The bytes a picture answer carries, or "<not a data address>".
QByteArray shownBytes(const QString& url) {
    const QString opening = QStringLiteral("data:image/png;base64,");
    if (!url.startsWith(opening)) return "<not a data address>";
    return QByteArray::fromBase64(url.mid(opening.size()).toLatin1());
}

class AlbumPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        // Each test has its own cache folder, and the site is reached over HTTPS.
        worker = std::make_unique<AlbumWorker>(cacheFolder(), AlbumSite{QUrl(server.https(QStringLiteral("/"))), false},
                                               33554432, nullptr);
        // Without the server's certificate the HTTPS downloads would fail.
        worker->setExtraCaCertificates(server.certificate());
        // Records each answer as a text line, with the URLs of ready answers in a separate list.
        answers = std::make_unique<WorkerAnswers>(*worker);
    }
    QString cacheFolder() const { return data.filePath(QStringLiteral("album-cache")); }
    QString cachedPicture(const QString& texture) const {
        return cacheFolder() + QStringLiteral("/images/%1.png").arg(texture);
    }
    qsizetype requestsFor(const QString& texture) const {
        return server.requests().count(picturePath(texture));
    }

    AlbumServer server;
    QTemporaryDir data;
    std::unique_ptr<AlbumWorker> worker;
    std::unique_ptr<WorkerAnswers> answers;
};

TEST_F(AlbumPicturesTest, FourAtOnceAndTheFifthAfterAnyAnswer) {
    server.hold();
    const QStringList names{"oak_log", "plank", "stick", "table", "gem"};
    for (const QString& name : names) worker->requestPicture(name);
    // Four downloads open at once; the short pause then shows a fifth does not start while they
    // are held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 4; }, hangGuardMs));
    QTest::qWait(100);
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_FALSE(server.requests().contains(picturePath(QStringLiteral("gem"))));

    // Any one answer, here the third, lets the fifth start.
    server.release(picturePath(QStringLiteral("stick")));
    ASSERT_TRUE(answers->waitForLines(1));
    EXPECT_EQ(answers->lines, QStringList({"ready stick"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 5; }, hangGuardMs));
    EXPECT_EQ(server.requests().last(), picturePath(QStringLiteral("gem")));

    server.releaseAll();
    ASSERT_TRUE(answers->waitForLines(5));
    // The number of open downloads never went above four.
    EXPECT_EQ(server.openPeak(), 4);
    for (const QString& name : names) {
        EXPECT_TRUE(answers->lines.contains(QStringLiteral("ready ") + name)) << name.toStdString();
    }
    // urls lines up with lines here because every answer in this test is ready.
    const qsizetype stick = answers->lines.indexOf(u"ready stick");
    const QByteArray served = readAll(server.files() + QStringLiteral("/assets/img/recipes/stick.png"));
    EXPECT_EQ(shownBytes(answers->urls.at(stick)), served);
    EXPECT_EQ(readAll(cachedPicture(QStringLiteral("stick"))), served);
}

TEST_F(AlbumPicturesTest, OneNameAskedTwiceIsDownloadedAndAnsweredOnce) {
    worker->requestPicture(QStringLiteral("plank"));
    worker->requestPicture(QStringLiteral("plank"));
    ASSERT_TRUE(answers->waitForLines(1));
    // The pause gives a second answer time to arrive, if one were sent.
    QTest::qWait(100);
    EXPECT_EQ(answers->lines, QStringList({"ready plank"}));
    EXPECT_EQ(requestsFor(QStringLiteral("plank")), 1);
}

TEST_F(AlbumPicturesTest, InvalidNamesFailAtOnceWithoutARequest) {
    // A hyphen, an empty name, 65 characters and a dot each fail; the lines are checked without
    // waiting, so these answers arrive during the calls, in request order.
    const QStringList names{"a-b", "", QString(65, u'x'), "a.b"};
    for (const QString& name : names) worker->requestPicture(name);
    EXPECT_EQ(answers->lines, QStringList({"failed a-b", "failed ", "failed " + QString(65, u'x'), "failed a.b"}));
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AlbumPicturesTest, OnlyPngsWithinTheCapAreCached) {
    // The eight-byte PNG signature is what the worker checks a body starts with.
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // "exact" is exactly pictureCap bytes long; "over" is one byte more.
    const QByteArray exact = signature + QByteArray(AlbumWorker::pictureCap - signature.size(), 'x');
    struct Case {
        const char* texture;
        QByteArray body;  // empty: no file, so a 404
        bool ready;
    };
    const Case cases[] = {
        {"html", "<html><body>Not found</body></html>", false},
        {"short", signature.left(7), false},
        {"missing", QByteArray(), false},
        {"exact", exact, true},
        {"over", exact + 'x', false},
    };
    for (const Case& c : cases) {
        // A case with no body puts no file, so the server answers 404.
        if (!c.body.isEmpty()) server.putFile(picturePath(c.texture).mid(1), c.body);
        worker->requestPicture(c.texture);
    }
    ASSERT_TRUE(answers->waitForLines(std::size(cases)));
    for (const Case& c : cases) {
        const QString texture = QString::fromLatin1(c.texture);
        EXPECT_TRUE(answers->lines.contains(QString::fromLatin1(c.ready ? "ready " : "failed ") + texture)) << c.texture;
        EXPECT_EQ(QFileInfo::exists(cachedPicture(texture)), c.ready) << c.texture;
    }
    EXPECT_EQ(readAll(cachedPicture(QStringLiteral("exact"))), exact);
}

TEST_F(AlbumPicturesTest, OnlyStatus200Counts) {
    // The "/status/N/" site answers each file with status N and the real body, so only the status
    // decides.
    for (const int status : {200, 203, 404}) {
        QTemporaryDir cache;
        AlbumWorker other(cache.path(), AlbumSite{QUrl(server.http(QStringLiteral("/status/%1/").arg(status))), true},
                          33554432, nullptr);
        WorkerAnswers otherAnswers(other);
        other.requestPicture(QStringLiteral("gem"));  // a real PNG body in every case
        ASSERT_TRUE(otherAnswers.waitForLines(1));
        EXPECT_EQ(otherAnswers.lines.at(0), status == 200 ? u"ready gem" : u"failed gem") << status;
    }
}

TEST_F(AlbumPicturesTest, CachedPngAnswersWithoutARequest) {
    QDir().mkpath(cacheFolder() + QStringLiteral("/images"));
    const QByteArray cached = QByteArray("\x89PNG\r\n\x1a\n", 8) + "cached";
    ASSERT_TRUE(writeAll(cachedPicture(QStringLiteral("oak_log")), cached));
    worker->requestPicture(QStringLiteral("oak_log"));
    // A cached PNG is answered during the call, before any wait, and the server sees no request.
    EXPECT_EQ(answers->lines, QStringList({"ready oak_log"}));
    ASSERT_EQ(answers->urls.size(), 1);
    EXPECT_EQ(shownBytes(answers->urls.at(0)), cached);
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

// What lies in the cache in a picture's place and is not a PNG of at most
// the download cap in a regular file is never shown, and reading it never
// waits: the picture is asked of the site again (which has none of these).
TEST_F(AlbumPicturesTest, WhatElseLiesInTheCacheIsNotShownAndDoesNotHang) {
    // Cases: a file that is not a PNG, one over the cap, a symbolic link to a file outside the
    // cache, and a FIFO, which would block a plain read forever.
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    QDir().mkpath(cacheFolder() + QStringLiteral("/images"));
    const QString outside = data.filePath(QStringLiteral("elsewhere.png"));
    ASSERT_TRUE(writeAll(outside, signature + "outside"));
    ASSERT_TRUE(writeAll(cachedPicture(QStringLiteral("junk")), "not a picture"));
    ASSERT_TRUE(writeAll(cachedPicture(QStringLiteral("huge")), signature + QByteArray(AlbumWorker::pictureCap, 'x')));
    ASSERT_TRUE(QFile::link(outside, cachedPicture(QStringLiteral("linked"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(cachedPicture(QStringLiteral("fifo"))).constData(), 0600), 0);

    const QStringList names{"junk", "huge", "linked", "fifo"};
    for (const QString& name : names) worker->requestPicture(name);
    ASSERT_TRUE(answers->waitForLines(names.size()));
    for (const QString& name : names) {
        EXPECT_TRUE(answers->lines.contains(QStringLiteral("failed ") + name)) << name.toStdString();
        // Each of these leads to exactly one site request, which fails because the site has none
        // of them.
        EXPECT_EQ(requestsFor(name), 1) << name.toStdString();
    }
    EXPECT_TRUE(answers->urls.isEmpty());
    // The file behind the link is left as it was.
    EXPECT_EQ(readAll(outside), signature + "outside");
}

TEST_F(AlbumPicturesTest, CancelledDownloadsAreNeverAnsweredAndAskingAgainDownloadsAgain) {
    server.hold();
    worker->requestPicture(QStringLiteral("oak_log"));
    worker->requestPicture(QStringLiteral("plank"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 2; }, hangGuardMs));
    worker->cancel();
    server.releaseAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 0; }, hangGuardMs));
    QTest::qWait(100);
    // Cancel gives one "cancelled 0" line, and the released downloads give no answers.
    EXPECT_EQ(answers->lines, QStringList({"cancelled 0"}));

    worker->requestPicture(QStringLiteral("oak_log"));
    ASSERT_TRUE(answers->waitForLines(2));
    EXPECT_EQ(answers->lines.last(), u"ready oak_log");
    // After a cancel, asking for the same name downloads it again, so the server sees it twice.
    EXPECT_EQ(requestsFor(QStringLiteral("oak_log")), 2);
}

TEST_F(AlbumPicturesTest, DestroyingTheWorkerAnswersNothingAndStartsNoDownload) {
    server.hold();
    for (const char* name : {"oak_log", "plank", "stick", "table", "gem"}) worker->requestPicture(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 4; }, hangGuardMs));
    worker.reset();  // aborts the four; the fifth must not start in their place
    server.releaseAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 0; }, hangGuardMs));
    QTest::qWait(50);
    EXPECT_TRUE(answers->lines.isEmpty());
    // Only the first four requests ever reached the server.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(AlbumPicturesTest, FixtureSiteAnswersWithTheCacheNotTheFixture) {
    QTemporaryDir site;
    ASSERT_TRUE(makeSiteFiles(site.path()));
    // A fixture site reads pictures from a local folder; the answer carries the fixture's bytes,
    // and a copy is written to the cache.
    AlbumWorker local(cacheFolder(), qt::album::fixtureAlbumSite(site.path()), 33554432, nullptr);
    WorkerAnswers localAnswers(local);
    local.requestPicture(QStringLiteral("gem"));
    ASSERT_TRUE(localAnswers.waitForLines(1));
    EXPECT_EQ(localAnswers.lines, QStringList({"ready gem"}));
    const QByteArray fixture = readAll(site.filePath(QStringLiteral("assets/img/recipes/gem.png")));
    EXPECT_EQ(shownBytes(localAnswers.urls.at(0)), fixture);
    EXPECT_EQ(readAll(cachedPicture(QStringLiteral("gem"))), fixture);
}

}  // namespace
}  // namespace tarven::test
