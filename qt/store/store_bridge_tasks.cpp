// Foreground tasks and the status line: the busy count that the window's
// controls follow, and the one writer of the line it shows when idle.
#include "qt/store/retired_mention.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {

void StoreBridge::beginTask(const QString& text) {
    // A release-notes load in progress gives way to the user's task.
    worker_->stopReleaseNotes.store(true);
    ++busyCount_;
    busyText_ = text;
    emit busyChanged();
    updateLaunchState();
}

void StoreBridge::onTaskFinished(QString kind) {
    // Background jobs never counted themselves in.
    if (kind == QLatin1String(task_kind::agentRead) || kind == QLatin1String(task_kind::changelog)) return;
    if (busyCount_ > 0) --busyCount_;
    if (busyCount_ == 0) {
        busyText_.clear();
        progress_ = 0.0;
        cancelAvailable_ = false;
    }
    emit busyChanged();
    updateLaunchState();
    if (busyCount_ == 0) {
        worker_->stopReleaseNotes.store(false);
        refreshReleases();
    }
}

void StoreBridge::setStatus(const QString& message) {
    const QString shown =
        mentionsRetiredProduct(message) ? tr("That product is no longer available from Pelmont Store.") : message;
    if (shown == statusLine_) return;
    statusLine_ = shown;
    emit statusChanged();
}

}  // namespace tarven::qt
