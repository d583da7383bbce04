/*
 * Decides whether a product is retired, either by its key or by its display name. Catalogue
 * entries are also checked by their "kind".
 */
#include "qt/models/retired_product.hpp"

namespace tarven::qt {

namespace {

const QString retiredNames[] = {QStringLiteral("QUORINE"), QStringLiteral("Varro")};

}  // namespace

const QStringList& retiredProductKeys() {
    static const QStringList keys{QStringLiteral("quorine"), QStringLiteral("varro")};
    return keys;
}

bool isRetiredProduct(const QString& key, const QString& name) {
    // Keys are trimmed and lower-cased so they match the lower-case key list exactly.
    const QString plainKey = key.trimmed().toLower();
    for (const QString& retired : retiredProductKeys()) {
        if (plainKey == retired) return true;
    }
    const QString plainName = name.trimmed();
    for (const QString& retired : retiredNames) {
        // Names are compared ignoring case, so the casing of the stored display names does not
        // matter; " varro " matches after trimming.
        if (plainName.compare(retired, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool isRetiredCatalogEntry(const QVariantMap& entry) {
    if (entry.value(QStringLiteral("kind")).toString() == QLatin1String("RETIRED")) return true;
    return isRetiredProduct(entry.value(QStringLiteral("id")).toString(),
                            entry.value(QStringLiteral("name")).toString());
}

}  // namespace tarven::qt
