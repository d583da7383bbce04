// The tests' view into a StoreBridge: the worker's flags, the update queue
// and the bridge's own bookkeeping calls, which the worker's answers would
// otherwise reach only through the event loop.
#pragma once

#include <QStringList>

#include "qt/store/store_bridge.hpp"
#include "qt/store/store_worker.hpp"

namespace tarven::qt {

class StoreBridgeProbe {
public:
    explicit StoreBridgeProbe(StoreBridge& bridge) : bridge_(bridge) {}

    StoreWorker& worker() const { return *bridge_.worker_; }
    QStringList updateQueue() const { return bridge_.updateQueue_; }
    bool updateAllRunning() const { return bridge_.updateAllRunning_; }
    int busyCount() const { return bridge_.busyCount_; }

    void beginTask(const QString& text) const { bridge_.beginTask(text); }
    void taskFinished(const QString& kind) const { bridge_.onTaskFinished(kind); }
    void setStatus(const QString& message) const { bridge_.setStatus(message); }
    void progress(int stage, qulonglong done, qulonglong total) const {
        bridge_.onOperationProgress("merrin", stage, done, total);
    }
    void brandsReady(const QVariantList& rows, const QString& packLatest) const {
        bridge_.onBrandsReady(rows, packLatest, QString());
    }
    void setPackRoot(const QString& root) const { bridge_.packRoot_ = root; }
    void catalogReady(const QVariantList& apps) const { bridge_.onCatalogReady(apps, {}); }
    void changelogReady(const QVariantMap& feeds, const QStringList& notes) const {
        bridge_.onChangelogReady(feeds, notes);
    }
    void preferencesLoaded(bool autoUpdate, const QString& agentFolder) const {
        bridge_.onPreferencesLoaded(autoUpdate, agentFolder);
    }
    void setAgentFailures(const QString& failure, const QString& actionFailure) const {
        bridge_.agentFailure_ = failure;
        bridge_.agentActionFailure_ = actionFailure;
    }
    void setManifestUrl(const QString& url) const { bridge_.manifestUrl_ = url; }
    void updateLaunchState() const { bridge_.updateLaunchState(); }

private:
    StoreBridge& bridge_;
};

}  // namespace tarven::qt
