// The store window's state object. It lives on the GUI thread, owns the
// store's worker thread, the worker and the two list models, and is all the
// window sees of the store: it reads the properties, calls the slots and
// invokables, and answers the signals. Every worker job is posted as a
// queued call holding copies of its arguments; the worker answers through
// its signals, connected queued to the private slots below.
//
// The declaration order of the signals, slots, invokables and properties is
// the bridge's meta-object (signals 0 to 13, slots 14 to 48, invokables 49
// to 52, properties 0 to 37), which the window reaches by name; keep it, and
// give no slot a default argument (moc would add a clone).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTranslator>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include "qt/launch/launch_service.hpp"

namespace tarven::qt {

class BrandModel;
class CatalogModel;
class StoreWorker;

class StoreBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString coreVersion READ coreVersion CONSTANT)
    Q_PROPERTY(QString packRoot READ packRoot NOTIFY packRootChanged)
    Q_PROPERTY(QString packLatest READ packLatest NOTIFY brandsChanged)
    Q_PROPERTY(QString manifestUrl READ manifestUrl NOTIFY manifestUrlChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress NOTIFY busyChanged)
    Q_PROPERTY(bool cancelAvailable READ cancelAvailable NOTIFY busyChanged)
    Q_PROPERTY(QString heroValue READ heroValue NOTIFY brandsChanged)
    Q_PROPERTY(QString heroSubtitle READ heroSubtitle NOTIFY brandsChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusChanged)
    Q_PROPERTY(bool brandListLoaded READ brandListLoaded NOTIFY brandsChanged)
    Q_PROPERTY(bool noticeAccepted READ noticeAccepted WRITE setNoticeAccepted NOTIFY noticeAcceptedChanged)
    Q_PROPERTY(QObject* brands READ brands CONSTANT)
    Q_PROPERTY(QObject* catalog READ catalog CONSTANT)
    Q_PROPERTY(bool canLaunch READ canLaunch NOTIFY launchChanged)
    Q_PROPERTY(QString launchReason READ launchReason NOTIFY launchChanged)
    Q_PROPERTY(QString appearance READ appearance NOTIFY appearanceChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(bool autoUpdate READ autoUpdate NOTIFY settingsChanged)
    Q_PROPERTY(QString agentFolder READ agentFolder NOTIFY settingsChanged)
    Q_PROPERTY(QString diagnosticsStatus READ diagnosticsStatus NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap agentStatus READ agentStatus NOTIFY agentChanged)
    Q_PROPERTY(QVariantList agentEvents READ agentEvents NOTIFY agentChanged)
    Q_PROPERTY(QStringList agentLogs READ agentLogs NOTIFY agentChanged)
    Q_PROPERTY(QString agentFailure READ agentFailure NOTIFY agentChanged)
    Q_PROPERTY(QString agentActionFailure READ agentActionFailure NOTIFY agentChanged)
    Q_PROPERTY(bool agentConnected READ agentConnected NOTIFY agentChanged)
    Q_PROPERTY(QVariantList releaseStories READ releaseStories NOTIFY releasesChanged)
    Q_PROPERTY(QVariantMap heroStory READ heroStory NOTIFY releasesChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY languageChanged)
    Q_PROPERTY(QStringList releaseNotes READ releaseNotes NOTIFY releasesChanged)
    Q_PROPERTY(QVariantList arcadeSections READ arcadeSections NOTIFY arcadeChanged)
    Q_PROPERTY(QVariantMap arcadeHero READ arcadeHero NOTIFY arcadeChanged)
    Q_PROPERTY(QString arcadeFilter READ arcadeFilter NOTIFY arcadeChanged)
    Q_PROPERTY(int releaseRevision READ releaseRevision NOTIFY releasesChanged)

public:
    // `configDir` is the data folder; a non-empty `manifestFile` is read in
    // place of fetching the configured product-list address. Reads nothing
    // from disk and queues no job: that begins with start().
    StoreBridge(QString configDir, QString manifestFile, QObject* parent);
    ~StoreBridge() override;

    QString coreVersion() const;
    QString packRoot() const { return packRoot_; }
    QString packLatest() const { return packLatest_; }
    QString manifestUrl() const { return manifestUrl_; }
    bool busy() const { return busyCount_ > 0; }
    QString busyText() const { return busyText_; }
    double progress() const { return progress_; }
    bool cancelAvailable() const { return cancelAvailable_; }
    QString heroValue() const;
    QString heroSubtitle() const { return heroSubtitle_; }
    QString statusLine() const { return statusLine_; }
    bool brandListLoaded() const { return brandListLoaded_; }
    bool noticeAccepted() const { return noticeAccepted_; }
    void setNoticeAccepted(bool accepted);
    QObject* brands() const;
    QObject* catalog() const;
    bool canLaunch() const { return canLaunch_; }
    QString launchReason() const { return launchReason_; }
    QString appearance() const { return appearance_; }
    QString language() const { return language_; }
    bool rtl() const { return rtl_; }
    QVariantList languages() const { return languages_; }
    bool autoUpdate() const { return autoUpdate_; }
    QString agentFolder() const { return agentFolder_; }
    QString diagnosticsStatus() const { return diagnosticsStatus_; }
    QVariantMap agentStatus() const { return agentStatus_; }
    QVariantList agentEvents() const { return agentEvents_; }
    QStringList agentLogs() const { return agentLogs_; }
    QString agentFailure() const { return agentFailure_; }
    QString agentActionFailure() const { return agentActionFailure_; }
    bool agentConnected() const { return agentConnected_; }
    QVariantList releaseStories() const { return releaseStories_; }
    QVariantMap heroStory() const { return heroStory_; }
    QString dateLine() const;
    QStringList releaseNotes() const { return releaseNotes_; }
    QVariantList arcadeSections() const { return arcadeSections_; }
    QVariantMap arcadeHero() const { return arcadeHero_; }
    QString arcadeFilter() const { return arcadeFilter_; }
    int releaseRevision() const { return releaseRevision_; }

    // Resolves and installs the window's language; the start-up calls it.
    void applyLanguage(QString code);

    // Tests only: the CA bundle the worker's core trusts, so that a local
    // test server's certificate is accepted. Call it before start().
    void setCaBundlePathForTesting(const QByteArray& path);

signals:
    void appearanceChanged();
    void languageChanged();
    void launchChanged();
    void packRootChanged();
    void manifestUrlChanged();
    void brandsChanged();
    void busyChanged();
    void consentNeeded(QString block);
    void statusChanged();
    void noticeAcceptedChanged();
    void settingsChanged();
    void agentChanged();
    void releasesChanged();
    void arcadeChanged();

public slots:
    void start();
    void refresh();
    QString toLocalPath(QUrl url);
    void chooseFolder(QString localPath);
    void install(QString block);
    void update(QString block);
    void updateAll();
    void cancel();
    void openPackFolder();
    void launch();
    void setAppearance(QString value);
    void chooseAppearance(QString value);
    void chooseLanguage(QString code);
    void chooseAutoUpdate(bool value);
    void refreshReleases();
    void setArcadeFilter(QString filter);
    void chooseAgentFolder(QString localPath);
    void exportDiagnostics(QString localPath);
    void refreshAgent();
    void runAgentAction(QString action);
    void restoreAgentBackup(QString backupId, bool confirmed);
    void setLauncherOpener(LaunchService::Opener opener);

private slots:
    void onChangelogReady(QVariantMap feeds, QStringList notes);
    void onConfigLoaded(QString packPath, QString manifestUrl, QString language);
    void onBrandsReady(QVariantList rows, QString packLatest, QString packRoot);
    void onPackRootFound(QString path);
    void onOperationProgress(QString block, int stage, qulonglong done, qulonglong total);
    void onCommitReached(QString block);
    void onOperationFinished(QString block, bool ok, QString message, QString kind);
    void onFailed(QString kind, QString message);
    void onTaskFinished(QString kind);
    void onCatalogReady(QVariantList apps, QVariantMap agent);
    void onPreferencesLoaded(bool autoUpdate, QString agentFolder);
    void onAgentFinished(int call, QString failure, int httpStatus, QString valueJson);
    void onAgentReadsFinished();

public:
    Q_INVOKABLE QVariantMap latestRelease(QString appId);
    Q_INVOKABLE QVariantMap releaseFor(QString appId, QString version);
    Q_INVOKABLE QVariantList releaseGroups(QString appId);
    Q_INVOKABLE QString dateText(QString iso);

private:
    friend class StoreBridgeProbe;  // the tests' view of the queue and flags

    // Posts `job` (a callable taking the worker) to the worker's thread,
    // after every job posted before it.
    template <typename Job>
    void post(Job job);

    void beginTask(const QString& text);
    void setStatus(const QString& message);
    void updateLaunchState();
    void updateHero();
    bool isThirdPartyBrand(const QString& block) const;
    bool startUpdate(const QString& block);
    void updateNext();
    void loadProductList();
    void askForNotice(const QString& block);
    void dropNoticeAcceptance();
    void rebuildReleaseStories();
    void rebuildArcade();
    QStringList brandAppIds() const;
    QVariantMap decorateRelease(QVariantMap release);
    QString localeName() const;
    void saveAppearanceFile();

    QString configDir_;
    QString changelogFixture_;
    QVariantMap releaseFeeds_;
    QVariantList catalogApps_;
    QVariantList releaseStories_;
    QVariantMap heroStory_;
    QStringList releaseNotes_;
    int releaseRevision_ = 0;
    QVariantList arcadeSections_;
    QVariantMap arcadeHero_;
    QString arcadeFilter_ = QStringLiteral("all");
    QString configPath_;
    QString cacheDir_;
    QString manifestFile_;
    QString manifestUrl_;
    QString packRoot_;
    QString packLatest_;
    QString busyText_;
    QString heroValue_;
    bool heroStarting_ = true;
    QString heroSubtitle_;
    QString statusLine_;
    bool brandListLoaded_ = false;
    double progress_ = 0.0;
    int busyCount_ = 0;
    bool cancelAvailable_ = false;
    bool noticeAccepted_ = false;
    // The block of the last consentNeeded: an acceptance counts for it only.
    QString noticeBlock_;
    bool started_ = false;
    bool canLaunch_ = false;
    QString launchReason_;
    QString appearance_ = QStringLiteral("system");
    QString language_ = QStringLiteral("en");
    bool rtl_ = false;
    QVariantList languages_;
    bool autoUpdate_ = true;
    QString agentFolder_;
    QString diagnosticsStatus_;
    QVariantMap agentStatus_;
    QVariantList agentEvents_;
    QStringList agentLogs_;
    QString agentFailure_;
    QString agentActionFailure_;
    bool agentReadsRunning_ = false;
    bool agentConnected_ = false;
    QTranslator translator_;
    bool translatorInstalled_ = false;
    LaunchService::Opener opener_;
    BrandModel* brandModel_ = nullptr;
    CatalogModel* catalogModel_ = nullptr;
    QStringList updateQueue_;
    bool updateAllRunning_ = false;
    QThread* workerThread_ = nullptr;
    StoreWorker* worker_ = nullptr;
};

}  // namespace tarven::qt
