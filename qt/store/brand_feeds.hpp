// The brand-by-brand part of a release-notes load: each asked brand that the
// brand list names gets its feed fetched, in order, until a stop.
#pragma once

#include <functional>
#include <optional>

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tarven::qt {

// The entry of a normalised brand list for `id`: the last one whose "id"
// equals it exactly; none when no entry does.
std::optional<QJsonObject> brandEntry(const QJsonObject& brandList, const QString& id);

struct BrandFeeds {
    QVariantMap feeds;  // brand id to its feed
    QStringList notes;  // in the order they arose
    // A stop came after a fetch: the load is dropped whole, and the feeds
    // and notes are empty.
    bool dropped = false;
};

// Fetches a brand's feed from its brand-list entry: the feed object, or an
// empty object with `errorText` saying why (may stay empty).
using FeedFetch = std::function<QJsonObject(const QString& id, const QJsonObject& entry, QString& errorText)>;

// `stopRequested` is asked before and after each fetch: before, it ends the
// load with what was gathered; after, it drops the load. A fetch that failed
// without a reason adds `noNotesFor(name)`.
BrandFeeds gatherBrandFeeds(const QStringList& brandIds, const QJsonObject& brandList, const FeedFetch& fetch,
                            const std::function<bool()>& stopRequested,
                            const std::function<QString(const QString& name)>& noNotesFor);

}  // namespace tarven::qt
