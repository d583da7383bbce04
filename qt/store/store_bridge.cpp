// The bridge's life: construction, destruction, the language list and the
// property reads that are more than a member.
#include "qt/store/store_bridge.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <tarven/tarven.h>

#include "qt/core_host/core_results.hpp"
#include "qt/models/brand_model.hpp"
#include "qt/models/catalog_model.hpp"
#include "qt/store/store_bridge_post.hpp"
#include "qt/store/store_worker.hpp"

namespace tarven::qt {
namespace {

// The core's language table, in its order; empty when the core cannot give it.
QVariantList supportedLanguages() {
    // A failed call gives no languages. A reply that is not a JSON array also reads as an empty
    // table. A missing field reads as an empty string, or rtl false.
    tarven_buffer buffer{};
    if (tarven_i18n_languages(&buffer) != TARVEN_OK) return {};
    const QJsonArray table = QJsonDocument::fromJson(takeCoreBuffer(buffer)).array();
    QVariantList languages;
    for (const QJsonValue entry : table) {
        const QJsonObject language = entry.toObject();
        languages.append(QVariantMap{{"code", language.value("code").toString()},
                                     {"native_name", language.value("native_name").toString()},
                                     {"rtl", language.value("rtl").toBool(false)}});
    }
    return languages;
}

}  // namespace

// configPath_ and cacheDir_ are built from configDir_. This works because configDir_ is declared
// before them, so it is initialized first.
StoreBridge::StoreBridge(QString configDir, QString manifestFile, QObject* parent)
    : QObject(parent),
      configDir_(std::move(configDir)),
      configPath_(QDir(configDir_).filePath(QStringLiteral("launcher-config.json"))),
      cacheDir_(QDir(configDir_).filePath(QStringLiteral("cache"))),
      manifestFile_(std::move(manifestFile)) {
    // The models and the thread have the bridge as parent and are deleted with it. The worker gets
    // no parent, since moveToThread refuses an object that has one, so the destructor deletes it.
    brandModel_ = new BrandModel(this);
    catalogModel_ = new CatalogModel(this);
    workerThread_ = new QThread(this);
    worker_ = new StoreWorker();
    // Read once, here, which is why the languages property is CONSTANT.
    languages_ = supportedLanguages();
    // Empty when the variable is not set.
    changelogFixture_ = qEnvironmentVariable("TARVEN_CHANGELOG_FIXTURE");
    worker_->moveToThread(workerThread_);

    // Queued, so each answer from the worker's thread runs on the GUI thread, in the order the
    // worker emitted it.
    const auto queued = Qt::QueuedConnection;
    connect(worker_, &StoreWorker::configLoaded, this, &StoreBridge::onConfigLoaded, queued);
    connect(worker_, &StoreWorker::brandsReady, this, &StoreBridge::onBrandsReady, queued);
    connect(worker_, &StoreWorker::packRootFound, this, &StoreBridge::onPackRootFound, queued);
    connect(worker_, &StoreWorker::operationProgress, this, &StoreBridge::onOperationProgress, queued);
    connect(worker_, &StoreWorker::commitReached, this, &StoreBridge::onCommitReached, queued);
    connect(worker_, &StoreWorker::operationFinished, this, &StoreBridge::onOperationFinished, queued);
    connect(worker_, &StoreWorker::failed, this, &StoreBridge::onFailed, queued);
    connect(worker_, &StoreWorker::taskFinished, this, &StoreBridge::onTaskFinished, queued);
    connect(worker_, &StoreWorker::catalogReady, this, &StoreBridge::onCatalogReady, queued);
    connect(worker_, &StoreWorker::changelogReady, this, &StoreBridge::onChangelogReady, queued);
    connect(worker_, &StoreWorker::preferencesLoaded, this, &StoreBridge::onPreferencesLoaded, queued);
    connect(worker_, &StoreWorker::agentFinished, this, &StoreBridge::onAgentFinished, queued);
    connect(worker_, &StoreWorker::agentReadsFinished, this, &StoreBridge::onAgentReadsFinished, queued);

    // On a reset, the launch state is updated before the arcade is rebuilt, because same-thread
    // connections run in the order they were made. A data change only rebuilds the arcade.
    connect(brandModel_, &QAbstractItemModel::modelReset, this, &StoreBridge::updateLaunchState);
    connect(brandModel_, &QAbstractItemModel::modelReset, this, &StoreBridge::rebuildArcade);
    connect(brandModel_, &QAbstractItemModel::dataChanged, this, &StoreBridge::rebuildArcade);

    workerThread_->start(QThread::InheritPriority);
    // Gives canLaunch and launchReason a value before any brand list arrives.
    updateLaunchState();
}

StoreBridge::~StoreBridge() {
    // Both flags, so that neither an operation nor a release-notes load
    // holds the thread's end for its time limits.
    worker_->cancelFlag.store(true);
    worker_->stopReleaseNotes.store(true);
    workerThread_->quit();
    workerThread_->wait(QDeadlineTimer(QDeadlineTimer::Forever));
    // Deleted only after the thread has stopped, so no job can be running on it.
    delete worker_;
    if (translatorInstalled_) QCoreApplication::removeTranslator(&translator_);
}

void StoreBridge::setCaBundlePathForTesting(const QByteArray& path) {
    // Runs on the worker's thread after the jobs posted before it. Calling it before start()
    // places it ahead of the start-up jobs.
    post([path](StoreWorker& worker) { worker.setCaBundlePathForTesting(path); });
}

QString StoreBridge::coreVersion() const {
    const char* version = tarven_version();
    // A null version from the core reads as an empty string.
    return version != nullptr ? QString::fromUtf8(version) : QString();
}

// heroStarting_ begins true, so "Starting" is shown in place of heroValue_ until it is cleared.
QString StoreBridge::heroValue() const { return heroStarting_ ? tr("Starting") : heroValue_; }

void StoreBridge::setNoticeAccepted(bool accepted) {
    // An unchanged value emits nothing, so a binding that writes the value back does not loop.
    if (accepted == noticeAccepted_) return;
    noticeAccepted_ = accepted;
    emit noticeAcceptedChanged();
}

QObject* StoreBridge::brands() const { return brandModel_; }

QObject* StoreBridge::catalog() const { return catalogModel_; }

// A URL that is not a local file gives an empty path.
QString StoreBridge::toLocalPath(QUrl url) { return url.isLocalFile() ? url.toLocalFile() : QString(); }

void StoreBridge::setLauncherOpener(LaunchService::Opener opener) {
    // Empty stays empty: LaunchService falls back to the system opener.
    opener_ = std::move(opener);
}

}  // namespace tarven::qt
