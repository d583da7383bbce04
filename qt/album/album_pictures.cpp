// The worker's picture downloads: at most four at once in request order, one
// download per name however often it is asked for, PNGs only. A picture is
// answered with its own bytes as a data address, never with the path of the
// cached copy: the window shows exactly what was read and checked here, and
// nothing opens the cache file by its name a second time.
#include "qt/album/album_worker.hpp"
#include "qt/album/site_files.hpp"

namespace tarven::qt::album {
namespace {

bool isPng(const QByteArray& bytes) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(signature);
}

QString pictureKey(const QString& texture) {
    return QStringLiteral("images/%1.png").arg(texture);
}

QString pictureAddress(const QByteArray& png) {
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

}  // namespace

void AlbumWorker::requestPicture(QString texture) {
    const QString name = validTexture(texture);
    if (name.isEmpty()) {
        emit pictureFailed(texture);
        return;
    }
    // Read once through the bounded reader: a regular file of the cache, no
    // link, no larger than a download may be. Anything else there is not
    // shown, and the picture is downloaded again in its place.
    const std::optional<QByteArray> cached = cache.read(pictureKey(name), pictureCap);
    if (cached && isPng(*cached)) {
        emit pictureReady(texture, pictureAddress(*cached));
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
    if (result && isPng(*result) && cache.write(key, *result)) {
        emit pictureReady(texture, pictureAddress(*result));
    } else {
        emit pictureFailed(texture);
    }
    pumpPictures();
}

}  // namespace tarven::qt::album
