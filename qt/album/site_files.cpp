// Readers of the master file and the language overlays, and the site paths.
#include "qt/album/site_files.hpp"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include "qt/album/album_log.hpp"
#include "qt/album/site_bounds.hpp"

namespace tarven::qt::album {
namespace {

// An entry that is not an array reads as an empty one, so every later
// position keeps its number.
QJsonArray arrayOf(const QJsonValue& value) {
    return value.isArray() ? value.toArray() : QJsonArray();
}

// How many of `count` entries are read: at most `bound`, and the rest is
// logged as left out.
qsizetype boundedCount(qsizetype count, qsizetype bound, const char* file, const char* what) {
    // For example, 60000 cards against a bound of 50000 logs that 10000 are left out and gives
    // 50000; a count at or below the bound is returned without a log.
    if (count <= bound) return count;
    qCWarning(albumLog, "The %s holds %lld %s; the album reads the first %lld and leaves out %lld.", file,
              static_cast<long long>(count), what, static_cast<long long>(bound), static_cast<long long>(count - bound));
    return bound;
}

// A file so heavy that the JSON reader alone would take seconds and much
// memory is not read at all.
bool isTooHeavy(const QByteArray& bytes, const char* file) {
    const JsonWeight weight = weighJson(bytes, maxJsonWeight);
    // Values are tested first, so a file over both limits logs only the values sentence.
    if (weight.values > maxJsonWeight.values) {
        qCWarning(albumLog, "The %s holds more than %lld values, far more than any album; it is not read.", file,
                  static_cast<long long>(maxJsonWeight.values));
        return true;
    }
    if (weight.filledContainers > maxJsonWeight.filledContainers) {
        qCWarning(albumLog, "The %s holds more than %lld arrays and objects, far more than any album; it is not read.",
                  file, static_cast<long long>(maxJsonWeight.filledContainers));
        return true;
    }
    return false;
}

Category readCategory(const QJsonArray& entry) {
    Category category;
    // A short entry or a non-string position reads as empty text, and a missing or non-numeric
    // third position reads as number 0.
    category.name = jsonStringAt(entry, 0);
    category.secondText = jsonStringAt(entry, 1);
    category.number = jsonIntAt(entry, 2, 0);
    return category;
}

Item readItem(const QJsonArray& entry) {
    Item item;
    item.jaName = jsonStringAt(entry, 0);
    item.enName = jsonStringAt(entry, 1);
    // A texture that fails validTexture is stored as empty text, the same as having none.
    item.texture = validTexture(jsonStringAt(entry, 2));
    return item;
}

// `cutGrids` counts the cards whose grid was longer than the bound.
RecipeCard readCard(const QJsonArray& entry, qsizetype& cutGrids) {
    RecipeCard card;
    // This is -1 when the first position is not a number, and it is kept even when out of range.
    card.category = jsonIntAt(entry, 0, -1);
    card.itemId = jsonStringAt(entry, 1);
    // Any array at position 2 marks a crafting recipe, even an empty array; null or a string there
    // leaves hasGrid false and the grid empty.
    if (entry.size() > 2 && entry.at(2).isArray()) {
        card.hasGrid = true;
        const QJsonArray grid = entry.at(2).toArray();
        const qsizetype entries = std::min(grid.size(), maxGridEntries);
        // A 70-entry grid keeps its first 64 entries and adds one to cutGrids.
        cutGrids += entries < grid.size() ? 1 : 0;
        card.grid.reserve(entries);
        for (qsizetype i = 0; i < entries; ++i) {
            // A cell that is not a string reads as empty text, like an empty cell.
            card.grid.append(jsonStringAt(grid, i));
        }
    }
    // The count is 1 when it is missing or not a number.
    card.count = jsonIntAt(entry, 3, 1);
    card.how = jsonStringAt(entry, 4);
    card.search = jsonStringAt(entry, 5);
    return card;
}

}  // namespace

bool parseMaster(const QByteArray& bytes, Master& master) {
    // The weight check comes before fromJson, so a file over maxJsonWeight never reaches the JSON
    // reader.
    if (isTooHeavy(bytes, "recipe master")) {
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject top = document.object();
    const QJsonValue cats = top.value(QLatin1String("cats"));
    const QJsonValue items = top.value(QLatin1String("items"));
    const QJsonValue cards = top.value(QLatin1String("cards"));
    // Every shape check comes before any reading, so each false return leaves the caller's master
    // untouched.
    if (!cats.isArray() || !items.isObject() || !cards.isArray()) {
        return false;
    }

    Master fresh;
    const char* const file = "recipe master";
    const QJsonArray catList = cats.toArray();
    const qsizetype categoryCount = boundedCount(catList.size(), maxCategories, file, "categories");
    fresh.categories.reserve(categoryCount);
    for (qsizetype i = 0; i < categoryCount; ++i) {
        fresh.categories.append(readCategory(arrayOf(catList.at(i))));
    }
    const QJsonObject itemMap = items.toObject();
    const qsizetype itemCount = boundedCount(itemMap.size(), maxItems, file, "items");
    fresh.items.reserve(itemCount);
    // The size test stops after itemCount insertions; the items kept are the first ones in the
    // object's iteration order.
    for (auto it = itemMap.constBegin(); fresh.items.size() < itemCount && it != itemMap.constEnd(); ++it) {
        fresh.items.insert(it.key(), readItem(arrayOf(it.value())));
    }
    const QJsonArray cardList = cards.toArray();
    const qsizetype cardCount = boundedCount(cardList.size(), maxCards, file, "recipe cards");
    fresh.cards.reserve(cardCount);
    // This counts across all cards, so the grid cut is logged once rather than once per card.
    qsizetype cutGrids = 0;
    for (qsizetype i = 0; i < cardCount; ++i) {
        fresh.cards.append(readCard(arrayOf(cardList.at(i)), cutGrids));
    }
    if (cutGrids > 0) {
        qCWarning(albumLog, "%lld recipe cards hold grids of more than %lld entries; the rest of each is left out.",
                  static_cast<long long>(cutGrids), static_cast<long long>(maxGridEntries));
    }
    // The number rule of every other position, with the card count as default.
    fresh.total = jsonIntAt(QJsonArray{top.value(QLatin1String("total"))}, 0,
                            static_cast<int>(fresh.cards.size()));

    // total was set just above from the cards kept, so a 60000-card file without a numeric "total"
    // gets 50000; the caller's master changes only here.
    master = std::move(fresh);
    return true;
}

Overlay parseOverlay(const QByteArray& bytes) {
    Overlay overlay;
    // QByteArray::trimmed removes exactly the six ASCII white-space bytes.
    if (bytes.trimmed().isEmpty()) {
        return overlay;
    }
    const char* const file = "language overlay";
    // A blank file has already returned above, so it is never weighed or logged.
    if (isTooHeavy(bytes, file)) {
        return overlay;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return overlay;
    }
    const QJsonObject top = document.object();
    const QJsonValue names = top.value(QLatin1String("cat_names"));
    if (names.isArray()) {
        const QJsonArray list = names.toArray();
        const qsizetype nameCount = boundedCount(list.size(), maxCategories, file, "category names");
        overlay.categoryNames.reserve(nameCount);
        for (qsizetype i = 0; i < nameCount; ++i) {
            // A non-string name stays as an empty entry, so later names keep their category
            // numbers.
            overlay.categoryNames.append(jsonStringAt(list, i));
        }
    }
    const QJsonValue items = top.value(QLatin1String("items"));
    if (items.isObject()) {
        const QJsonObject map = items.toObject();
        const qsizetype memberCount = boundedCount(map.size(), maxItems, file, "item names");
        auto it = map.constBegin();
        // The iterator moves with i, and memberCount never exceeds the map's size, so it stops at
        // or before the end; a non-string value is skipped but still uses one of the bounded
        // slots.
        for (qsizetype i = 0; i < memberCount; ++i, ++it) {
            if (it.value().isString()) {
                overlay.itemNames.insert(it.key(), it.value().toString());
            }
        }
    }
    return overlay;
}

QString validTexture(const QString& texture) {
    // \A and \z rather than ^ and $: a "$" would also match before a final
    // line feed and let "name\n" through.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9_]{1,64}\\z"));
    // Only a whole-text match returns the input; anything else, including an empty text, gives an
    // empty text.
    return pattern.match(texture).hasMatch() ? texture : QString();
}

QString overlayPath(const QString& language) {
    // The comparison is case-sensitive, so "JA" still gets an overlay path.
    if (language == QLatin1String("ja")) {
        return {};
    }
    // The language is inserted as given; for example, "en" gives "data/recipes.en.json".
    return QStringLiteral("data/recipes.%1.json").arg(language);
}

QString picturePath(const QString& texture) {
    return QStringLiteral("assets/img/recipes/%1.png").arg(texture);
}

}  // namespace tarven::qt::album
