// The window's recipe album ("album"): load state, language, chips, filter,
// count and the chosen recipe card. Drives the album worker on a thread of
// its own and drops every answer that belongs to an older generation.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include "qt/album/album_model.hpp"
#include "qt/album/album_site.hpp"
#include "qt/album/album_worker.hpp"
#include "qt/album/snapshot.hpp"

namespace tarven::qt {

// hasRecipes notifies on stateChanged, and activeCategory, query and count share filterChanged, so
// each of these signals refreshes several properties.
class AlbumBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QObject* cards READ cards CONSTANT)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(int activeCategory READ activeCategory NOTIFY filterChanged)
    Q_PROPERTY(QString query READ query NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY filterChanged)
    Q_PROPERTY(bool hasRecipes READ hasRecipes NOTIFY stateChanged)
    Q_PROPERTY(int selectedCard READ selectedCard NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY selectionChanged)

public:
    // 33554432 is 32 × 1024 × 1024; passed to the worker as its cache cap.
    static constexpr qint64 cacheCap = 33554432;

    AlbumBridge(const QString& dataFolder, album::AlbumSite site, QObject* parent = nullptr);
    ~AlbumBridge() override;

    QString state() const { return state_; }
    QObject* cards() const { return model; }
    QVariantList chips() const { return chips_; }
    int activeCategory() const { return model->category(); }
    QString query() const { return model->query(); }
    int count() const { return model->rowCount(); }
    bool hasRecipes() const { return snapshot != nullptr; }
    int selectedCard() const { return selectedCard_; }
    QVariantMap selected() const { return selected_; }

signals:
    void stateChanged();
    void chipsChanged();
    void filterChanged();
    void selectionChanged();
    // The generation lets answers be matched to the request that caused them.
    void loadRequested(int generation, QString language);
    void pictureRequested(QString texture);
    void cancelRequested();

private slots:
    void onSnapshot(int generation, tarven::qt::album::SnapshotHandle handle);
    void onLoadFinished(int generation, bool usable);
    void onPictureReady(QString texture, QString url);
    void onPictureFailed(QString texture);

public:
    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void setLanguage(QString code);
    Q_INVOKABLE void setQuery(QString text);
    Q_INVOKABLE void setCategory(int category);
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void requestPicture(QString texture);

private:
    void setState(const QString& next);
    void rebuildSelected();
    QVariantMap cellMap(const QString& id);

    // Owned by this object as its Qt parent.
    AlbumModel* model;
    QThread workerThread;
    // Parentless and living on workerThread; the destructor deletes it after the thread stops.
    album::AlbumWorker* worker;
    QString language = QStringLiteral("en");
    // One of "idle", "loading", "ready", "cancelled" or "failed".
    QString state_ = QStringLiteral("idle");
    album::SnapshotHandle snapshot;
    QVariantList chips_;
    // -1 when no card is selected.
    int selectedCard_ = -1;
    QVariantMap selected_;
    // Raised by start and cancel; worker answers tagged with any other value are ignored.
    int generation = 0;
    // Set by the first start, after which setLanguage reloads on its own.
    bool started = false;
    // Textures asked of the worker and not yet answered.
    QSet<QString> requestedPictures;
    // Textures that failed; not asked again until the next start.
    QSet<QString> failedPictures;
};

}  // namespace tarven::qt
