// A stand-in for the store bridge with just what the window's documents bind
// to, names and change signals as the real bridge has them, and the real list
// models filled from the tests' rows. Tests set its state directly and read
// back the calls the window made.
#pragma once

#include <memory>

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include "qt/launch/launch_service.hpp"
#include "qt/models/brand_model.hpp"
#include "qt/models/catalog_model.hpp"

namespace tarven::qt::test {

class StandInStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress NOTIFY busyChanged)
    Q_PROPERTY(bool cancelAvailable READ cancelAvailable NOTIFY busyChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY languageChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString appearance READ appearance NOTIFY appearanceChanged)
    // The store pages: folder, brands, launch state, the line-up and its
    // release notes, the arcade, and what an install needs.
    Q_PROPERTY(QString heroValue READ heroValue NOTIFY brandsChanged)
    Q_PROPERTY(QString heroSubtitle READ heroSubtitle NOTIFY brandsChanged)
    Q_PROPERTY(bool brandListLoaded READ brandListLoaded NOTIFY brandsChanged)
    Q_PROPERTY(QString packRoot READ packRoot NOTIFY packRootChanged)
    Q_PROPERTY(bool canLaunch READ canLaunch NOTIFY launchChanged)
    Q_PROPERTY(QString launchReason READ launchReason NOTIFY launchChanged)
    Q_PROPERTY(QObject* brands READ brandsObject CONSTANT)
    Q_PROPERTY(QObject* catalog READ catalogObject CONSTANT)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY languageChanged)
    Q_PROPERTY(QVariantMap heroStory READ heroStory NOTIFY releasesChanged)
    Q_PROPERTY(QVariantList releaseStories READ releaseStories NOTIFY releasesChanged)
    Q_PROPERTY(int releaseRevision READ releaseRevision NOTIFY releasesChanged)
    Q_PROPERTY(QStringList releaseNotes READ releaseNotes NOTIFY releasesChanged)
    Q_PROPERTY(QVariantList arcadeSections READ arcadeSections NOTIFY arcadeChanged)
    Q_PROPERTY(QVariantMap arcadeHero READ arcadeHero NOTIFY arcadeChanged)
    Q_PROPERTY(QString arcadeFilter READ arcadeFilter NOTIFY arcadeChanged)
    // The Settings, Agent and Server pages.
    Q_PROPERTY(QString coreVersion READ coreVersion CONSTANT)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(bool autoUpdate READ autoUpdate NOTIFY settingsChanged)
    Q_PROPERTY(QString agentFolder READ agentFolder NOTIFY settingsChanged)
    Q_PROPERTY(QString diagnosticsStatus READ diagnosticsStatus NOTIFY settingsChanged)
    Q_PROPERTY(QString manifestUrl READ manifestUrl NOTIFY manifestUrlChanged)
    Q_PROPERTY(QString packLatest READ packLatest NOTIFY brandsChanged)
    Q_PROPERTY(QVariantMap agentStatus READ agentStatus NOTIFY agentChanged)
    Q_PROPERTY(QVariantList agentEvents READ agentEvents NOTIFY agentChanged)
    Q_PROPERTY(QStringList agentLogs READ agentLogs NOTIFY agentChanged)
    Q_PROPERTY(QString agentFailure READ agentFailure NOTIFY agentChanged)
    Q_PROPERTY(QString agentActionFailure READ agentActionFailure NOTIFY agentChanged)
    Q_PROPERTY(bool agentConnected READ agentConnected NOTIFY agentChanged)
    Q_PROPERTY(bool noticeAccepted READ noticeAccepted WRITE setNoticeAccepted NOTIFY noticeAcceptedChanged)

