/*
 * Runs the album's downloads and loads on the worker's thread. fetch resolves a site-relative path
 * against siteUrl, refuses schemes the site does not allow, and hands its completion either the
 * body or no value. A load first shows any cached master and overlay that parse, then fetches the
 * master and then the language's overlay, caches bytes that changed, and publishes a new snapshot
 * only when they differ from what was shown. Every completion compares its generation with
 * loadGeneration or pictureGeneration, so cancel and the destructor, which bump both and abort all
 * replies, make every pending answer stale. Replies sit in two sets, so a new load can abort data
 * downloads while pictures go on.
 */
#include "qt/album/album_worker.hpp"

#include <memory>
#include <mutex>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include "qt/album/site_files.hpp"

namespace tarven::qt::album {
namespace {

// Registers SnapshotHandle under its full name once per process, so queued signal connections
// across threads can carry it.
void registerSnapshotType() {
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<SnapshotHandle>("tarven::qt::album::SnapshotHandle");
    });
}

// Aborting can finish a reply at once, and its handler then edits the set it
// belongs to; so the walk is always over a copy.
void abortAll(const QSet<QNetworkReply*>& replies) {
    for (QNetworkReply* reply : replies) reply->abort();
}

}  // namespace

AlbumWorker::AlbumWorker(QString cacheFolder, AlbumSite site, qint64 cacheCap, QObject* parent)
    : QObject(parent),
      cache(cacheFolder, cacheCap),
      siteUrl(std::move(site.url)),
      allowInsecure(site.allowInsecure) {
    registerSnapshotType();
    const QString path = siteUrl.path(QUrl::FullyDecoded);
    if (!path.endsWith(u'/')) siteUrl.setPath(path + u'/', QUrl::DecodedMode);
}

AlbumWorker::~AlbumWorker() {
    // Whatever still finishes while going away belongs to no one: make every
    // completion stale so none answers or starts another download.
    ++loadGeneration;
    ++pictureGeneration;
    abortAll(QSet<QNetworkReply*>(dataReplies));
    abortAll(QSet<QNetworkReply*>(pictureReplies));
}

void AlbumWorker::setExtraCaCertificates(const QList<QSslCertificate>& certificates) {
    extraCaCertificates = certificates;
}

void AlbumWorker::setDownloadTimeLimit(int milliseconds) {
    downloadTimeLimit = milliseconds;
}

QNetworkAccessManager* AlbumWorker::networkManager() {
    // Made on the first fetch, so it belongs to the thread that runs fetch; as a child of the
    // worker it is deleted with it.
    if (manager == nullptr) manager = new QNetworkAccessManager(this);
    return manager;
}

// An invalid URL is refused, https always passes, and http or file pass only with allowInsecure;
// ftp never passes.
bool AlbumWorker::isAllowedSiteUrl(const QUrl& url, bool allowInsecure) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme();
    if (scheme == u"https") return true;
    return allowInsecure && (scheme == u"http" || scheme == u"file");
}

void AlbumWorker::fetch(const QString& path, qint64 maxBytes, bool picture, Completion completion) {
    // Resolving an absolute URL replaces the site entirely, so the scheme test below is what keeps
    // such a path to an allowed scheme.
    const QUrl resolved = siteUrl.resolved(QUrl(path, QUrl::TolerantMode));
    if (!isAllowedSiteUrl(resolved, allowInsecure)) {
        // Answered on a later turn, never inside the caller.
        QTimer::singleShot(0, this, [completion = std::move(completion)] { completion(std::nullopt); });
        return;
    }
    QNetworkRequest request(resolved);
    request.setTransferTimeout(transferTimeoutMs);
    // Redirects are followed unless one would go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The default TLS settings are replaced only when test authorities were given; otherwise the
    // request keeps its own.
    if (!extraCaCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraCaCertificates);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = networkManager()->get(request);
    // Bounds what the network thread reads ahead of the read handler, so
    // passing the cap stops the transfer itself, not only its keeping.
    reply->setReadBufferSize(readAhead);
    (picture ? pictureReplies : dataReplies).insert(reply);
    // The transfer time-out fires only when no byte moves; a site that drips
    // a byte now and then is cut off here. Aborted, the download fails like
    // any other; the timer goes with the reply.
    QTimer::singleShot(downloadTimeLimit, reply, [reply] { reply->abort(); });

    // Shared because both handlers outlive this call: readyRead fills the body and may set
    // overCap, finished reads both.
    auto body = std::make_shared<QByteArray>();
    auto overCap = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body, overCap, maxBytes] {
        // After an abort the reply is closed and has nothing more to read.
        if (!reply->isOpen()) return;
        body->append(reply->readAll());
        // With pictureCap 2097152, a body reaching 2097153 bytes aborts the transfer at once
        // instead of keeping it.
        if (body->size() > maxBytes) {
            *overCap = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body, overCap, maxBytes, picture, resolved, completion = std::move(completion)] {
                (picture ? pictureReplies : dataReplies).remove(reply);
                FetchResult result;
                // Every abort, whether by cancel, the destructor, the time limit or the cap,
                // finishes with OperationCanceledError and leaves no value.
                if (reply->error() != QNetworkReply::OperationCanceledError) {
                    // Takes the bytes that arrived after the last readyRead; they can push the
                    // body past the cap, hence the size test below.
                    if (reply->isOpen()) body->append(reply->readAll());
                    const bool failed = *overCap || reply->error() != QNetworkReply::NoError ||
                                        body->size() > maxBytes;
                    if (!failed) {
                        // A file URL has no HTTP status, so an error-free read is enough; other
                        // schemes need exactly 200, so a 203 or 206 gives no value.
                        if (resolved.scheme() == u"file") {
                            result = *body;
                        } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
                            result = *body;
                        }
                    }
                }
                // deleteLater rather than delete, because the reply is still emitting finished.
                reply->deleteLater();
                // Called for cancelled replies too, with no value; each caller's generation check
                // discards those.
                completion(std::move(result));
            });
}

