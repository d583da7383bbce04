/*
 * Holds catalog entries as maps and exposes a filtered view of them. setApps drops retired entries
 * and keeps the rest in apps_. refilter rebuilds visible_, a list of indices into apps_, inside
 * one model reset, asking the core whether each id matches the trimmed query. Row numbers seen by
 * views and by entryAt are positions in visible_, not in apps_. data maps a role to an entry key
 * through roleKeys.
 */
#include "qt/models/catalog_model.hpp"

#include <cstdint>
#include <iterator>

#include <tarven/tarven.h>

#include "qt/models/retired_product.hpp"

namespace tarven::qt {

namespace {

// Pairs the role name views use with the key the entry map holds.
struct RoleKey {
    const char* roleName;
    const char* entryKey;
};

// Indexed by role - IdRole.
constexpr RoleKey roleKeys[] = {
    {"appId", "id"},
    {"name", "name"},
    {"nativeName", "native_name"},
    {"kind", "kind"},
    {"block", "brand_block"},
    {"installable", "installable"},
    {"thirdParty", "third_party"},
    {"retired", "retired"},
    {"site", "site"},
    {"version", "version"},
    {"fileSize", "file_size"},
    {"minecraftVersion", "minecraft_version"},
};
// Bounds both data and roleNames. data indexes the table by role - IdRole, so its order must
// follow the role numbers from IdRole on.
constexpr int roleCount = static_cast<int>(std::size(roleKeys));

}  // namespace

CatalogModel::CatalogModel(QObject* parent) : QAbstractListModel(parent) {}

CatalogModel::~CatalogModel() = default;

int CatalogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

QVariant CatalogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= visible_.size()) return {};
    // Roles outside the table answer an empty value instead of reading past it.
    if (role < IdRole || role >= IdRole + roleCount) return {};
    // Worked case: IdRole + 4 reads the entry's "brand_block" for the role named "block".
    const QVariant value = apps_.at(visible_.at(index.row())).value(QLatin1String(roleKeys[role - IdRole].entryKey));
    switch (role) {
    case InstallableRole:
    case ThirdPartyRole:
    // A missing key converts to false, 0 or an empty string.
    case RetiredRole: return value.toBool();
    case FileSizeRole: return QVariant::fromValue<qint64>(value.toLongLong());
    default: return value.toString();
    }
}

QHash<int, QByteArray> CatalogModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleCount; ++i) names.insert(IdRole + i, roleKeys[i].roleName);
    return names;
}

void CatalogModel::setApps(const QVariantList& apps) {
    apps_.clear();
    for (const QVariant& element : apps) {
        QVariantMap entry = element.toMap();
        if (isRetiredCatalogEntry(entry)) continue;
        apps_.append(std::move(entry));
    }
    refilter();
    // Sent after refilter, so listeners see the new visible list too.
    emit countChanged();
}

int CatalogModel::totalCount() const { return static_cast<int>(apps_.size()); }

int CatalogModel::visibleCount() const { return static_cast<int>(visible_.size()); }

void CatalogModel::setQuery(const QString& text) {
    // Compared after trimming, so an edit that only adds blanks causes no reset; a query of blanks
    // shows everything.
    const QString trimmed = text.trimmed();
    if (trimmed == query_) return;
    query_ = trimmed;
    refilter();
}

QVariantMap CatalogModel::entryAt(int visibleRow) const {
    // Out of range, including negative, gives an empty map.
    if (visibleRow < 0 || visibleRow >= visible_.size()) return {};
    return apps_.at(visible_.at(visibleRow));
}

// Searches visible rows only, so an id that exists but is filtered out also gives -1.
int CatalogModel::visibleRowOf(const QString& appId) const {
    for (int row = 0; row < visible_.size(); ++row) {
        if (apps_.at(visible_.at(row)).value(QStringLiteral("id")).toString() == appId) return row;
    }
    return -1;
}

void CatalogModel::refilter() {
    beginResetModel();
    visible_.clear();
    for (int i = 0; i < apps_.size(); ++i) {
        // An empty query shows every entry without asking the core.
        if (query_.isEmpty() || matchesQuery(apps_.at(i))) visible_.append(i);
    }
    endResetModel();
    emit visibleChanged();
}

bool CatalogModel::matchesQuery(const QVariantMap& entry) const {
    // The match rule is the core's: it compares against its own product
    // table, so an id that table lacks never matches. A failed call counts as
    // no match.
    const QByteArray id = entry.value(QStringLiteral("id")).toString().toUtf8();
    const QByteArray query = query_.toUtf8();
    tarven_error error;
    tarven_error_init(&error);
    int32_t match = 0;
    // Lengths are passed alongside the pointers, so the core is given each text's byte count
    // explicitly.
    const int status = tarven_catalog_match(id.constData(), static_cast<uint64_t>(id.size()), query.constData(),
                                            static_cast<uint64_t>(query.size()), &match, &error);
    return status == TARVEN_OK && match != 0;
}

}  // namespace tarven::qt
