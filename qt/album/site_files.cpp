// Readers of the master file and the language overlays, and the site paths.
#include "album/site_files.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace tarven::qt::album {
namespace {

// An entry that is not an array reads as an empty one, so every later
// position keeps its number.
QJsonArray arrayOf(const QJsonValue& value) {
    return value.isArray() ? value.toArray() : QJsonArray();
}

Category readCategory(const QJsonArray& entry) {
    Category category;
    category.name = jsonStringAt(entry, 0);
    category.secondText = jsonStringAt(entry, 1);
    category.number = jsonIntAt(entry, 2, 0);
    return category;
}

Item readItem(const QJsonArray& entry) {
    Item item;
    item.jaName = jsonStringAt(entry, 0);
    item.enName = jsonStringAt(entry, 1);
    item.texture = validTexture(jsonStringAt(entry, 2));
    return item;
}

RecipeCard readCard(const QJsonArray& entry) {
    RecipeCard card;
    card.category = jsonIntAt(entry, 0, -1);
    card.itemId = jsonStringAt(entry, 1);
    if (entry.size() > 2 && entry.at(2).isArray()) {
        card.hasGrid = true;
        const QJsonArray grid = entry.at(2).toArray();
        card.grid.reserve(grid.size());
        for (qsizetype i = 0; i < grid.size(); ++i) {
            card.grid.append(jsonStringAt(grid, i));
        }
    }
    card.count = jsonIntAt(entry, 3, 1);
    card.how = jsonStringAt(entry, 4);
    card.search = jsonStringAt(entry, 5);
    return card;
}

}  // namespace

bool parseMaster(const QByteArray& bytes, Master& master) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject top = document.object();
    const QJsonValue cats = top.value(QLatin1String("cats"));
    const QJsonValue items = top.value(QLatin1String("items"));
    const QJsonValue cards = top.value(QLatin1String("cards"));
    if (!cats.isArray() || !items.isObject() || !cards.isArray()) {
        return false;
    }

    Master fresh;
    const QJsonArray catList = cats.toArray();
    fresh.categories.reserve(catList.size());
    for (const QJsonValue& entry : catList) {
        fresh.categories.append(readCategory(arrayOf(entry)));
    }
    const QJsonObject itemMap = items.toObject();
    fresh.items.reserve(itemMap.size());
    for (auto it = itemMap.constBegin(); it != itemMap.constEnd(); ++it) {
        fresh.items.insert(it.key(), readItem(arrayOf(it.value())));
    }
    const QJsonArray cardList = cards.toArray();
    fresh.cards.reserve(cardList.size());
    for (const QJsonValue& entry : cardList) {
        fresh.cards.append(readCard(arrayOf(entry)));
    }
    // The number rule of every other position, with the card count as default.
    fresh.total = jsonIntAt(QJsonArray{top.value(QLatin1String("total"))}, 0,
                            static_cast<int>(fresh.cards.size()));

    master = std::move(fresh);
    return true;
}

Overlay parseOverlay(const QByteArray& bytes) {
    Overlay overlay;
    // QByteArray::trimmed removes exactly the six ASCII white-space bytes.
    if (bytes.trimmed().isEmpty()) {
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
        overlay.categoryNames.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            overlay.categoryNames.append(jsonStringAt(list, i));
        }
    }
    const QJsonValue items = top.value(QLatin1String("items"));
    if (items.isObject()) {
        const QJsonObject map = items.toObject();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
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
    return pattern.match(texture).hasMatch() ? texture : QString();
}

QString overlayPath(const QString& language) {
    if (language == QLatin1String("ja")) {
        return {};
    }
    return QStringLiteral("data/recipes.%1.json").arg(language);
}

QString picturePath(const QString& texture) {
    return QStringLiteral("assets/img/recipes/%1.png").arg(texture);
}

}  // namespace tarven::qt::album
