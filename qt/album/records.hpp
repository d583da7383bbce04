// The album's records as read from the site's master file and language
// overlays. Plain values: copied, moved and compared like any value.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace tarven::qt::album {

// One category of the master; its position in `Master::categories` is its
// category number.
struct Category {
    QString name;        // as the file writes it (not trimmed)
    QString secondText;  // kept, not used by the album
    int number = 0;      // kept, not used by the album

    friend bool operator==(const Category&, const Category&) = default;
};

// One item; its id is the key under which `Master::items` holds it.
struct Item {
    QString jaName;
    QString enName;
    QString texture;  // a valid texture name, or empty

    friend bool operator==(const Item&, const Item&) = default;
};

// One recipe; its position in `Master::cards` is its card number.
struct RecipeCard {
    int category = -1;  // may be out of range
    QString itemId;
    bool hasGrid = false;  // true for a crafting recipe, also with an empty grid
    QList<QString> grid;   // item ids, empty for an empty cell; "#..." entries are tags
    int count = 1;
    QString how;     // how to obtain the item, for cards without a grid
    QString search;  // extra text the search matches

    friend bool operator==(const RecipeCard&, const RecipeCard&) = default;
};

// The parsed master file.
struct Master {
    int total = 0;  // the file's "total", else the number of cards
    QList<Category> categories;
    QHash<QString, Item> items;
    QList<RecipeCard> cards;

    friend bool operator==(const Master&, const Master&) = default;
};

// The parsed overlay of one language.
struct Overlay {
    QList<QString> categoryNames;  // by category number; entries may be empty
    QHash<QString, QString> itemNames;

    friend bool operator==(const Overlay&, const Overlay&) = default;
};

}  // namespace tarven::qt::album
