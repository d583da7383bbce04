// Building a snapshot: chips, hidden cards left out, rows in brand order.
#include "qt/album/snapshot.hpp"

#include <algorithm>
#include <numeric>

#include "qt/album/album_log.hpp"
#include "qt/album/naming.hpp"
#include "qt/album/search_fold.hpp"
#include "qt/album/site_bounds.hpp"

namespace tarven::qt::album {
namespace {

// Rank 0..3 in the fixed brand order, or 4 for every other category.
qsizetype brandRank(const Master& master, int category) {
    // The category's name is compared exactly with the order list: "Plumet" gives 2, while an
    // unlisted name or a category of -1 gives order.size(), which is 4.
    const QStringList& order = cardOrder();
    if (category < 0 || category >= master.categories.size()) {
        return order.size();
    }
    const qsizetype position = order.indexOf(master.categories.at(category).name);
    return position < 0 ? order.size() : position;
}

bool isVisible(const Master& master, const RecipeCard& card) {
    // An out-of-range category skips the brand test, so such a card may still show.
    if (card.category >= 0 && card.category < master.categories.size() &&
        isHiddenBrand(QString(), master.categories.at(card.category).name)) {
        return false;
    }
    if (isHiddenItem(master, card.itemId)) {
        return false;
    }
    // Empty cells and "#" tag entries are never looked up; one hidden item anywhere in the grid
    // hides the whole card.
    return std::none_of(card.grid.cbegin(), card.grid.cend(), [&](const QString& entry) {
        return !entry.isEmpty() && !entry.startsWith(u'#') && isHiddenItem(master, entry);
    });
}

QList<Chip> buildChips(const Master& master, const Overlay& overlay, const QString& language) {
    QList<Chip> chips;
    qsizetype leftOut = 0;
    // Brands form the outer loop and categories the inner one, so two categories both named
    // "ZENTH" give two chips in index order, and both come before any "Plumet" chip.
    for (const QString& brand : cardOrder()) {
        for (int i = 0; i < master.categories.size(); ++i) {
            if (master.categories.at(i).name != brand) {
                continue;
            }
            // Past maxChips, each further match is only counted for the warning.
            if (chips.size() == maxChips) {
                ++leftOut;
                continue;
            }
            chips.append(Chip{categoryName(master, overlay, language, i), i});
        }
    }
    if (leftOut > 0) {
        qCWarning(albumLog, "The recipe master names %lld brand categories; the album shows chips for the first %lld.",
                  static_cast<long long>(maxChips + leftOut), static_cast<long long>(maxChips));
    }
    return chips;
}

}  // namespace

const QStringList& cardOrder() {
    static const QStringList order{QStringLiteral("Merrin"), QStringLiteral("ZENTH"),
                                   QStringLiteral("Plumet"), QStringLiteral("Fennick")};
    return order;
}

SnapshotHandle buildSnapshot(Master master, Overlay overlay, const QString& language) {
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->language = language;
    snapshot->chips = buildChips(master, overlay, language);

    QList<CardRow> rows;
    QList<qsizetype> ranks;
    for (int j = 0; j < master.cards.size(); ++j) {
        const RecipeCard& card = master.cards.at(j);
        if (!isVisible(master, card)) {
            continue;
        }
        CardRow row;
        row.category = card.category;
        row.card = j;
        row.name = displayName(master, overlay, language, card.itemId);
        // QHash::value gives a default Item for an unknown id, so the texture is then empty.
        row.texture = master.items.value(card.itemId).texture;
        // Folding happens once per row here, not on every search.
        row.foldedName = foldForSearch(row.name);
        row.foldedSearch = foldForSearch(card.search);
        rows.append(std::move(row));
        // ranks stays parallel to rows: entry k is row k's brand rank.
        ranks.append(brandRank(master, card.category));
    }

    // A stable sort of row positions by rank keeps card order within a brand.
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    // Ranks [4, 0, 4, 1] give the order [1, 3, 0, 2], and the two rank-4 rows keep their card
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return ranks.at(a) < ranks.at(b); });
    snapshot->rows.reserve(rows.size());
    for (const qsizetype position : order) {
        // Each position occurs once in order, so moving out of rows never reads a row that was
        // already moved.
        snapshot->rows.append(std::move(rows[position]));
    }

    // These are moved in last because the chip and row steps above read master and overlay.
    snapshot->master = std::move(master);
    snapshot->overlay = std::move(overlay);
    return snapshot;
}

}  // namespace tarven::qt::album
