// The store's way to the core. A StoreWorker lives on the store's own thread
// and makes every core call of the store there, one queued slot at a time:
// the launcher configuration, the Minecraft folder, the product list, the
// catalogue and brand rows, brand installs, release notes and the server
// agent. It answers only through signals, which its owner connects queued;
// every slot but initialize ends with exactly one taskFinished(kind).
//
// The declaration order of the signals and slots below is the worker's
// method table (signals 0 to 12, slots 13 to 28); keep it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "qt/core_host/tarven_host.hpp"
#include "qt/store/core_handles.hpp"
#include "qt/store/progress_throttle.hpp"

namespace tarven::qt {

class StoreWorker : public QObject {
    Q_OBJECT

public:
    StoreWorker();
    ~StoreWorker() override;

    // Set by the owner while an install, product-list or agent operation
    // should stop; the runner polls it.
    std::atomic<bool> cancelFlag{false};
    // Set by the owner while release-note loading should give way.
    std::atomic<bool> stopReleaseNotes{false};

    // Tests only: the CA bundle that the next initialize hands its host, so
    // that a local test server's certificate is trusted. The program never
    // calls it. Call it before queuing initialize.
    void setCaBundlePathForTesting(const QByteArray& path) { caBundlePath_ = path; }

    // The server page's quiet read job, run on the worker's thread: the
    // agent's status, its last 30 events and 80 server log lines, three
    // quiet callAgent calls in that order, then agentReadsFinished.
    void readAgent(QString folder);

signals:
    void agentFinished(int call, QString failure, int httpStatus, QString valueJson);
    void agentReadsFinished();
    void configLoaded(QString packPath, QString manifestUrl, QString language);
    void preferencesLoaded(bool autoUpdate, QString agentFolder);
    void brandsReady(QVariantList rows, QString packLatest, QString packRoot);
    void packRootFound(QString path);
    void operationProgress(QString block, int stage, qulonglong done, qulonglong total);
    void commitReached(QString block);
    void operationFinished(QString block, bool ok, QString message, QString kind);
    void catalogReady(QVariantList apps, QVariantMap agent);
    void failed(QString kind, QString message);
    void changelogReady(QVariantMap feeds, QStringList notes);
    void taskFinished(QString kind);

public slots:
    void initialize(QString cacheDir);
    void loadConfig(QString configPath);
    void saveConfigPackPath(QString configPath, QString packPath);
    void saveConfigLanguage(QString configPath, QString language);
    void saveConfigBool(QString configPath, QString key, bool value);
    void saveConfigString(QString configPath, QString key, QString value);
    void fetchManifest(QString url);
    void loadManifestFile(QString path);
    void scanBrands(QString packRoot);
    void findPackRoot(int os, QString home);
    void install(QString block, bool update, QString existingJar, QString packRoot,
                 bool thirdPartyNoticeShown);
    void loadCatalog();
    void callAgent(QString folder, int call, QString argA, QString argB, qlonglong number, bool flag,
                   QString json, int timeoutMs, bool quiet = false);
    void loadChangelog(QString manifestUrl, QString lang, QStringList brandIds);
    void loadChangelogFolder(QString folder, QString lang, QStringList brandIds);

private:
    bool coreRunning() const;
    tarven_context* context() const;
    // Runs one task slot's body and always ends it with taskFinished(kind);
    // an exception that escapes the body is answered by `onException`.
    void runTask(const QString& kind, const std::function<void()>& body,
                 const std::function<void()>& onException);

    void setManifest(ManifestHandle handle);
    void writeConfigKey(const QString& configPath, const QByteArray& key, const QJsonValue& value);
    void emitCatalog();
    QVariantMap brandState(const QString& root, const QString& block);
    void scanBrandRows();
    void installBrand(const QString& block, bool update, const QString& existingJar,
                      const QString& root, bool thirdPartyNoticeShown);
    void reportProgress(int stage, std::uint64_t done, std::uint64_t total);
    static void onInstallProgress(void* user, std::uint32_t stage, std::uint64_t done,
                                  std::uint64_t total);
    void gatherReleaseNotes(const QString& manifestUrl, const QString& lang,
                            const QStringList& brandIds);
    void gatherFixtureReleaseNotes(const QString& folder, const QStringList& brandIds);

    // Destroyed in reverse: the texts, then the manifest while its core
    // context still exists, then the host, then the bundle path.
    QByteArray caBundlePath_;
    std::unique_ptr<TarvenHost> host_;
    ManifestHandle manifest_;
    QString cacheDir_;
    QString packRoot_;
    QString currentBlock_;
    // The monotonic clock that the progress throttle is fed from.
    QElapsedTimer clock_;
    ProgressThrottle throttle_;
};

}  // namespace tarven::qt
