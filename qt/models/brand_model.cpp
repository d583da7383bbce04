/*
 * Holds the brand rows built from the worker's maps and serves them to views by role and to
 * callers by block. setRows turns each map into a Row, leaves out retired products, and swaps the
 * whole list in with one reset. canInstall and canUpdate are worked out once per map; the
 * installed flag and the state text are worked out on every read. Lookups by block return the
 * first matching row, and the counts scan all rows on each call, so there is no cache to keep in
 * step.
 */
#include "qt/models/brand_model.hpp"

#include <algorithm>

#include "qt/models/brand_row_keys.hpp"
#include "qt/models/install_state_text.hpp"
#include "qt/models/retired_product.hpp"

namespace tarven::qt {

namespace {

// A brand counts as installed exactly when the scan found its jar; the state
// name plays no part.
bool isInstalled(const BrandModel::Row& row) { return !row.installedJar.isEmpty(); }

// Missing keys read as empty, false or 0. canInstall needs both NOT_INSTALLED and the worker's
// firstInstallOffer. canUpdate needs UPDATE_AVAILABLE and a found jar, so UPDATE_AVAILABLE with an
// empty installedJar gives false.
BrandModel::Row rowFrom(const QVariantMap& map) {
    const auto text = [&map](const char* key) { return map.value(QLatin1String(key)).toString(); };
    const auto flag = [&map](const char* key) { return map.value(QLatin1String(key)).toBool(); };
    BrandModel::Row row;
    row.block = text(brand_row::block);
    row.modId = text(brand_row::modId);
    row.latest = text(brand_row::latest);
    row.installedVersion = text(brand_row::installedVersion);
    row.availableVersion = text(brand_row::availableVersion);
    row.state = text(brand_row::state);
    row.installedJar = text(brand_row::installedJar);
    row.license = text(brand_row::license);
    // A missing or non-numeric size converts to 0.
    row.fileSize = map.value(QLatin1String(brand_row::fileSize)).toLongLong();
    row.thirdParty = flag(brand_row::thirdParty);
    row.clientOnly = flag(brand_row::clientOnly);
    row.needsFabricApi = flag(brand_row::needsFabricApi);
    row.canInstall = row.state == QLatin1String("NOT_INSTALLED") && flag(brand_row::firstInstallOffer);
    row.canUpdate = row.state == QLatin1String("UPDATE_AVAILABLE") && isInstalled(row);
    return row;
}

}  // namespace

BrandModel::BrandModel(QObject* parent) : QAbstractListModel(parent) {}

BrandModel::~BrandModel() = default;

// A flat list: a valid parent has no children.
int BrandModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant BrandModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_.at(index.row());
    switch (role) {
    case BlockRole: return row.block;
    case ModIdRole: return row.modId;
    case LatestRole: return row.latest;
    case InstalledVersionRole: return row.installedVersion;
    case AvailableVersionRole: return row.availableVersion;
    case StateRole: return row.state;
    // Translated at read time, which is why retranslate only has to announce a change.
    case StateTextRole: return installStateText(row.state);
    case CanInstallRole: return row.canInstall;
    case CanUpdateRole: return row.canUpdate;
    case InstalledJarRole: return row.installedJar;
    case ThirdPartyRole: return row.thirdParty;
    case ClientOnlyRole: return row.clientOnly;
    case NeedsFabricApiRole: return row.needsFabricApi;
    // Wrapped explicitly so the value keeps its 64-bit type in the variant.
    case FileSizeRole: return QVariant::fromValue<qlonglong>(row.fileSize);
    case LicenseRole: return row.license;
    // No stored field. It is derived from the jar path on every read, like updateCount and
    // anyInstalled.
    case InstalledRole: return isInstalled(row);
    default: return {};
    }
}

QHash<int, QByteArray> BrandModel::roleNames() const {
    return {
        {BlockRole, brand_row::block},
        {ModIdRole, brand_row::modId},
        {LatestRole, brand_row::latest},
        {InstalledVersionRole, brand_row::installedVersion},
        {AvailableVersionRole, brand_row::availableVersion},
        {StateRole, brand_row::state},
        {StateTextRole, brand_row::stateText},
        {CanInstallRole, brand_row::canInstall},
        {CanUpdateRole, brand_row::canUpdate},
        {InstalledJarRole, brand_row::installedJar},
        {ThirdPartyRole, brand_row::thirdParty},
        {ClientOnlyRole, brand_row::clientOnly},
        {NeedsFabricApiRole, brand_row::needsFabricApi},
        {FileSizeRole, brand_row::fileSize},
        {LicenseRole, brand_row::license},
        {InstalledRole, brand_row::installed},
    };
}

// The new list is built completely before the reset, so the reset brackets only the swap.
void BrandModel::setRows(const QVariantList& rows) {
    QList<Row> fresh;
    fresh.reserve(rows.size());
    for (const QVariant& element : rows) {
        const QVariantMap map = element.toMap();
        // The worker's rows carry no "name"; for them the block alone decides.
        if (isRetiredProduct(map.value(QLatin1String(brand_row::block)).toString(),
                             map.value(QStringLiteral("name")).toString())) {
            continue;
        }
        fresh.append(rowFrom(map));
    }
    beginResetModel();
    rows_ = std::move(fresh);
    endResetModel();
    // Sent on every call, even when the counts come out the same.
    emit countsChanged();
}

void BrandModel::retranslate() {
    // With no rows, index(-1) would be invalid, so there is nothing to announce.
    if (rows_.isEmpty()) return;
    // Only the state text depends on the language, so views refresh just that role.
    emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1), {StateTextRole});
}

// A linear scan. When two rows share a block, the later one is never found.
const BrandModel::Row* BrandModel::firstRowOf(const QString& block) const {
    const auto found =
        std::find_if(rows_.cbegin(), rows_.cend(), [&block](const Row& row) { return row.block == block; });
    return found == rows_.cend() ? nullptr : &*found;
}

QVariantMap BrandModel::entryFor(const QString& block) const {
    const Row* row = firstRowOf(block);
    if (row == nullptr) return {};
    return {
        {QLatin1String(brand_row::installed), isInstalled(*row)},
        {QLatin1String(brand_row::canUpdate), row->canUpdate},
        {QLatin1String(brand_row::canInstall), row->canInstall},
        {QLatin1String(brand_row::installedVersion), row->installedVersion},
        {QLatin1String(brand_row::availableVersion), row->availableVersion},
    };
}

int BrandModel::updateCount() const {
    return static_cast<int>(std::count_if(rows_.cbegin(), rows_.cend(), [](const Row& row) { return row.canUpdate; }));
}

int BrandModel::installedCount() const {
    return static_cast<int>(std::count_if(rows_.cbegin(), rows_.cend(), isInstalled));
}

bool BrandModel::anyInstalled() const { return std::any_of(rows_.cbegin(), rows_.cend(), isInstalled); }

QString BrandModel::installedJarFor(const QString& block) const {
    const Row* row = firstRowOf(block);
    return row == nullptr ? QString() : row->installedJar;
}

// Listed in row order. A block that appears in two updatable rows is listed twice.
QStringList BrandModel::updatableBlocks() const {
    QStringList blocks;
    for (const Row& row : rows_) {
        if (row.canUpdate) blocks.append(row.block);
    }
    return blocks;
}

}  // namespace tarven::qt
