// The recipe grid's rows: the card rows of one snapshot that pass the
// category and search filter, each with its picture address once the picture
// is on disk. Holds indices into the shared snapshot, never copies of rows.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>

#include "qt/album/snapshot.hpp"

namespace tarven::qt {

class AlbumModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        ItemRole = Qt::UserRole + 1,
        NameRole,
        TextureRole,
        ImageRole,
        CardRole,
    };
    Q_ENUM(Role)

    explicit AlbumModel(QObject* parent = nullptr);
    ~AlbumModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows another snapshot (none for an empty handle) under the same filter.
    void setSnapshot(album::SnapshotHandle handle);
    // Sets both filter values and recomputes the rows: always one reset.
    void setFilter(int category, QString query);
    // The card-row index shown at a visible row; -1 outside the rows.
    int cardAt(int row) const;
    // Records a texture's picture address and refreshes the rows showing it.
    void setPicture(const QString& texture, const QString& url);

    int category() const { return category_; }
    const QString& query() const { return query_; }
    // The recorded address of a texture's picture, or an empty text.
    QString pictureUrl(const QString& texture) const { return pictureUrls.value(texture); }

private:
    void refilter();

    album::SnapshotHandle snapshot;
    QList<int> visibleRows;
    QHash<QString, QString> pictureUrls;
    int category_ = -1;
    QString query_;
};

}  // namespace tarven::qt
