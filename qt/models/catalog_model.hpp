// The store's catalogue: one row per product it shows, narrowed by a search
// text that the core matches against its own product table.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace tarven::qt {

class CatalogModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        NativeNameRole,
        KindRole,
        BlockRole,
        InstallableRole,
        ThirdPartyRole,
        RetiredRole,
        SiteRole,
        VersionRole,
        FileSizeRole,
        MinecraftVersionRole,
    };

    explicit CatalogModel(QObject* parent = nullptr);
    ~CatalogModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the entries of `apps` that the store still offers, in order, and
    // filters them with the current search text.
    void setApps(const QVariantList& apps);

    int totalCount() const;
    int visibleCount() const;

    // Trimmed; blanks alone show every entry. An unchanged text does nothing.
    Q_INVOKABLE void setQuery(const QString& text);
    // The whole entry shown at `visibleRow`; an empty map outside the rows.
    Q_INVOKABLE QVariantMap entryAt(int visibleRow) const;
    // The first shown row whose "id" equals `appId` exactly, else -1.
    Q_INVOKABLE int visibleRowOf(const QString& appId) const;

signals:
    void countChanged();
    void visibleChanged();

private:
    void refilter();
    bool matchesQuery(const QVariantMap& entry) const;

    QList<QVariantMap> apps_;
    QList<int> visible_;
    QString query_;
};

}  // namespace tarven::qt
