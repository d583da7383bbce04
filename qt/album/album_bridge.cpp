/*
 * AlbumBridge exposes the album's load state, chips, filter and selection to QML and runs an
 * AlbumWorker on a thread of its own, talking to it only through signals. start and cancel bump a
 * generation number that travels with each load request, and onSnapshot and onLoadFinished drop
 * answers carrying any other number. The state is one of the strings "idle", "loading", "ready",
 * "cancelled" or "failed". Picture requests are held back while a texture is pending, failed or
 * already has an address in the model.
 */
#include "qt/album/album_bridge.hpp"

#include <QDir>

#include "qt/album/site_files.hpp"

namespace tarven::qt {

// The worker gets no parent so it can move to another thread; its cache folder is "album-cache"
// under the data folder.
AlbumBridge::AlbumBridge(const QString& dataFolder, album::AlbumSite site, QObject* parent)
    : QObject(parent),
      model(new AlbumModel(this)),
      worker(new album::AlbumWorker(QDir(dataFolder).filePath(QStringLiteral("album-cache")),
                                    std::move(site), cacheCap, nullptr)) {
    // Moved before the thread starts, so the connections below deliver to it as queued calls on
    // the worker thread.
    worker->moveToThread(&workerThread);
    connect(this, &AlbumBridge::loadRequested, worker, &album::AlbumWorker::load);
    connect(this, &AlbumBridge::pictureRequested, worker, &album::AlbumWorker::requestPicture);
    connect(this, &AlbumBridge::cancelRequested, worker, &album::AlbumWorker::cancel);
    connect(worker, &album::AlbumWorker::snapshotReady, this, &AlbumBridge::onSnapshot);
    connect(worker, &album::AlbumWorker::loadFinished, this, &AlbumBridge::onLoadFinished);
    connect(worker, &album::AlbumWorker::pictureReady, this, &AlbumBridge::onPictureReady);
    connect(worker, &album::AlbumWorker::pictureFailed, this, &AlbumBridge::onPictureFailed);
    workerThread.start(QThread::InheritPriority);
}

// The blocking cancel runs on the worker thread and waits for it. The worker has no parent, so it
// is deleted by hand only after its thread has stopped.
AlbumBridge::~AlbumBridge() {
    // The worker never blocks outside its event loop, so this wait is short.
    QMetaObject::invokeMethod(worker, &album::AlbumWorker::cancel, Qt::BlockingQueuedConnection);
    workerThread.quit();
    workerThread.wait();
    delete worker;
}

// Signals only a real change.
void AlbumBridge::setState(const QString& next) {
    if (next == state_) return;
    state_ = next;
    emit stateChanged();
}

// Ignored while loading, or when ready with a snapshot already in this language. Clearing
// failedPictures lets textures that failed before be requested again.
void AlbumBridge::start() {
    if (state_ == u"loading") return;
    if (state_ == u"ready" && snapshot && snapshot->language == language) return;
    ++generation;
    started = true;
    failedPictures.clear();
    setState(QStringLiteral("loading"));
    emit loadRequested(generation, language);
}

// Only a running load can be cancelled; the new generation makes late answers stale. The state
// falls back to ready if an older snapshot is still shown.
void AlbumBridge::cancel() {
    if (state_ != u"loading") return;
    ++generation;
    requestedPictures.clear();
    setState(snapshot ? QStringLiteral("ready") : QStringLiteral("cancelled"));
    emit cancelRequested();
}

void AlbumBridge::setLanguage(QString code) {
    if (code.isEmpty() || code == language) return;
    // Cancelled while the old language is still set, so cancel still sees the "loading" state.
    if (state_ == u"loading") cancel();
    language = std::move(code);
    snapshot.reset();
    model->setSnapshot({});
    chips_.clear();
    selectedCard_ = -1;
    selected_.clear();
    requestedPictures.clear();
    failedPictures.clear();
    emit chipsChanged();
    emit filterChanged();
    emit selectionChanged();
    // Set to "idle" before start runs, so start neither skips as loading nor as ready.
    setState(QStringLiteral("idle"));
    if (started) start();
}

// The parameter's trailing underscore keeps it from hiding the member. Stale or empty handles are
// dropped. stateChanged is emitted even when the state is unchanged, because hasRecipes notifies
// on it.
void AlbumBridge::onSnapshot(int generation_, album::SnapshotHandle handle) {
    if (generation_ != generation || !handle) return;
    snapshot = std::move(handle);
    model->setSnapshot(snapshot);
    chips_.clear();
    for (const album::Chip& chip : snapshot->chips) {
        chips_.append(QVariantMap{{QStringLiteral("label"), chip.label},
                                  {QStringLiteral("category"), chip.category}});
    }
    emit chipsChanged();
    emit filterChanged();
    rebuildSelected();
    emit selectionChanged();
    emit stateChanged();
}

void AlbumBridge::onLoadFinished(int generation_, bool usable) {
    if (generation_ != generation) return;
    setState(usable ? QStringLiteral("ready") : QStringLiteral("failed"));
}

// Picture answers carry no generation and are always recorded; the selection map is rebuilt only
// while a card is selected.
void AlbumBridge::onPictureReady(QString texture, QString url) {
    requestedPictures.remove(texture);
    model->setPicture(texture, url);
    if (selectedCard_ >= 0) {
        rebuildSelected();
        emit selectionChanged();
    }
}

// Remembered, so requestPicture skips the texture until start clears the set.
void AlbumBridge::onPictureFailed(QString texture) {
    requestedPictures.remove(texture);
    failedPictures.insert(texture);
}

// Keeps the current category; setCategory below keeps the current query, and each causes one model
// reset.
void AlbumBridge::setQuery(QString text) {
    model->setFilter(model->category(), std::move(text));
    emit filterChanged();
}

void AlbumBridge::setCategory(int category) {
    model->setFilter(category, model->query());
    emit filterChanged();
}

// The visible row becomes a card-row index; selectedCard_ stores that row's card value, not the
// index.
void AlbumBridge::select(int row) {
    const int index = model->cardAt(row);
    if (index < 0 || !snapshot) return;
    selectedCard_ = snapshot->rows.at(index).card;
    rebuildSelected();
    emit selectionChanged();
}

void AlbumBridge::clearSelection() {
    selectedCard_ = -1;
    selected_.clear();
    emit selectionChanged();
}

// A texture that validTexture turns into an empty name is ignored, as is one that already has an
// address, is pending or has failed.
void AlbumBridge::requestPicture(QString texture) {
    const QString name = album::validTexture(texture);
    if (name.isEmpty()) return;
    if (!model->pictureUrl(name).isEmpty()) return;
    if (requestedPictures.contains(name) || failedPictures.contains(name)) return;
    requestedPictures.insert(name);
    emit pictureRequested(name);
}

}  // namespace tarven::qt
