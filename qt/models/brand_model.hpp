// The brands the store can install into the chosen Minecraft folder, one row
// per brand block with its install state there. Rows arrive whole from the
// worker's brand scan and replace the old ones by a reset.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace tarven::qt {

class BrandModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int updateCount READ updateCount NOTIFY countsChanged)
    Q_PROPERTY(int installedCount READ installedCount NOTIFY countsChanged)

public:
    enum Role {
        BlockRole = Qt::UserRole + 1,
        ModIdRole,
        LatestRole,
        InstalledVersionRole,
        AvailableVersionRole,
        StateRole,
        StateTextRole,
        CanInstallRole,
        CanUpdateRole,
        InstalledJarRole,
        ThirdPartyRole,
        ClientOnlyRole,
        NeedsFabricApiRole,
        FileSizeRole,
        LicenseRole,
        InstalledRole,
    };
    Q_ENUM(Role)

    struct Row {
        QString block;
        QString modId;
        QString latest;
        QString installedVersion;
        QString availableVersion;
        QString state;
        QString installedJar;
        QString license;
        qint64 fileSize = 0;
        bool canInstall = false;
        bool canUpdate = false;
        bool thirdParty = false;
        bool clientOnly = false;
        bool needsFabricApi = false;
    };

    explicit BrandModel(QObject* parent = nullptr);
    ~BrandModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row by the maps of `rows` (retired brands left out),
    // always with one reset followed by one countsChanged.
    void setRows(const QVariantList& rows);
    // Announces the state texts again after the language changed.
    void retranslate();

    // The install state of the first row whose block equals `block` exactly:
    // "installed", "canUpdate", "canInstall", "installedVersion" and
    // "availableVersion"; an empty map when no row has that block.
    Q_INVOKABLE QVariantMap entryFor(const QString& block) const;

    int updateCount() const;
    int installedCount() const;
    bool anyInstalled() const;
    QString installedJarFor(const QString& block) const;
    QStringList updatableBlocks() const;

signals:
    void countsChanged();

private:
    const Row* firstRowOf(const QString& block) const;

    QList<Row> rows_;
};

}  // namespace tarven::qt