public:
    explicit StandInStore(QObject* parent = nullptr);
    ~StandInStore() override;

    bool busy() const { return busy_; }
    QString busyText() const { return busyText_; }
    double progress() const { return progress_; }
    bool cancelAvailable() const { return cancelAvailable_; }
    QString statusLine() const { return statusLine_; }
    bool rtl() const { return rtl_; }
    QString language() const { return language_; }
    QString appearance() const { return appearance_; }

    void setBusy(bool busy, const QString& text, bool cancelAvailable);
    void setProgress(double progress);
    void setStatusLine(const QString& line);
    // Installs the window catalogue of `code` from the resources, as the
    // bridge does, and marks Arabic right-to-left. False when none loaded.
    bool applyLanguage(const QString& code);

    QString heroValue() const { return heroValue_; }
    QString heroSubtitle() const { return heroSubtitle_; }
    bool brandListLoaded() const { return brandListLoaded_; }
    QString packRoot() const { return packRoot_; }
    bool canLaunch() const { return canLaunch_; }
    QString launchReason() const { return launchReason_; }
    BrandModel* brands() { return &brands_; }
    CatalogModel* catalog() { return &catalog_; }
    QObject* brandsObject() { return &brands_; }
    QObject* catalogObject() { return &catalog_; }
    QString dateLine() const { return dateLine_; }
    QVariantMap heroStory() const { return heroStory_; }
    QVariantList releaseStories() const { return releaseStories_; }
    int releaseRevision() const { return releaseRevision_; }
    // Always empty: no test here reads the notes of a failed load.
    QStringList releaseNotes() const { return {}; }
    QVariantList arcadeSections() const { return arcadeSections_; }
    QVariantMap arcadeHero() const { return arcadeHero_; }
    QString arcadeFilter() const { return arcadeFilter_; }
    bool noticeAccepted() const { return noticeAccepted_; }
    // Records "noticeAccepted=<value>" for every write, changed or not.
    void setNoticeAccepted(bool accepted);

    // The brand list as the bridge hands it over: the hero texts, the loaded
    // flag and the model's rows (maps as the worker's brand rows) together.
    void setBrandList(const QString& heroValue, const QString& heroSubtitle, const QVariantList& rows);
    // The loaded flag alone, for tests that fill brands() themselves.
    void setBrandListLoaded(bool loaded);
    void setPackRoot(const QString& folder);
    void setLaunch(bool canLaunch, const QString& reason);
    void setDateLine(const QString& line);
    // The hero and the stories change together, as the bridge rebuilds them.
    void setStories(const QVariantMap& hero, const QVariantList& stories);
    // Release notes by app id: each a list of release maps ("version",
    // "summary", ...) that releaseFor() looks in; replaces them all and
    // raises the revision.
    void setReleases(const QVariantMap& releasesByApp);
    // What latestRelease() and releaseGroups() answer for one product: its
    // newest release and its version-history groups. Raises the revision.
    void setFeed(const QString& appId, const QVariantMap& newest, const QVariantList& groups);
    void setArcade(const QVariantList& sections, const QVariantMap& hero);

    QString coreVersion() const { return QStringLiteral("0.9.0"); }
    QVariantList languages() const { return languages_; }
    bool autoUpdate() const { return autoUpdate_; }
    QString agentFolder() const { return agentFolder_; }
    QString diagnosticsStatus() const { return diagnosticsStatus_; }
    QString manifestUrl() const { return manifestUrl_; }
    QString packLatest() const { return packLatest_; }
    QVariantMap agentStatus() const { return agentStatus_; }
    QVariantList agentEvents() const { return agentEvents_; }
    QStringList agentLogs() const { return agentLogs_; }
    QString agentFailure() const { return agentFailure_; }
    QString agentActionFailure() const { return agentActionFailure_; }
    bool agentConnected() const { return agentConnected_; }

    // Must be set before the window loads: the property is constant.
    void setLanguages(const QVariantList& languages) { languages_ = languages; }
    void setSettings(bool autoUpdate, const QString& agentFolder, const QString& diagnosticsStatus);
    void setManifestUrl(const QString& url);
    void setPackLatest(const QString& version);
    // One read pass as the bridge hands it over.
    void setAgent(bool connected, const QVariantMap& status, const QVariantList& events, const QStringList& logs,
                  const QString& failure, const QString& actionFailure = {});

    int cancelCalls() const { return cancelCalls_; }
    // Every slot call the window made, in order, as "name(argument)", and
    // the notice writes; an install only once it starts.
    QStringList calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    Q_INVOKABLE QVariantMap latestRelease(const QString& appId) const;
    // The release of `appId` whose version is exactly `version`; empty when
    // there is none.
    Q_INVOKABLE QVariantMap releaseFor(const QString& appId, const QString& version) const;
    Q_INVOKABLE QVariantList releaseGroups(const QString& appId) const;
    // The date as given: the stand-in formats nothing.
    Q_INVOKABLE QString dateText(const QString& iso) const { return iso; }

