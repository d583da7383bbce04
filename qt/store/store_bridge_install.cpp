// Installs and updates: the notice for brands by other makers, one update or
// all of them in turn, cancelling before the commit, and the progress of the
// running operation.
#include "qt/models/brand_model.hpp"
#include "qt/store/install_stage_text.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_bridge_post.hpp"

namespace tarven::qt {
namespace {

constexpr int finishingStage = 8;

}  // namespace

// The brand rows are scanned for the first matching block; a block missing from the model counts
// as not third-party, so install goes ahead without a notice.
bool StoreBridge::isThirdPartyBrand(const QString& block) const {
    for (int row = 0; row < brandModel_->rowCount(); ++row) {
        const QModelIndex index = brandModel_->index(row);
        if (brandModel_->data(index, BrandModel::BlockRole).toString() == block)
            return brandModel_->data(index, BrandModel::ThirdPartyRole).toBool();
    }
    return false;
}

void StoreBridge::dropNoticeAcceptance() {
    noticeBlock_.clear();
    setNoticeAccepted(false);
}

void StoreBridge::askForNotice(const QString& block) {
    // A new notice is shown: whatever was accepted before does not answer it.
    dropNoticeAcceptance();
    noticeBlock_ = block;
    emit consentNeeded(block);
}

// For a third-party brand the first call raises consentNeeded and returns; once acceptance is
// recorded for the same block, a second call passes and forwards noticeShown as true.
void StoreBridge::install(QString block) {
    if (busyCount_ > 0 || block.isEmpty()) {
        // The acceptance was meant for this install; it must not carry over
        // to a later one whose notice was never shown.
        dropNoticeAcceptance();
        return;
    }
    // An acceptance recorded for another block does not count and brings a fresh notice.
    if (isThirdPartyBrand(block) && (!noticeAccepted_ || noticeBlock_ != block)) {
        askForNotice(block);
        return;
    }
    // Read before it is dropped, so the worker is told whether this install's notice was accepted.
    const bool noticeShown = noticeAccepted_;
    // One acceptance covers exactly one install.
    dropNoticeAcceptance();
    cancelAvailable_ = true;
    progress_ = 0.0;
    beginTask(tr("Installing %1").arg(block));
    worker_->cancelFlag.store(false);
    const QString root = packRoot_;
    post([block, root, noticeShown](StoreWorker& worker) { worker.install(block, false, QString(), root, noticeShown); });
}

void StoreBridge::update(QString block) {
    if (busyCount_ > 0 || block.isEmpty()) return;
    updateQueue_.clear();
    updateAllRunning_ = false;
    startUpdate(block);
}

bool StoreBridge::startUpdate(const QString& block) {
    const QString jar = brandModel_->installedJarFor(block);
    if (jar.isEmpty()) {
        setStatus(tr("Nothing installed to update for %1.").arg(block));
        return false;
    }
    cancelAvailable_ = true;
    progress_ = 0.0;
    // Updates leave the acceptance in place, so each update of an update-all run forwards the same
    // noticeShown.
    const bool noticeShown = noticeAccepted_;
    beginTask(tr("Updating %1").arg(block));
    worker_->cancelFlag.store(false);
    const QString root = packRoot_;
    post([block, jar, root, noticeShown](StoreWorker& worker) { worker.install(block, true, jar, root, noticeShown); });
    return true;
}

void StoreBridge::updateAll() {
    if (busyCount_ > 0) return;
    const QStringList blocks = brandModel_->updatableBlocks();
    if (blocks.isEmpty()) {
        setStatus(tr("Everything is up to date."));
        return;
    }
    // Example: three updatable blocks; updateNext starts the first, and each successful
    // onOperationFinished takes the next, so they run one at a time.
    updateQueue_ = blocks;
    updateAllRunning_ = true;
    updateNext();
}

void StoreBridge::updateNext() {
    if (!updateQueue_.isEmpty()) {
        // A block with no installed jar ends the whole run, leaving the rest untried.
        if (startUpdate(updateQueue_.takeFirst())) return;
        updateQueue_.clear();
    }
    updateAllRunning_ = false;
}

// Clearing the queue stops an update-all run after the current item even when cancel comes too
// late to stop that item.
void StoreBridge::cancel() {
    updateQueue_.clear();
    updateAllRunning_ = false;
    // After onCommitReached the flag is false and the worker is not asked to stop.
    if (!cancelAvailable_) return;
    worker_->cancelFlag.store(true);
    setStatus(tr("Cancelling"));
}

void StoreBridge::onOperationProgress(QString block, int stage, qulonglong done, qulonglong total) {
    // Example: done 512 of total 2048 gives 0.25; with total 0, progress stays unchanged except at
    // finishingStage, which sets it to 1.
    if (total > 0) {
        progress_ = static_cast<double>(done) / static_cast<double>(total);
    } else if (stage == finishingStage) {
        progress_ = 1.0;
    }
    busyText_ = installStageText(stage, block);
    emit busyChanged();
}

void StoreBridge::onCommitReached(QString block) {
    Q_UNUSED(block);
    cancelAvailable_ = false;
    emit busyChanged();
}

void StoreBridge::onOperationFinished(QString block, bool ok, QString message, QString kind) {
    Q_UNUSED(block);
    Q_UNUSED(kind);
    cancelAvailable_ = false;
    if (ok) {
        progress_ = 1.0;
        setStatus(message);
        if (updateAllRunning_) updateNext();
    } else {
        setStatus(message);
        // One failed block ends the run; the remaining blocks are not tried.
        if (updateAllRunning_) {
            updateQueue_.clear();
            updateAllRunning_ = false;
        }
    }
    emit busyChanged();
}

}  // namespace tarven::qt
