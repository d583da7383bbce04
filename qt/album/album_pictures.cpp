// The worker's picture downloads: at most four at once in request order, one
// download per name however often it is asked for, PNGs only, answered with
// the file URL of the cached copy.
#include <QFileInfo>
#include <QUrl>

#include "qt/album/album_worker.hpp"
#include "qt/album/site_files.hpp"

namespace tarven::qt::album {
namespace {

const QByteArray& pngSignature() {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

QString pictureKey(const QString& texture) {
    return QStringLiteral("images/%1.png").arg(texture);
}

// A cache hit must be the cache's own regular file, never a planted link.
bool isCachedFile(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

}  // namespace

void AlbumWorker::requestPicture(QString texture) {
    const QString name = validTexture(texture);
    if (name.isEmpty()) {
        emit pictureFailed(texture);
        return;
    }
    const QString path = cache.pathFor(pictureKey(name));
    if (isCachedFile(path)) {
        emit pictureReady(texture, fileUrlText(path));
        return;
    }
    if (queuedPictures.contains(name) || picturesInFlight.contains(name)) return;
    queuedPictures.insert(name);
    pictureQueue.append(name);
    pumpPictures();
}

void AlbumWorker::pumpPictures() {
    while (picturesInFlight.size() < picturesAtOnce && !pictureQueue.isEmpty()) {
        const QString name = pictureQueue.takeFirst();
        queuedPictures.remove(name);
        picturesInFlight.insert(name);
        startPicture(name);
    }
}

void AlbumWorker::startPicture(const QString& texture) {
    const int generation = pictureGeneration;
    fetch(picturePath(texture), pictureCap, true, [this, generation, texture](FetchResult result) {
        if (generation != pictureGeneration) return;
        finishPicture(texture, result);
    });
}

void AlbumWorker::finishPicture(const QString& texture, const FetchResult& result) {
    picturesInFlight.remove(texture);
    const QString key = pictureKey(texture);
    if (result && result->startsWith(pngSignature()) && cache.write(key, *result)) {
        emit pictureReady(texture, fileUrlText(cache.pathFor(key)));
    } else {
        emit pictureFailed(texture);
    }
    pumpPictures();
}

QString AlbumWorker::fileUrlText(const QString& path) {
    return QUrl::fromLocalFile(path).toString();
}

}  // namespace tarven::qt::album
