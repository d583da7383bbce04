// The release notes as the window sees them: a brand's releases, its newest
// release, the release of one version, and the stories of the newest
// releases across the brands.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace tarven::qt {

// Every release of `feed`, group by group, in feed order; a group or release
// that is not a map reads as an empty map.
QVariantList feedReleases(const QVariantMap& feed);

// The release with the latest valid date (the earlier in feed order on a
// tie); the first release when no date is valid; empty for no release.
QVariantMap newestRelease(const QVariantMap& feed);

// The first release whose version equals `version` exactly; else empty.
QVariantMap releaseForVersion(const QVariantMap& feed, const QString& version);

// Up to three stories {appId, name, nativeName, release}, newest first (equal
// dates in the order of `apps`): the newest release of each brand app of
// `apps` that is not retired, dated on or after 45 days before `today`.
// `feeds` maps an app id to its feed.
QVariantList buildReleaseStories(const QVariantMap& feeds, const QVariantList& apps, const QDate& today);

}  // namespace tarven::qt
