// The start road and the lists: settings, the Minecraft folder, the product
// list, and the brand and catalogue lists that come back from the worker.
#include <QDir>

#include "qt/models/brand_model.hpp"
#include "qt/models/catalog_model.hpp"
#include "qt/models/retired_product.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/private_files.hpp"
#include "qt/store/store_bridge_post.hpp"

namespace tarven::qt {
namespace {

// The core's operating-system code for Linux in its Minecraft-folder search.
constexpr int linuxFolderSearch = 3;

}  // namespace

// Runs once: the cache initialisation is posted without a busy count, then the config read is
// counted, and its answer in onConfigLoaded starts the folder scan and product list.
void StoreBridge::start() {
    if (started_) return;
    started_ = true;
    // A folder that cannot be made shows up as a failure of the jobs below.
    makePrivateFolder(configDir_);
    QDir().mkpath(cacheDir_);
    const QString cache = cacheDir_;
    // Jobs queued on the worker run in posting order, so initialize runs before loadConfig.
    post([cache](StoreWorker& worker) { worker.initialize(cache); });
    beginTask(tr("Reading settings"));
    const QString config = configPath_;
    post([config](StoreWorker& worker) { worker.loadConfig(config); });
}

void StoreBridge::refresh() {
    // Ignored while any foreground task is running.
    if (busyCount_ <= 0) loadProductList();
}

void StoreBridge::loadProductList() {
    // A local manifest file takes precedence over the address; with neither, only the status line
    // changes.
    if (!manifestFile_.isEmpty()) {
        beginTask(tr("Reading the product list"));
        worker_->cancelFlag.store(false);
        const QString file = manifestFile_;
        post([file](StoreWorker& worker) { worker.loadManifestFile(file); });
    } else if (!manifestUrl_.isEmpty()) {
        beginTask(tr("Checking for updates"));
        worker_->cancelFlag.store(false);
        const QString url = manifestUrl_;
        post([url](StoreWorker& worker) { worker.fetchManifest(url); });
    } else {
        setStatus(tr("No product list address is set."));
    }
}

void StoreBridge::onConfigLoaded(QString packPath, QString manifestUrl, QString language) {
    Q_UNUSED(language);  // the start-up applies the saved language itself
    // An empty address from the config keeps the current one.
    if (!manifestUrl.isEmpty() && manifestUrl != manifestUrl_) {
        manifestUrl_ = manifestUrl;
        emit manifestUrlChanged();
    }
    if (packPath != packRoot_) {
        packRoot_ = packPath;
        emit packRootChanged();
        updateLaunchState();
    }
    beginTask(tr("Reading the folder"));
    const QString root = packRoot_;
    // The scan is posted even for an empty root.
    post([root](StoreWorker& worker) { worker.scanBrands(root); });
    // The search runs only when no folder was saved; its answer comes back in onPackRootFound.
    if (packRoot_.isEmpty()) {
        beginTask(tr("Finding Minecraft"));
        const QString home = QDir::homePath();
        // The search always uses the Linux code and the home directory.
        post([home](StoreWorker& worker) { worker.findPackRoot(linuxFolderSearch, home); });
    }
    loadProductList();
}

void StoreBridge::onPackRootFound(QString path) {
    // A folder the user chose in the meantime wins.
    if (path.isEmpty() || !packRoot_.isEmpty()) return;
    packRoot_ = path;
    emit packRootChanged();
    updateLaunchState();
    const QString config = configPath_;
    // The save is queued before the scan and each counts as its own busy task.
    beginTask(tr("Saving"));
    post([config, path](StoreWorker& worker) { worker.saveConfigPackPath(config, path); });
    beginTask(tr("Reading the folder"));
    post([path](StoreWorker& worker) { worker.scanBrands(path); });
}

void StoreBridge::chooseFolder(QString localPath) {
    // A folder is not changed while busy, so a running scan or install keeps its root.
    if (localPath.isEmpty() || busyCount_ > 0) return;
    packRoot_ = localPath;
    emit packRootChanged();
    updateLaunchState();
    const QString config = configPath_;
    beginTask(tr("Saving"));
    post([config, localPath](StoreWorker& worker) { worker.saveConfigPackPath(config, localPath); });
    beginTask(tr("Reading the folder"));
    post([localPath](StoreWorker& worker) { worker.scanBrands(localPath); });
}

void StoreBridge::onBrandsReady(QVariantList rows, QString packLatest, QString packRoot) {
    Q_UNUSED(packRoot);
    brandModel_->setRows(rows);
    refreshReleases();
    if (packLatest != packLatest_) packLatest_ = packLatest;
    updateHero();
    emit brandsChanged();
    updateLaunchState();
}

void StoreBridge::onCatalogReady(QVariantList apps, QVariantMap agent) {
    Q_UNUSED(agent);
    // The catalogue model gets every app, retired ones too; catalogApps_ keeps only the rest,
    // which feed the stories, the arcade and brandAppIds.
    catalogModel_->setApps(apps);
    catalogApps_.clear();
    for (const QVariant& app : apps) {
        const QVariantMap entry = app.toMap();
        if (!isRetiredCatalogEntry(entry)) catalogApps_.append(entry);
    }
    rebuildReleaseStories();
    rebuildArcade();
}

// Every failure kind goes to the status line, where setStatus may replace mentions of retired
// products.
void StoreBridge::onFailed(QString kind, QString message) {
    Q_UNUSED(kind);
    setStatus(message);
}

}  // namespace tarven::qt
