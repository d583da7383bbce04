#include "stand_in_store.hpp"

#include <QCoreApplication>

namespace tarven::qt::test {

StandInStore::StandInStore(QObject* parent) : QObject(parent) {}

// An installed translator stays registered with the application, so it is taken out before
// unique_ptr deletes it.
StandInStore::~StandInStore() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void StandInStore::setBusy(bool busy, const QString& text, bool cancelAvailable) {
    busy_ = busy;
    busyText_ = text;
    cancelAvailable_ = cancelAvailable;
    emit busyChanged();
}

void StandInStore::setProgress(double progress) {
    progress_ = progress;
    emit busyChanged();
}

void StandInStore::setStatusLine(const QString& line) {
    statusLine_ = line;
    emit statusChanged();
}

void StandInStore::setAppearance(const QString& appearance) {
    // Anything but dark or light becomes system, so "blue" stores system; a value equal to the
    // current one emits nothing.
    const QString chosen = appearance == "dark" || appearance == "light" ? appearance : QStringLiteral("system");
    if (chosen == appearance_) return;
    appearance_ = chosen;
    emit appearanceChanged();
}

bool StandInStore::applyLanguage(const QString& code) {
    // The previous catalogue is removed first; language and rtl change even when loading fails,
    // and only "ar" sets rtl, so code "ja" seeks :/i18n/tarven_ja.qm and leaves rtl false.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::make_unique<QTranslator>();
    const bool loaded = translator_->load(":/i18n/tarven_" + code + ".qm");
    if (loaded) QCoreApplication::installTranslator(translator_.get());
    language_ = code;
    rtl_ = code == "ar";
    emit languageChanged();
    return loaded;
}

void StandInStore::setNoticeAccepted(bool accepted) {
    // Recorded before the equality check, so writing the current value still leaves a line but
    // emits no signal.
    calls_ << QStringLiteral("noticeAccepted=%1").arg(accepted ? "true" : "false");
    if (accepted == noticeAccepted_) return;
    noticeAccepted_ = accepted;
    emit noticeAcceptedChanged();
}

void StandInStore::setBrandList(const QString& heroValue, const QString& heroSubtitle, const QVariantList& rows) {
    brands_.setRows(rows);
    heroValue_ = heroValue;
    heroSubtitle_ = heroSubtitle;
    // Empty rows leave the flag false, so a test that needs an empty but loaded list calls
    // setBrandListLoaded afterwards.
    brandListLoaded_ = brands_.rowCount() > 0;
    emit brandsChanged();
}

void StandInStore::setBrandListLoaded(bool loaded) {
    brandListLoaded_ = loaded;
    emit brandsChanged();
}

void StandInStore::setPackRoot(const QString& folder) {
    packRoot_ = folder;
    emit packRootChanged();
}

void StandInStore::setLaunch(bool canLaunch, const QString& reason) {
    canLaunch_ = canLaunch;
    launchReason_ = reason;
    emit launchChanged();
}

void StandInStore::setDateLine(const QString& line) {
    dateLine_ = line;
    emit languageChanged();
}

void StandInStore::setStories(const QVariantMap& hero, const QVariantList& stories) {
    heroStory_ = hero;
    releaseStories_ = stories;
    ++releaseRevision_;
    emit releasesChanged();
}

void StandInStore::setReleases(const QVariantMap& releasesByApp) {
    releases_ = releasesByApp;
    ++releaseRevision_;
    emit releasesChanged();
}

void StandInStore::setFeed(const QString& appId, const QVariantMap& newest, const QVariantList& groups) {
    // Only this app's entries are replaced; other apps' feeds stay.
    newest_.insert(appId, newest);
    groups_.insert(appId, groups);
    ++releaseRevision_;
    emit releasesChanged();
}

void StandInStore::setArcade(const QVariantList& sections, const QVariantMap& hero) {
    arcadeSections_ = sections;
    arcadeHero_ = hero;
    emit arcadeChanged();
}

QVariantMap StandInStore::latestRelease(const QString& appId) const { return newest_.value(appId); }

QVariantMap StandInStore::releaseFor(const QString& appId, const QString& version) const {
    for (const QVariant& release : releases_.value(appId).toList()) {
        const QVariantMap map = release.toMap();
        // Exact string match on version, first match wins; an unknown app yields an empty list and
        // so an empty map.
        if (map.value(QStringLiteral("version")).toString() == version) return map;
    }
    return {};
}

QVariantList StandInStore::releaseGroups(const QString& appId) const { return groups_.value(appId); }

void StandInStore::cancel() {
    ++cancelCalls_;
    calls_ << "cancel()";
}

// As the bridge: an empty path or a running task leaves the folder alone.
void StandInStore::chooseFolder(const QString& localPath) {
    calls_ << "chooseFolder(" + localPath + ")";
    // The call is logged before the guard, so ignored choices still show up in calls().
    if (localPath.isEmpty() || busy_) return;
    setPackRoot(localPath);
}

QString StandInStore::toLocalPath(const QUrl& url) const { return url.isLocalFile() ? url.toLocalFile() : QString(); }

void StandInStore::install(const QString& block) {
    if (busy_ || block.isEmpty()) return;
    bool thirdParty = false;
    // A block missing from the model counts as not third-party and installs without consent.
    for (int row = 0; row < brands_.rowCount(); ++row) {
        const QModelIndex index = brands_.index(row);
        if (index.data(BrandModel::BlockRole).toString() == block) {
            thirdParty = index.data(BrandModel::ThirdPartyRole).toBool();
            break;
        }
    }
    if (thirdParty && !noticeAccepted_) {
        // Returns before logging, so after setNoticeAccepted(true) a second install of the same
        // block goes ahead.
        emit consentNeeded(block);
        return;
    }
    calls_ << "install(" + block + ")";
    // A started install uses up the acceptance, so the next third-party install asks again.
    if (noticeAccepted_) {
        noticeAccepted_ = false;
        emit noticeAcceptedChanged();
    }
    setBusy(true, QStringLiteral("Installing %1").arg(block), true);
}

// As the bridge: any key but the two others means "all", and only a change
// rebuilds.
void StandInStore::setArcadeFilter(const QString& key) {
    calls_ << "setArcadeFilter(" + key + ")";
    // For example "recent" maps to all, which equals the initial filter and so emits nothing.
    const QString filter = key == "installed" || key == "updates" ? key : QStringLiteral("all");
    if (filter == arcadeFilter_) return;
    arcadeFilter_ = filter;
    emit arcadeChanged();
}

}  // namespace tarven::qt::test