// Picture downloads are left running; only a load's master and overlay downloads are aborted.
void AlbumWorker::abortDataReplies() {
    abortAll(QSet<QNetworkReply*>(dataReplies));
}

void AlbumWorker::load(int generation, QString language) {
    // The generation is set to the caller's value, so completions carrying any other value are
    // dropped.
    loadGeneration = generation;
    abortDataReplies();

    LoadContext context{generation, std::move(language), {}, {}, false};
    const QString overlayKey = overlayPath(context.language);
    // Nothing larger than a download may be is ever cached, so nothing larger is read.
    context.cachedMaster = cache.read(masterPath.toString(), dataCap).value_or(QByteArray());
    // An empty key means the language has no overlay, and the cached overlay stays empty.
    if (!overlayKey.isEmpty()) context.cachedOverlay = cache.read(overlayKey, dataCap).value_or(QByteArray());

    Master master;
    // Cached content is shown at once; shown lets publish skip an identical snapshot once the site
    // answers.
    if (!context.cachedMaster.isEmpty() && parseMaster(context.cachedMaster, master)) {
        emit snapshotReady(generation, buildSnapshot(std::move(master), parseOverlay(context.cachedOverlay),
                                                     context.language));
        context.shown = true;
    }
    // The site is asked even when the cache was shown, so a changed master replaces it.
    fetchMaster(std::move(context));
}

void AlbumWorker::fetchMaster(LoadContext context) {
    fetch(masterPath.toString(), dataCap, false, [this, context](FetchResult result) {
        if (context.generation != loadGeneration) return;
        Master master;
        // A failed or unparsable master ends the load; usable is then true only if the cache was
        // shown.
        if (!result || !parseMaster(*result, master)) {
            emit loadFinished(context.generation, context.shown);
            return;
        }
        // Only changed bytes are written, so an unchanged file keeps its modification time, which
        // prune uses to pick what to evict.
        if (*result != context.cachedMaster) cache.write(masterPath.toString(), *result);
        fetchOverlay(context, std::move(master), *result);
    });
}

void AlbumWorker::fetchOverlay(LoadContext context, Master master, QByteArray masterBytes) {
    const QString overlayKey = overlayPath(context.language);
    if (overlayKey.isEmpty()) {
        publish(context, std::move(master), masterBytes, QByteArray());
        return;
    }
    fetch(overlayKey, dataCap, false,
          [this, context, overlayKey, master = std::move(master),
           masterBytes = std::move(masterBytes)](FetchResult result) mutable {
              if (context.generation != loadGeneration) return;
              // A failed overlay download does not fail the load; the cached overlay, possibly
              // empty, is used instead.
              if (!result) {
                  publish(context, std::move(master), masterBytes, context.cachedOverlay);
                  return;
              }
              // Unlike the master, overlay bytes are cached as fetched, without being parsed
              // first.
              if (*result != context.cachedOverlay) cache.write(overlayKey, *result);
              publish(context, std::move(master), masterBytes, *result);
          });
}

void AlbumWorker::publish(const LoadContext& context, Master master, const QByteArray& masterBytes,
                          const QByteArray& overlayBytes) {
    if (context.generation != loadGeneration) return;
    // When the site returns the same master and overlay bytes that were shown from the cache, only
    // loadFinished(true) is sent and no second snapshot.
    if (context.shown && masterBytes == context.cachedMaster && overlayBytes == context.cachedOverlay) {
        emit loadFinished(context.generation, true);
        return;
    }
    emit snapshotReady(context.generation,
                       buildSnapshot(std::move(master), parseOverlay(overlayBytes), context.language));
    emit loadFinished(context.generation, true);
}

void AlbumWorker::cancel() {
    // The generation being ended is reported, the value before the increment.
    const int cancelledGeneration = loadGeneration;
    ++loadGeneration;
    ++pictureGeneration;
    // The sets are emptied before aborting, so each finished handler finds nothing to remove, and
    // its stale generation stops it from answering.
    const QSet<QNetworkReply*> data = std::exchange(dataReplies, {});
    const QSet<QNetworkReply*> pictures = std::exchange(pictureReplies, {});
    // Clearing the queue and both name sets lets a later request for the same texture start
    // afresh.
    pictureQueue.clear();
    queuedPictures.clear();
    picturesInFlight.clear();
    abortAll(data);
    abortAll(pictures);
    emit cancelled(cancelledGeneration);
}

}  // namespace tarven::qt::album
