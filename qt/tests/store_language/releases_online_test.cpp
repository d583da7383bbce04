// Release notes over the local HTTPS server through the bridge: the feeds
// follow the chosen language once the saving task has ended, and a load that
// a foreground task stops leaves the stories as they were.
#include <QSignalSpy>

#include "qt/tests/store_bridge/bridge_fixture.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;

// Runs the bridge against the local HTTPS server, serving a brand list of three brands and one
// feed per brand in both English and Japanese. Each feed holds one release titled "<id> <lang>",
// so a story's title shows which language's feed was loaded. feedsSince reads the server's request
// log to show which feed paths were fetched after a point. The tests switch the language, or slow
// one feed and start a foreground task, then check the stories, notes and revision.
const char* const brandIds[] = {"merrin", "vobble", "fennick"};

class OnlineReleases : public StoreBridgeTest {
protected:
    void SetUp() override {
        StoreBridgeTest::SetUp();
        QStringList brands;
        for (const char* id : brandIds) {
            // The "{lang}" in the feed path is a template that the bridge fills with the chosen
            // language, matching the per-language paths served below.
            brands << QString(R"({"id":"%1","name":"%1 brand","feed":"changelog_feed/{lang}/%1.json"})").arg(id);
            for (const char* lang : {"en", "ja"}) {
                // A date two days back keeps every release inside the 45-day story window.
                const QString date = QDate::currentDate().addDays(-2).toString(Qt::ISODate);
                const QString feed = QString(R"({"lang":"%2","updated":"%3","title":"%1","brand":"%1","groups":[
                    {"label":"All","releases":[{"version":"1.0","date":"%3","title":"%1 %2"}]}]})")
                                         .arg(id, lang, date);
                server().add_file(QString("changelog_feed/%1/%2.json").arg(lang, id).toStdString(),
                                  feed.toStdString());
            }
        }
        // Served last, the brand list names merrin as its default.
        server().add_file("changelog_feed/brands.json",
                          QString(R"({"schema":1,"default":"merrin","brands":[%1]})").arg(brands.join(','))
                              .toStdString());
        writeConfig({{"manifest_url", https("/files/list.json")}});
    }

    // A started bridge, idle, with its first stories loaded.
    std::unique_ptr<StoreBridge> startedBridge() {
        auto bridge = makeBridge();
        bridge->start();
        EXPECT_TRUE(waitIdle(*bridge));
        // Idle is not enough: the stories can land after the worker goes idle, so the test also
        // waits for an English hero title.
        EXPECT_TRUE(waitFor([&] { return storyTitle(*bridge).endsWith(" en"); })) << storyTitle(*bridge).toStdString();
        return bridge;
    }

    static QString storyTitle(const StoreBridge& bridge) {
        return bridge.heroStory()["release"].toMap()["title"].toString();
    }

    // The feed paths asked for since request number `from`.
    static QStringList feedsSince(std::size_t from) {
        QStringList feeds;
        const auto requests = server().requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            const QString path = QString::fromStdString(requests[i].path);
            // The brand list is left out because it has no language in its path.
            if (path.startsWith("/files/changelog_feed/") && !path.endsWith("/brands.json")) feeds << path;
        }
        return feeds;
    }
};

TEST_F(OnlineReleases, AfterChoosingJapaneseTheFeedsAreJapanese) {
    auto bridge = startedBridge();
    // All three brands have a release in the window, and three is also the cap.
    EXPECT_EQ(bridge->releaseStories().size(), 3);
    // Requests made before the switch are skipped by counting them now.
    const std::size_t before = server().requests().size();

    bridge->chooseLanguage("ja");
    ASSERT_TRUE(waitIdle(*bridge));
    ASSERT_TRUE(waitFor([&] { return storyTitle(*bridge).endsWith(" ja"); })) << storyTitle(*bridge).toStdString();
    const QStringList feeds = feedsSince(before);
    for (const char* id : brandIds) {
        EXPECT_TRUE(feeds.contains(QString("/files/changelog_feed/ja/%1.json").arg(id))) << feeds.join(' ').toStdString();
    }
    // No feed fetched after the switch was English, so no stale language slipped in.
    for (const QString& feed : feeds) EXPECT_TRUE(feed.startsWith("/files/changelog_feed/ja/")) << feed.toStdString();
    for (const QVariant& story : bridge->releaseStories()) {
        EXPECT_TRUE(story.toMap()["release"].toMap()["title"].toString().endsWith(" ja"));
    }
}

TEST_F(OnlineReleases, AFeedSlowedPastTheStartOfATaskChangesNothing) {
    auto bridge = startedBridge();
    const QVariantList stories = bridge->releaseStories();
    const QStringList notes = bridge->releaseNotes();
    const int revision = bridge->releaseRevision();
    const std::string slow = "/files/changelog_feed/en/vobble.json";
    // Delaying vobble's English feed by 3000 ms keeps the load running long enough for the task to
    // start during it.
    server().set_delay(slow, 3000);
    const int asked = requestsFor(slow);
    QSignalSpy releases(bridge.get(), &StoreBridge::releasesChanged);

    bridge->refreshReleases();
    // The wait lasts until the slow feed has actually been asked for, so the load is in flight
    // before the foreground task begins.
    ASSERT_TRUE(waitFor([&] { return requestsFor(slow) > asked; }, 10000));
    bridge->chooseAutoUpdate(false);  // a foreground task
    ASSERT_TRUE(waitIdle(*bridge, 10000));
    // The stopped load ended before the task did, without its feeds.
    EXPECT_EQ(releases.count(), 0);
    // An unchanged revision shows that no rebuild ran at all, not just one that produced the same
    // stories.
    EXPECT_EQ(bridge->releaseRevision(), revision);
    EXPECT_EQ(bridge->releaseStories(), stories);
    EXPECT_EQ(bridge->releaseNotes(), notes);
    // The delay is cleared so the server stops slowing that path.
    server().set_delay(slow, 0);
}

}  // namespace
}  // namespace tarven::test
