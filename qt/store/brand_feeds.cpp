/*
 * Walks the asked ids in order, looks each one up in the brand list and fetches its feed. Each
 * result lands either in feeds or in notes, and the stop check is consulted around every fetch.
 */
#include "qt/store/brand_feeds.hpp"

#include <QJsonArray>

namespace tarven::qt {

std::optional<QJsonObject> brandEntry(const QJsonObject& brandList, const QString& id) {
    std::optional<QJsonObject> match;
    for (const QJsonValue entry : brandList.value("brands").toArray()) {
        // The loop does not break on a match, so a later duplicate id replaces an earlier one.
        if (entry.toObject().value("id").toString() == id) match = entry.toObject();
    }
    return match;
}

BrandFeeds gatherBrandFeeds(const QStringList& brandIds, const QJsonObject& brandList, const FeedFetch& fetch,
                            const std::function<bool()>& stopRequested,
                            const std::function<QString(const QString& name)>& noNotesFor) {
    BrandFeeds gathered;
    for (const QString& id : brandIds) {
        const std::optional<QJsonObject> entry = brandEntry(brandList, id);
        // An id missing from the list is skipped before the stop check: it costs no fetch and adds
        // no note.
        if (!entry) continue;
        if (stopRequested()) break;
        QString errorText;
        const QJsonObject feed = fetch(id, *entry, errorText);
        // A fresh BrandFeeds with dropped set throws away everything gathered so far.
        if (stopRequested()) return {{}, {}, true};
        if (feed.isEmpty()) {
            gathered.notes.append(errorText.isEmpty() ? noNotesFor(entry->value("name").toString()) : errorText);
        } else {
            gathered.feeds.insert(id, feed.toVariantMap());
        }
    }
    return gathered;
}

}  // namespace tarven::qt
