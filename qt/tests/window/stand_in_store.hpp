// A stand-in for the store bridge with just what the window frame binds to,
// names and change signals as the real bridge has them. Tests set its state
// directly and read back the calls the window made.
#pragma once

#include <memory>

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantList>
#include <QVariantMap>

#include "models/brand_model.hpp"
#include "models/catalog_model.hpp"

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
    // The store's line-up, its brands and what an install needs.
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY languageChanged)
    Q_PROPERTY(QVariantMap heroStory READ heroStory NOTIFY releasesChanged)
    Q_PROPERTY(QVariantList releaseStories READ releaseStories NOTIFY releasesChanged)
    Q_PROPERTY(int releaseRevision READ releaseRevision NOTIFY releasesChanged)
    Q_PROPERTY(bool brandListLoaded READ brandListLoaded NOTIFY brandsChanged)
    Q_PROPERTY(tarven::qt::CatalogModel* catalog READ catalog CONSTANT)
    Q_PROPERTY(tarven::qt::BrandModel* brands READ brands CONSTANT)
    Q_PROPERTY(QString packRoot READ packRoot NOTIFY packRootChanged)
    Q_PROPERTY(bool canLaunch READ canLaunch NOTIFY launchChanged)
    Q_PROPERTY(QString launchReason READ launchReason NOTIFY launchChanged)
    Q_PROPERTY(bool noticeAccepted READ noticeAccepted WRITE setNoticeAccepted NOTIFY noticeAcceptedChanged)

public:
    explicit StandInStore(QObject* parent = nullptr);
    ~StandInStore() override;

    bool busy() const { return busy_; }
    QString busyText() const { return busyText_; }
    double progress() const { return 0.0; }
    bool cancelAvailable() const { return cancelAvailable_; }
    QString statusLine() const { return statusLine_; }
    bool rtl() const { return rtl_; }
    QString language() const { return language_; }
    QString appearance() const { return appearance_; }
    QString dateLine() const { return dateLine_; }
    QVariantMap heroStory() const { return heroStory_; }
    QVariantList releaseStories() const { return releaseStories_; }
    int releaseRevision() const { return releaseRevision_; }
    bool brandListLoaded() const { return brandListLoaded_; }
    CatalogModel* catalog() { return &catalog_; }
    BrandModel* brands() { return &brands_; }
    QString packRoot() const { return packRoot_; }
    bool canLaunch() const { return canLaunch_; }
    QString launchReason() const { return launchReason_; }
    bool noticeAccepted() const { return noticeAccepted_; }
    // Records "noticeAccepted=<value>" for every write, changed or not.
    void setNoticeAccepted(bool accepted);

    void setBusy(bool busy, const QString& text, bool cancelAvailable);
    void setStatusLine(const QString& line);
    void setAppearance(const QString& appearance);
    // Installs the window catalogue of `code` from the resources, as the
    // bridge does, and marks Arabic right-to-left. False when none loaded.
    bool applyLanguage(const QString& code);

    void setDateLine(const QString& line);
    // The hero and the stories change together, as the bridge rebuilds them.
    void setStories(const QVariantMap& hero, const QVariantList& stories);
    // The release notes held for one product: its newest release and its
    // version-history groups. Bumps the revision like a rebuild does.
    void setFeed(const QString& appId, const QVariantMap& newest, const QVariantList& groups);
    void setBrandListLoaded(bool loaded);
    void setPackRoot(const QString& root);
    void setLaunch(bool canLaunch, const QString& reason);

    int cancelCalls() const { return cancelCalls_; }
    // The actions the window asked for, in order: "install(<block>)",
    // "update(<block>)", "launch()" and the notice writes.
    const QStringList& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    Q_INVOKABLE QVariantMap latestRelease(const QString& appId) const;
    Q_INVOKABLE QVariantList releaseGroups(const QString& appId) const;

public slots:
    void cancel() { ++cancelCalls_; }
    // Like the bridge: ignored while a task runs; another author's brand
    // asks for the notice first; a started install takes the acceptance.
    void install(const QString& block);
    void update(const QString& block);
    void launch();

signals:
    void busyChanged();
    void statusChanged();
    void languageChanged();
    void appearanceChanged();
    void consentNeeded(const QString& block);
    void releasesChanged();
    void brandsChanged();
    void packRootChanged();
    void launchChanged();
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
    QString dateLine_;
    QVariantMap heroStory_;
    QVariantList releaseStories_;
    int releaseRevision_ = 0;
    QHash<QString, QVariantMap> newest_;
    QHash<QString, QVariantList> groups_;
    bool brandListLoaded_ = false;
    CatalogModel catalog_;
    BrandModel brands_;
    QString packRoot_;
    bool canLaunch_ = false;
    QString launchReason_;
    bool noticeAccepted_ = false;
    QStringList calls_;
};

}  // namespace tarven::qt::test
