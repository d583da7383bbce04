// The release notes on the GUI thread: when they load, the stories made from
// them, and the look-ups of one product's releases.
#include <QDate>

#include "qt/store/release_stories.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_bridge_post.hpp"

namespace tarven::qt {

// Only BRAND entries; retired entries were already left out of catalogApps_ by onCatalogReady.
QStringList StoreBridge::brandAppIds() const {
    QStringList ids;
    for (const QVariant& value : catalogApps_) {
        const QVariantMap app = value.toMap();
        if (app.value("kind").toString() == QLatin1String("BRAND")) ids.append(app.value("id").toString());
    }
    return ids;
}

void StoreBridge::refreshReleases() {
    // A running task has stopped any load; its end asks again.
    if (busyCount_ > 0) return;
    const QStringList ids = brandAppIds();
    const QString language = language_;
    // A changelog fixture folder comes first; the network is used only with no local manifest
    // file, a set address and at least one brand id.
    if (!changelogFixture_.isEmpty()) {
        const QString folder = changelogFixture_;
        post([folder, language, ids](StoreWorker& worker) { worker.loadChangelogFolder(folder, language, ids); });
    } else if (manifestFile_.isEmpty() && !manifestUrl_.isEmpty() && !ids.isEmpty()) {
        const QString url = manifestUrl_;
        post([url, language, ids](StoreWorker& worker) { worker.loadChangelog(url, language, ids); });
    }
}

void StoreBridge::onChangelogReady(QVariantMap feeds, QStringList notes) {
    // Both are replaced whole by each load.
    releaseFeeds_ = std::move(feeds);
    releaseNotes_ = std::move(notes);
    rebuildReleaseStories();
}

void StoreBridge::rebuildReleaseStories() {
    // Stories depend on today's date, so a rebuild can change them without new feeds.
    releaseStories_ = buildReleaseStories(releaseFeeds_, catalogApps_, QDate::currentDate());
    for (QVariant& value : releaseStories_) {
        QVariantMap story = value.toMap();
        // The dateLabel is worded in the current language, which is why applyLanguage rebuilds the
        // stories.
        story.insert(QStringLiteral("release"), decorateRelease(story.value("release").toMap()));
        value = story;
    }
    heroStory_ = releaseStories_.isEmpty() ? QVariantMap() : releaseStories_.first().toMap();
    if (heroStory_.isEmpty()) {
        // No recent release: the front page features the main product.
        for (const QVariant& value : catalogApps_) {
            const QVariantMap app = value.toMap();
            // The fallback hero has an empty release; if no catalogue entry has this id, the hero
            // stays empty.
            if (app.value("id").toString() != QLatin1String("merrin")) continue;
            heroStory_ = QVariantMap{{"appId", QStringLiteral("merrin")},
                                     {"name", app.value("name").toString()},
                                     {"nativeName", app.value("native_name").toString()},
                                     {"release", QVariantMap()}};
        }
    }
    // The revision grows on every rebuild, so views can notice a rebuild even when the lists
    // compare equal.
    ++releaseRevision_;
    emit releasesChanged();
}

QVariantMap StoreBridge::decorateRelease(QVariantMap release) {
    // An empty release passes through without a dateLabel.
    if (release.isEmpty()) return release;
    release.insert(QStringLiteral("dateLabel"), dateText(release.value("date").toString()));
    return release;
}

QVariantMap StoreBridge::latestRelease(QString appId) {
    return decorateRelease(newestRelease(releaseFeeds_.value(appId).toMap()));
}

QVariantMap StoreBridge::releaseFor(QString appId, QString version) {
    return decorateRelease(releaseForVersion(releaseFeeds_.value(appId).toMap(), version));
}

// Copies of the groups with every release decorated; an unknown appId gives an empty list.
QVariantList StoreBridge::releaseGroups(QString appId) {
    QVariantList groups;
    for (const QVariant& value : releaseFeeds_.value(appId).toMap().value("groups").toList()) {
        QVariantMap group = value.toMap();
        QVariantList releases;
        for (const QVariant& release : group.value("releases").toList()) {
            releases.append(decorateRelease(release.toMap()));
        }
        group.insert(QStringLiteral("releases"), releases);
        groups.append(group);
    }
    return groups;
}

}  // namespace tarven::qt
