// The album's back end on its own thread: loads the master and overlay from
// the disk cache and then from the site, hands out immutable snapshots, and
// downloads the recipe pictures into the cache. Reached only through signals
// and slots; every answer of a load carries its generation.
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "qt/album/album_site.hpp"
#include "qt/album/disk_cache.hpp"
#include "qt/album/records.hpp"
#include "qt/album/snapshot.hpp"

class QNetworkAccessManager;
class QNetworkReply;

Q_DECLARE_METATYPE(tarven::qt::album::SnapshotHandle)

namespace tarven::qt::album {

class AlbumWorker : public QObject {
    Q_OBJECT

public:
    // The body on success; no value on any failure.
    using FetchResult = std::optional<QByteArray>;
    using Completion = std::function<void(FetchResult)>;

    static constexpr qint64 dataCap = 16777216;
    static constexpr qint64 pictureCap = 2097152;
    // A transfer in which no byte moves for this long is given up.
    static constexpr int transferTimeoutMs = 15000;
    // Any download is given up after this long, even while bytes trickle in:
    // long enough for a master at the cap over a slow line.
    static constexpr int downloadTimeLimitMs = 120000;
    static constexpr int picturesAtOnce = 4;
    static constexpr qint64 readAhead = 1048576;

    AlbumWorker(QString cacheFolder, AlbumSite site, qint64 cacheCap, QObject* parent);
    ~AlbumWorker() override;

    // For tests only: certificate authorities trusted besides the system's,
    // so a local test server can keep its TLS. Set before the first fetch.
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    // For tests only: another overall time limit of each download, so a
    // slow site need not hold a test for minutes.
    void setDownloadTimeLimit(int milliseconds);

signals:
    void snapshotReady(int generation, tarven::qt::album::SnapshotHandle handle);
    void loadFinished(int generation, bool usable);
    void cancelled(int generation);
    // `url` holds the picture itself: data:image/png;base64,...
    void pictureReady(QString texture, QString url);
    void pictureFailed(QString texture);

public slots:
    void load(int generation, QString language);
    void requestPicture(QString texture);
    void cancel();

private:
    // What a load carries from step to step.
    struct LoadContext {
        int generation = 0;
        QString language;
        QByteArray cachedMaster;
        QByteArray cachedOverlay;
        bool shown = false;
    };

    void fetch(const QString& path, qint64 maxBytes, bool picture, Completion completion);
    QNetworkAccessManager* networkManager();
    static bool isAllowedSiteUrl(const QUrl& url, bool allowInsecure);
    void abortDataReplies();
    void fetchMaster(LoadContext context);
    void fetchOverlay(LoadContext context, Master master, QByteArray masterBytes);
    void publish(const LoadContext& context, Master master, const QByteArray& masterBytes,
                 const QByteArray& overlayBytes);

    void pumpPictures();
    void startPicture(const QString& texture);
    void finishPicture(const QString& texture, const FetchResult& result);

    AlbumDiskCache cache;
    QUrl siteUrl;
    bool allowInsecure;
    QNetworkAccessManager* manager = nullptr;
    int loadGeneration = 0;
    int pictureGeneration = 0;
    QSet<QNetworkReply*> dataReplies;
    QSet<QNetworkReply*> pictureReplies;
    QStringList pictureQueue;
    QSet<QString> queuedPictures;
    QSet<QString> picturesInFlight;
    QList<QSslCertificate> extraCaCertificates;
    int downloadTimeLimit = downloadTimeLimitMs;
};

}  // namespace tarven::qt::album
