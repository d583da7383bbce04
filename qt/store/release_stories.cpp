/*
 * Turns the per-brand release feeds into what the window shows. It flattens a feed's groups into
 * one list, picks the newest or a named release, and ranks each brand's newest recent release.
 * Every function copies what it returns and changes none of its inputs.
 */
#include "qt/store/release_stories.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "qt/models/retired_product.hpp"
#include "qt/store/iso_date.hpp"

namespace tarven::qt {
namespace {

// The window reaches back 45 days from `today`, and at most three stories are shown.
constexpr int storyWindowDays = 45;
constexpr int maxStories = 3;

QDate dateOf(const QVariantMap& release) { return parseIsoDate(release.value("date").toString()); }

}  // namespace

QVariantList feedReleases(const QVariantMap& feed) {
    QVariantList releases;
    for (const QVariant& group : feed.value("groups").toList()) {
        for (const QVariant& release : group.toMap().value("releases").toList()) releases.append(release.toMap());
    }
    return releases;
}

QVariantMap newestRelease(const QVariantMap& feed) {
    QVariantMap newest;
    QDate newestDate;
    for (const QVariant& value : feedReleases(feed)) {
        const QVariantMap release = value.toMap();
        const QDate date = dateOf(release);
        // The first release is always taken, and a later one replaces it only with a valid date
        // that is strictly later or follows an undated pick. Releases on day 10, day 12 and day 12
        // give the first day 12 release. An undated release followed by one on day 5 gives the day
        // 5 one.
        const bool replaces = newest.isEmpty() || (date.isValid() && (!newestDate.isValid() || newestDate < date));
        if (!replaces) continue;
        newest = release;
        newestDate = date;
    }
    return newest;
}

QVariantMap releaseForVersion(const QVariantMap& feed, const QString& version) {
    for (const QVariant& value : feedReleases(feed)) {
        const QVariantMap release = value.toMap();
        if (release.value("version").toString() == version) return release;
    }
    return {};
}

QVariantList buildReleaseStories(const QVariantMap& feeds, const QVariantList& apps, const QDate& today) {
    // A date exactly 45 days back equals `cutoff` and is kept, because only `date < cutoff` drops
    // it.
    const QDate cutoff = today.addDays(-storyWindowDays);
    std::vector<std::pair<QDate, QVariantMap>> kept;
    for (const QVariant& value : apps) {
        const QVariantMap app = value.toMap();
        const QString id = app.value("id").toString();
        if (app.value("kind").toString() != QLatin1String("BRAND")) continue;
        if (app.value("retired").toBool()) continue;
        if (isRetiredProduct(id, app.value("name").toString())) continue;
        // An app with no entry in `feeds` reads as an empty feed, so its release is empty and it
        // is skipped below.
        const QVariantMap release = newestRelease(feeds.value(id).toMap());
        const QDate date = dateOf(release);
        if (release.isEmpty() || !date.isValid() || date < cutoff) continue;
        kept.emplace_back(date, QVariantMap{{"appId", id},
                                            {"name", app.value("name").toString()},
                                            {"nativeName", app.value("native_name").toString()},
                                            {"release", release}});
    }
    // Sorted newest first. stable_sort keeps the `apps` order among equal dates.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QVariantList stories;
    for (std::size_t i = 0; i < kept.size() && i < maxStories; ++i) stories.append(kept[i].second);
    return stories;
}

}  // namespace tarven::qt
