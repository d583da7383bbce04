/*
 * Keeps the source rows whose flag role holds true. The flag's name is turned into a role number
 * whenever the flag or the source changes, and each row check then reads only that role.
 */
#include "qt/models/brand_filter.hpp"

namespace tarven::qt {

BrandFilter::BrandFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // A new source may number its roles differently, so the role is looked up again before
    // refiltering.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        resolveFlagRole();
        invalidateFilter();
    });
}

BrandFilter::~BrandFilter() = default;

QString BrandFilter::flag() const { return flag_; }

void BrandFilter::setFlag(const QString& flag) {
    if (flag == flag_) return;
    flag_ = flag;
    resolveFlagRole();
    invalidateFilter();
    emit flagChanged();
}

void BrandFilter::resolveFlagRole() {
    // Reset first, so that a missing source or an unmatched name leaves -1.
    flagRole_ = -1;
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) return;
    const QHash<int, QByteArray> names = source->roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (QString::fromUtf8(it.value()) == flag_) {
            flagRole_ = it.key();
            return;
        }
    }
}

bool BrandFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* source = sourceModel();
    // With no role resolved, every row is hidden rather than shown.
    if (flagRole_ < 0 || source == nullptr) return false;
    return source->data(source->index(sourceRow, 0, sourceParent), flagRole_).toBool();
}

}  // namespace tarven::qt
