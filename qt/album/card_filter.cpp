// The search and chip filter over a snapshot's rows; runs per keystroke, so
// it folds only the query and searches the keys folded at build time.
#include "qt/album/search_fold.hpp"
#include "qt/album/snapshot.hpp"

namespace tarven::qt::album {

QList<int> filterCards(const Snapshot& snapshot, int category, const QString& query) {
    const QString folded = foldForSearch(query.trimmed());
    QList<int> matches;
    matches.reserve(snapshot.rows.size());
    for (int i = 0; i < snapshot.rows.size(); ++i) {
        const CardRow& row = snapshot.rows.at(i);
        if (category >= 0 && row.category != category) {
            continue;
        }
        if (!folded.isEmpty() && !row.foldedSearch.contains(folded) &&
            !row.foldedName.contains(folded)) {
            continue;
        }
        matches.append(i);
    }
    return matches;
}

}  // namespace tarven::qt::album
