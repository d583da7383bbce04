// Release notes through the worker: online from the local HTTPS server (the
// brand list, then one feed per brand in the chosen language) and from a
// fixture folder.
#include <QtTest/QTest>

#include "store_fixture.hpp"

namespace tarven::test {
namespace {

using qt::StoreWorker;

class ReleaseNotes : public StoreWorkerTest {
protected:
    // The paths requested since `from`.
    static QStringList pathsSince(std::size_t from) {
        // The server is shared by the whole suite and its requests() keeps growing. Each test
        // records the size first and reads only the later entries.
        QStringList paths;
        const auto requests = server().requests();
        for (std::size_t i = from; i < requests.size(); ++i) paths.append(QString::fromStdString(requests[i].path));
        return paths;
    }
};

TEST_F(ReleaseNotes, OnlineTheBrandListThenEachFeedInTheLanguage) {
    auto run = startWorker();
    const std::size_t before = server().requests().size();
    const QString url = https("/files/good.json");
    // Feeds are fetched in the order of the given ids (zenth, then merrin). "nobody" gets no
    // request at all.
    run->post([=](StoreWorker& w) { w.loadChangelog(url, "pt-br", {"zenth", "nobody", "merrin"}); });
    ASSERT_TRUE(run->relay().waitForTasks(1));
    EXPECT_EQ(pathsSince(before), (QStringList{"/files/changelog_feed/brands.json",
                                               "/files/changelog_feed/pt-br/zenth.json",
                                               "/files/changelog_feed/pt-br/merrin.json"}));
    ASSERT_EQ(run->relay().names(), (QStringList{"changelogReady", "taskFinished"}));
    const auto args = run->relay().events()[0].args;
    const QVariantMap feeds = args[0].toMap();
    // QVariantMap keys come out sorted, so merrin is listed before zenth whatever the fetch order.
    EXPECT_EQ(feeds.keys(), (QStringList{"merrin", "zenth"}));
    EXPECT_EQ(feeds.value("merrin").toMap().value("title"), QVariant("Merrin pt-br"));
    EXPECT_EQ(feeds.value("merrin").toMap().value("groups").toList().size(), 1);
    EXPECT_EQ(args[1].toStringList(), QStringList());
    // The second event is the taskFinished of kind "changelog".
    EXPECT_EQ(run->relay().events()[1].args, (QVariantList{"changelog"}));
}

TEST_F(ReleaseNotes, OnlineWithoutABrandListFetchesNoFeed) {
    auto run = startWorker();
    const std::size_t before = server().requests().size();
    const QString url = https("/files/nolist/m.json");
    run->post([=](StoreWorker& w) { w.loadChangelog(url, "en", {"merrin"}); });
    ASSERT_TRUE(run->relay().waitForTasks(1));
    // Only brands.json is requested; its 404 means no feed is asked for.
    EXPECT_EQ(pathsSince(before), QStringList{"/files/nolist/changelog_feed/brands.json"});
    ASSERT_EQ(run->relay().names(), (QStringList{"changelogReady", "taskFinished"}));
    const QString list = https("/files/nolist/changelog_feed/brands.json");
    // The load yields no feeds and two notes in this order. The first names the HTTP status and
    // the full brand-list URL.
    EXPECT_EQ(run->relay().events()[0].args,
              (QVariantList{QVariantMap(),
                            QStringList{"Changelog brand list unavailable, so only Varro's changelog is shown: "
                                        "The changelog brand list returned HTTP 404 (" + list + ").",
                                        "No product list: release notes are not shown."}}));
}

TEST_F(ReleaseNotes, AStopDuringAFeedDropsTheWholeLoad) {
    auto run = startWorker();
    // The server holds plumet's feed back for 5000 ms.
    server().set_delay("/files/changelog_feed/en/plumet.json", 5000);
    const std::size_t before = server().requests().size();
    const QString url = https("/files/good.json");
    run->post([=](StoreWorker& w) { w.loadChangelog(url, "en", {"merrin", "plumet", "zenth"}); });
    // Three requests (the brand list, merrin's feed and the delayed plumet feed) mean the worker
    // is now waiting on plumet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pathsSince(before).size() == 3; }, 120000));
    // The stop is set from the test thread while the worker is blocked on the delayed feed.
    run->worker().stopReleaseNotes.store(true);
    // 4000 ms is shorter than the 5000 ms delay, so finishing in time shows the stop ended the
    // wait rather than the response arriving.
    ASSERT_TRUE(run->relay().waitForTasks(1, 4000)) << "the stop cuts the delayed feed short";
    // A dropped load sends no changelogReady at all, not even the feed already read for merrin.
    EXPECT_EQ(run->relay().names(), QStringList{"taskFinished"});
    EXPECT_EQ(pathsSince(before).size(), 3) << "the third feed is not asked for";
}

class FixtureFolder : public StoreWorkerTest {};

TEST_F(FixtureFolder, ReadsOneFeedPerBrandAndSaysWhatIsMissing) {
    // In a folder the feed is read as <id>.json beside brands.json, whatever the brand's "feed"
    // value. plumet has no file, and vobble's file is empty.
    scratch().write("notes/brands.json", R"({"schema":1,"default":"merrin","brands":[
        {"id":"merrin","name":"Merrin","feed":"changelog_feed/{lang}.json"},
        {"id":"plumet","name":"Plumet","feed":"b.json"},
        {"id":"zenth","name":"ZENTH","feed":"c.json"},
        {"id":"vobble","name":"Vobble!","feed":"d.json"}]})");
    // %1 is filled with a brand id through QString::arg.
    const char* const feed = R"({"lang":"en","brand":"%1","title":"%1 notes",
        "groups":[{"label":"November","releases":[{"version":"1.3","date":"2026-11-30"}]}]})";
    scratch().write("notes/merrin.json", QString(feed).arg("merrin").toStdString());
    scratch().write("notes/zenth.json", QString(feed).arg("merrin").toStdString());
    scratch().write("notes/vobble.json", "");
    // The core refuses a brand list that names a brand twice.
    scratch().write("twice/brands.json", R"({"schema":1,"default":"merrin","brands":[
        {"id":"merrin","name":"Merrin","feed":"a.json"},{"id":"merrin","name":"Merrin","feed":"b.json"}]})");
    scratch().write("twice/merrin.json", QString(feed).arg("merrin").toStdString());
    auto run = startWorker();
    const QString folder = QString::fromStdString(scratch() / "notes");
    const QString twice = QString::fromStdString(scratch() / "twice");
    const QString empty = QString::fromStdString(scratch().path());
    run->post([=](StoreWorker& w) {
        // "nobody" is absent from the brand list and yields no note. The "de" language plays no
        // part in which file is read.
        w.loadChangelogFolder(folder, "de", {"merrin", "plumet", "zenth", "vobble", "nobody"});
        w.loadChangelogFolder(twice, "de", {"merrin"});
        w.loadChangelogFolder(empty, "de", {"merrin"});
    });
    ASSERT_TRUE(run->relay().waitForTasks(3));
    ASSERT_EQ(run->relay().names(), (QStringList{"changelogReady", "taskFinished", "changelogReady", "taskFinished",
                                                 "changelogReady", "taskFinished"}));
    const auto loaded = run->relay().named("changelogReady");
    const QVariantMap feeds = loaded[0].args[0].toMap();
    EXPECT_EQ(feeds.keys(), QStringList{"merrin"});
    EXPECT_EQ(feeds.value("merrin").toMap().value("title"), QVariant("merrin notes"));
    EXPECT_EQ(loaded[0].args[1].toStringList(),
              (QStringList{"No release notes for Plumet.",
                           "The changelog feed at fixture://zenth is for 'merrin', not for ZENTH.",
                           "No release notes for Vobble!."}));
    // The list naming merrin twice and the folder with no brands.json give the same result: no
    // feeds and this one note.
    const QVariantList noList{QVariantMap(), QStringList{"No product list: release notes are not shown."}};
    EXPECT_EQ(loaded[1].args, noList);
    EXPECT_EQ(loaded[2].args, noList);
}

}  // namespace
}  // namespace tarven::test
