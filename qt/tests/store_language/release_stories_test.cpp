// Release stories and look-ups: the 45-day window, the cap of three, the
// order of equal dates, the retired products, the "merrin" fallback and the
// date labels, against dates computed from today.
#include <QLocale>
#include <QSignalSpy>

#include "qt/tests/store_bridge/bridge_fixture.hpp"
#include "qt/store/release_stories.hpp"
#include "qt/tests/store_bridge/store_bridge_probe.hpp"

namespace tarven::test {
namespace {

// Tests the release-story builder, the newest-release picker and the bridge's release look-ups.
// The dates are computed from the current day, so the 45-day window and the sort order hold on
// whatever day the tests run. Small helpers build a release map, a feed with one group labelled
// "All", and a BRAND app whose native name is its name plus an asterisk. buildReleaseStories and
// newestRelease are called directly. The bridge tests feed it catalog and changelog results
// through a probe, then read back the hero story, the revision counter and the date labels.
QVariantMap release(const QString& version, const QString& date) {
    return {{"version", version}, {"date", date}, {"title", "v" + version}};
}

QVariantMap feedOf(const QVariantList& releases) {
    return {{"lang", "en"}, {"groups", QVariantList{QVariantMap{{"label", "All"}, {"releases", releases}}}}};
}

QVariantMap brandApp(const QString& id, const QString& name, bool retired = false) {
    return {{"id", id}, {"name", name}, {"native_name", name + "*"}, {"kind", "BRAND"}, {"retired", retired}};
}

// Negative offsets are past days: iso(-45) is the date 45 days before today, which the window must
// still take in.
QString iso(int daysFromToday) { return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate); }

QStringList idsOf(const QVariantList& stories) {
    QStringList ids;
    for (const QVariant& story : stories) ids << story.toMap()["appId"].toString();
    return ids;
}

TEST(BuildReleaseStories, NewestFirstWithinFortyFiveDaysAtMostThree) {
    // Each case is an app id and the day offset of its only release; old45 sits on the window's
    // edge and old46 one day past it.
    const struct {
        const char* id;
        int days;
    } cases[] = {{"today1", 0}, {"today2", 0}, {"yesterday", -1}, {"old45", -45}, {"old46", -46}};
    QVariantMap feeds;
    QVariantList apps;
    for (const auto& c : cases) {
        feeds[c.id] = feedOf({release("1.0", iso(c.days))});
        apps << brandApp(c.id, c.id);
    }
    const QDate today = QDate::currentDate();
    // Four releases fall inside the window and the cap keeps three; today1 and today2 share a date
    // and stay in catalog order.
    EXPECT_EQ(idsOf(qt::buildReleaseStories(feeds, apps, today)), (QStringList{"today1", "today2", "yesterday"}));
    // Without the cap, 45 days ago is in and 46 out.
    apps.removeFirst();
    // Only today1 and today2 leave the app list; their feeds stay in the map, and no stories come
    // for them, so a feed without a catalog app is ignored.
    apps.removeFirst();
    EXPECT_EQ(idsOf(qt::buildReleaseStories(feeds, apps, today)), (QStringList{"yesterday", "old45"}));

    // Tomorrow sorts first; retired apps, " varro " and other kinds never show.
    feeds["tomorrow"] = feedOf({release("2.0", iso(1))});
    feeds["gone"] = feedOf({release("2.0", iso(0))});
    feeds["v"] = feedOf({release("2.0", iso(0))});
    feeds["site"] = feedOf({release("2.0", iso(0))});
    // This entry differs from a brand only in its kind, so its absence tests the kind check on its
    // own.
    QVariantMap site = brandApp("site", "Site");
    site["kind"] = "ON_SITE";
    // "v" is spelled with mixed case and padding, unlike the lower-case name in the comment above,
    // and is still left out.
    const QVariantList more{brandApp("gone", "Gone", true), brandApp("v", " vARRO "), site, brandApp("tomorrow", "T"),
                            brandApp("yesterday", "Y")};
    const QVariantList stories = qt::buildReleaseStories(feeds, more, today);
    // A release dated tomorrow is kept and sorts ahead of yesterday, so the window cuts off only
    // at the old end.
    EXPECT_EQ(idsOf(stories), (QStringList{"tomorrow", "yesterday"}));
    // The builder copies native_name into nativeName and passes the release map through as it is,
    // with no dateLabel added.
    EXPECT_EQ(stories[0].toMap(), (QVariantMap{{"appId", "tomorrow"}, {"name", "T"}, {"nativeName", "T*"},
                                               {"release", release("2.0", iso(1))}}));
}

TEST(NewestRelease, LatestValidDateWinsAndTheEarlierOnATie) {
    // Each case is a feed's releases in feed order and the version expected to win; "" means an
    // empty result.
    const struct {
        QVariantList releases;
        const char* expected;
    } cases[] = {
        {{release("a", "no date"), release("b", "2024-01-02")}, "b"},
        {{release("a", "2024-01-02"), release("b", " 2024-01-02 ")}, "a"},
        {{release("a", "2024-01-02"), release("b", "2024-01-03"), release("c", "2024-01-01")}, "b"},
        {{release("a", "x"), release("b", "2024/01/05")}, "a"},
        {{QVariant("not a map"), release("b", "x")}, "b"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Examples: " 2024-01-02 " counts as the same date as "2024-01-02", so the earlier "a"
        // wins the tie. When no date parses, the first release is returned. A non-map entry is
        // skipped, and an empty list gives an empty map.
        EXPECT_EQ(qt::newestRelease(feedOf(c.releases))["version"].toString(), QString(c.expected)) << c.expected;
    }
}

class Stories : public StoreBridgeTest {};

TEST_F(Stories, EveryRebuildCountsAndTheHeroFallsBackToMerrin) {
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    QSignalSpy changed(bridge.get(), &qt::StoreBridge::releasesChanged);
    // The catalog lists "merrin" twice, and the fallback hero below uses the second entry's name.
    probe.catalogReady({brandApp("merrin", "Merrin first"), brandApp("merrin", "Merrin"), brandApp("vobble", "Vobble")});
    EXPECT_EQ(bridge->releaseStories(), QVariantList());
    // With no changelog yet, the fallback hero carries an empty release map.
    EXPECT_EQ(bridge->heroStory(), (QVariantMap{{"appId", "merrin"}, {"name", "Merrin"}, {"nativeName", "Merrin*"},
                                                {"release", QVariantMap()}}));
    // The revision counts story rebuilds, and the catalog arriving is the first.
    EXPECT_EQ(bridge->releaseRevision(), 1);

    probe.changelogReady({{"vobble", feedOf({release("1.2.0", iso(-3)), release("1.1.0", iso(-9))})}}, {"a note"});
    EXPECT_EQ(bridge->releaseRevision(), 2);
    EXPECT_EQ(bridge->releaseNotes(), QStringList{"a note"});
    EXPECT_EQ(bridge->heroStory()["appId"], QVariant("vobble"));
    // The label is the date in the language's short locale format, built with QLocale here rather
    // than written out, so it matches on any day.
    const QString label = QLocale("en").toString(QDate::currentDate().addDays(-3), QLocale::ShortFormat);
    EXPECT_EQ(bridge->heroStory()["release"].toMap()["dateLabel"], QVariant(label));

    // The same feeds and notes arrive a second time.
    probe.changelogReady({{"vobble", feedOf({release("1.2.0", iso(-3)), release("1.1.0", iso(-9))})}}, {"a note"});
    EXPECT_EQ(bridge->releaseRevision(), 3) << "also when nothing changed";
    // One releasesChanged signal came for each of the three rebuilds.
    EXPECT_EQ(changed.count(), 3);

    bridge->applyLanguage("ar");
    EXPECT_EQ(bridge->releaseRevision(), 4) << "a language change rebuilds the stories";
    EXPECT_EQ(bridge->heroStory()["release"].toMap()["dateLabel"],
              QVariant(QLocale("ar").toString(QDate::currentDate().addDays(-3), QLocale::ShortFormat)));

    probe.catalogReady({brandApp("vobble", "Vobble")});
    // With no merrin in the catalog and no feeds, no story and no fallback remain.
    probe.changelogReady({}, {});
    EXPECT_EQ(bridge->heroStory(), QVariantMap()) << "no story and no merrin";
}

TEST_F(Stories, LookUpsCarryDateLabelsInTheCurrentLanguage) {
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    // Release 1.1.0 has a date that does not parse, so its look-up result keeps the raw date.
    probe.changelogReady({{"vobble", feedOf({release("1.2.0", "2024-03-05"), release("1.1.0", "bad")})}}, {});
    // Each case pairs a look-up result with the release it should equal before a dateLabel is
    // added.
    const struct {
        QVariantMap got;
        QVariantMap expected;
    } cases[] = {
        {bridge->releaseFor("vobble", "1.2.0"), release("1.2.0", "2024-03-05")},
        {bridge->releaseFor("vobble", "1.1.0"), release("1.1.0", "bad")},
        {bridge->releaseFor("vobble", "1.2.0 "), {}},
        {bridge->releaseFor("vobble", "1.2.0-A"), {}},
        {bridge->releaseFor("nobody", "1.2.0"), {}},
        {bridge->latestRelease("vobble"), release("1.2.0", "2024-03-05")},
        {bridge->latestRelease("nobody"), {}},
    };
    const QString label = QLocale("en").toString(QDate(2024, 3, 5), QLocale::ShortFormat);
    for (const auto& c : cases) {
        QVariantMap expected = c.expected;
        // Found releases always gain a dateLabel, and it is empty when the date cannot be parsed.
        if (!expected.isEmpty()) expected["dateLabel"] = expected["date"] == "bad" ? QString() : label;
        EXPECT_EQ(c.got, expected);
    }
    EXPECT_EQ(bridge->releaseGroups("nobody"), QVariantList());

    bridge->applyLanguage("ar");
    const QVariantList groups = bridge->releaseGroups("vobble");
    ASSERT_EQ(groups.size(), 1);
    // Group labels pass through untouched; only the date labels follow the language.
    EXPECT_EQ(groups[0].toMap()["label"], QVariant("All"));
    const QVariantList releases = groups[0].toMap()["releases"].toList();
    ASSERT_EQ(releases.size(), 2);
    EXPECT_EQ(releases[0].toMap()["dateLabel"],
              QVariant(QLocale("ar").toString(QDate(2024, 3, 5), QLocale::ShortFormat)));
    // This guards against an Arabic label that happens to equal the English one, which would let a
    // stale label pass.
    EXPECT_NE(releases[0].toMap()["dateLabel"], QVariant(label));
    EXPECT_EQ(releases[1].toMap()["dateLabel"], QVariant(QString()));
}

}  // namespace
}  // namespace tarven::test
