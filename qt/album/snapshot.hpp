// The album as one language shows it, built once and never changed: the
// master and overlay, the category chips and the visible card rows in the
// fixed brand order with their pre-folded search keys.
#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "qt/album/records.hpp"

namespace tarven::qt::album {

// One visible recipe card.
struct CardRow {
    int category = -1;  // the card's category number, also when out of range
    int card = 0;       // position in `master.cards`
    QString name;       // display name in the snapshot's language
    QString texture;    // the item's texture; empty when the master lacks the item
    QString foldedName;
    QString foldedSearch;

    friend bool operator==(const CardRow&, const CardRow&) = default;
};

// One category chip.
struct Chip {
    QString label;
    int category = 0;

    friend bool operator==(const Chip&, const Chip&) = default;
};

struct Snapshot {
    QString language;
    Master master;
    Overlay overlay;
    QList<CardRow> rows;  // display order; a row's position is its row index
    QList<Chip> chips;    // display order
};

// Shared, read-only; an empty handle means no snapshot. The last holder
// releases it on whichever thread that happens.
using SnapshotHandle = std::shared_ptr<const Snapshot>;

// The fixed brand order of chips and rows: "Merrin", "ZENTH", "Plumet",
// "Fennick". A row whose category is out of range or not named here ranks
// after all of them.
const QStringList& cardOrder();

// Builds the snapshot of `language`; never returns an empty handle. Makes
// chips for at most maxChips categories (site_bounds.hpp) and logs the rest.
SnapshotHandle buildSnapshot(Master master, Overlay overlay, const QString& language);

// The indices of the rows of `category` (negative: every category) whose
// folded name or folded search text contains the folded, trimmed query;
// ascending.
QList<int> filterCards(const Snapshot& snapshot, int category, const QString& query);

}  // namespace tarven::qt::album
