/*
 * AlbumModel lists the card rows of a shared snapshot that pass the current category and search
 * filter. visibleRows holds indices into the snapshot's rows, and refilter recomputes it through
 * filterCards each time the snapshot or the filter changes, always inside a model reset. Picture
 * addresses are kept by texture apart from the snapshot, so they outlive both snapshot and filter
 * changes.
 */
#include "qt/album/album_model.hpp"

namespace tarven::qt {

AlbumModel::AlbumModel(QObject* parent) : QAbstractListModel(parent) {}

AlbumModel::~AlbumModel() = default;

int AlbumModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(visibleRows.size());
}

QVariant AlbumModel::data(const QModelIndex& index, int role) const {
    // Gives an empty QVariant for an invalid or out-of-range index, or when there is no snapshot.
    if (!index.isValid() || !snapshot || index.row() >= visibleRows.size()) return {};
    const album::CardRow& row = snapshot->rows.at(visibleRows.at(index.row()));
    switch (role) {
    case ItemRole:
        return snapshot->master.cards.at(row.card).itemId;
    case NameRole:
        return row.name;
    case TextureRole:
        return row.texture;
    case ImageRole:
        // Empty until setPicture records an address for this texture.
        return pictureUrls.value(row.texture);
    case CardRole:
        return row.card;
    default:
        return {};
    }
}

QHash<int, QByteArray> AlbumModel::roleNames() const {
    return {{ItemRole, "itemId"},
            {NameRole, "name"},
            {TextureRole, "texture"},
            {ImageRole, "imageUrl"},
            {CardRole, "card"}};
}

void AlbumModel::refilter() {
    visibleRows.clear();
    // No snapshot means no rows.
    if (snapshot) visibleRows = album::filterCards(*snapshot, category_, query_);
}

void AlbumModel::setSnapshot(album::SnapshotHandle handle) {
    beginResetModel();
    snapshot = std::move(handle);
    refilter();
    endResetModel();
}

void AlbumModel::setFilter(int category, QString query) {
    category_ = category;
    query_ = std::move(query);
    beginResetModel();
    refilter();
    endResetModel();
}

int AlbumModel::cardAt(int row) const {
    if (row < 0 || row >= visibleRows.size()) return -1;
    return visibleRows.at(row);
}

// Recorded even with no snapshot. Several rows can share a texture, so each visible row with it
// gets its own dataChanged, limited to ImageRole.
void AlbumModel::setPicture(const QString& texture, const QString& url) {
    pictureUrls.insert(texture, url);
    if (!snapshot) return;
    for (int row = 0; row < visibleRows.size(); ++row) {
        if (snapshot->rows.at(visibleRows.at(row)).texture != texture) continue;
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed, {ImageRole});
    }
}

}  // namespace tarven::qt