public slots:
    void start() { calls_ << "start()"; }
    void setAppearance(const QString& appearance);
    void refreshReleases() { calls_ << "refreshReleases()"; }
    void setLauncherOpener(LaunchService::Opener) { calls_ << "setLauncherOpener()"; }
    void cancel();
    void chooseFolder(const QString& localPath);
    QString toLocalPath(const QUrl& url) const;
    void openPackFolder() { calls_ << "openPackFolder()"; }
    void refresh() { calls_ << "refresh()"; }
    void launch() { calls_ << "launch()"; }
    // Like the bridge: ignored while a task runs; another author's brand
    // asks for the notice first; a started install takes the acceptance.
    void install(const QString& block);
    void update(const QString& block) { calls_ << "update(" + block + ")"; }
    void updateAll() { calls_ << "updateAll()"; }
    void setArcadeFilter(const QString& key);
    void chooseAppearance(const QString& value);
    void chooseLanguage(const QString& code) { calls_ << "chooseLanguage(" + code + ")"; }
    void chooseAutoUpdate(bool value);
    void chooseAgentFolder(const QString& localPath);
    void exportDiagnostics(const QString& localPath) { calls_ << "exportDiagnostics(" + localPath + ")"; }
    void refreshAgent() { calls_ << "refreshAgent()"; }
    void runAgentAction(const QString& action) { calls_ << "runAgentAction(" + action + ")"; }
    void restoreAgentBackup(const QString& backupId, bool confirmed);

signals:
    void busyChanged();
    void statusChanged();
    void languageChanged();
    void appearanceChanged();
    void consentNeeded(const QString& block);
    void brandsChanged();
    void packRootChanged();
    void launchChanged();
    void releasesChanged();
    void arcadeChanged();
    void settingsChanged();
    void manifestUrlChanged();
    void agentChanged();
    void noticeAcceptedChanged();

private:
    bool busy_ = false;
    QString busyText_;
    bool cancelAvailable_ = false;
    QString statusLine_;
    bool rtl_ = false;
    QString language_ = QStringLiteral("en");
    QString appearance_ = QStringLiteral("system");
    std::unique_ptr<QTranslator> translator_;
    int cancelCalls_ = 0;
    double progress_ = 0.0;
    QString heroValue_ = QStringLiteral("Starting");
    QString heroSubtitle_;
    bool brandListLoaded_ = false;
    QString packRoot_;
    bool canLaunch_ = false;
    QString launchReason_;
    BrandModel brands_;
    CatalogModel catalog_;
    QString dateLine_;
    QVariantMap heroStory_;
    QVariantList releaseStories_;
    QVariantMap releases_;
    QHash<QString, QVariantMap> newest_;
    QHash<QString, QVariantList> groups_;
    int releaseRevision_ = 0;
    QVariantList arcadeSections_;
    QVariantMap arcadeHero_;
    QString arcadeFilter_ = QStringLiteral("all");
    QVariantList languages_ = {QVariantMap{{"code", "en"}, {"native_name", "English"}, {"rtl", false}},
                               QVariantMap{{"code", "ja"}, {"native_name", "日本語"}, {"rtl", false}},
                               QVariantMap{{"code", "ar"}, {"native_name", "العربية"}, {"rtl", true}}};
    bool autoUpdate_ = true;
    QString agentFolder_;
    QString diagnosticsStatus_;
    QString manifestUrl_;
    QString packLatest_;
    QVariantMap agentStatus_;
    QVariantList agentEvents_;
    QStringList agentLogs_;
    QString agentFailure_;
    QString agentActionFailure_;
    bool agentConnected_ = false;
    bool noticeAccepted_ = false;
    QStringList calls_;
};

}  // namespace tarven::qt::test
