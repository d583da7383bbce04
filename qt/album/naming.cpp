// Display names per language and the hidden-brand test.
#include "qt/album/naming.hpp"

namespace tarven::qt::album {
namespace {

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

// Only the test trims; the returned `a` keeps its spaces.
QString trimmedOr(const QString& a, const QString& b) {
    return isBlank(a) ? b : a;
}

QString displayName(const Master& master, const Overlay& overlay, const QString& language,
                    const QString& id) {
    const auto item = master.items.constFind(id);
    if (item == master.items.constEnd()) {
        return id;
    }
    // "ja" and "en" never look at the overlay.
    if (language == QLatin1String("ja")) {
        return trimmedOr(item->jaName, id);
    }
    if (language == QLatin1String("en")) {
        return trimmedOr(item->enName, id);
    }
    // For language "de" with a blank overlay name, a blank English name and Japanese name "X", the
    // result is "X".
    const QString translated = overlay.itemNames.value(id);
    if (!isBlank(translated)) {
        return translated;
    }
    return trimmedOr(item->enName, trimmedOr(item->jaName, id));
}

QString categoryName(const Master& master, const Overlay& overlay, const QString& language,
                     int index) {
    if (index < 0 || index >= master.categories.size()) {
        return {};
    }
    // Overlay category names are matched by position and used for any language other than "ja",
    // "en" included; an overlay shorter than the master falls back to the master's name.
    if (language != QLatin1String("ja") && index < overlay.categoryNames.size() &&
        !isBlank(overlay.categoryNames.at(index))) {
        return overlay.categoryNames.at(index);
    }
    return master.categories.at(index).name;
}

bool isHiddenBrand(const QString& key, const QString& name) {
    // The key is trimmed and lower-cased, so " Varro " matches "varro".
    const QString foldedKey = key.trimmed().toLower();
    if (foldedKey == QLatin1String("quorine") || foldedKey == QLatin1String("varro")) {
        return true;
    }
    const QString trimmedName = name.trimmed();
    return trimmedName.compare(QLatin1String("QUORINE"), Qt::CaseInsensitive) == 0 ||
           trimmedName.compare(QLatin1String("Varro"), Qt::CaseInsensitive) == 0;
}

bool isHiddenItem(const Master& master, const QString& id) {
    const auto item = master.items.constFind(id);
    if (item == master.items.constEnd()) {
        // An id missing from the master is still tested as a key, with no name.
        return isHiddenBrand(id, QString());
    }
    return isHiddenBrand(id, item->enName) || isHiddenBrand(id, item->jaName);
}

}  // namespace tarven::qt::album
