// What the front page shows of the folder and the brands: whether the
// launcher may be opened, the hero texts, and the two openers.
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "qt/models/brand_model.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt {

// Checked in order busy, folder, installed product, so the first that applies is the reason shown;
// launchChanged fires only when the result or reason differs.
void StoreBridge::updateLaunchState() {
    bool can = false;
    QString reason;
    if (busyCount_ > 0) {
        reason = tr("Wait for the current task to finish.");
    } else if (packRoot_.isEmpty() || !QFileInfo(packRoot_).isDir()) {
        reason = tr("Choose your Minecraft folder first.");
    } else if (!brandModel_->anyInstalled()) {
        reason = tr("Install a product first. The launcher opens after that.");
    } else {
        can = true;
    }
    if (can == canLaunch_ && reason == launchReason_) return;
    canLaunch_ = can;
    launchReason_ = reason;
    emit launchChanged();
}

void StoreBridge::launch() {
    if (!canLaunch_) {
        // A blocked launch shows its reason on the status line instead of opening anything.
        setStatus(launchReason_);
        return;
    }
    const LaunchService service(opener_);
    setStatus(service.open().message);
}

void StoreBridge::openPackFolder() {
    // Only a folder: handed a file, the desktop's opener might run it.
    if (packRoot_.isEmpty() || !QFileInfo(packRoot_).isDir()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(packRoot_));
}

void StoreBridge::updateHero() {
    // Once cleared, applyLanguage refreshes the hero on each language change.
    heroStarting_ = false;
    const int updates = brandModel_->updateCount();
    const QString latestPack = packLatest_.isEmpty() ? QString() : tr("Latest pack %1").arg(packLatest_);
    if (packRoot_.isEmpty()) {
        heroValue_ = tr("No folder yet");
        heroSubtitle_ = tr("Choose your Minecraft folder to begin.");
    } else if (brandModel_->rowCount() == 0) {
        heroValue_ = tr("Nothing to show");
        heroSubtitle_ = tr("The product list has not loaded.");
    } else if (updates < 1) {
        heroValue_ = tr("Up to date");
        heroSubtitle_ = latestPack;
    } else {
        heroValue_ = tr("%1 to update").arg(updates);
        heroSubtitle_ = latestPack;
    }
    // Set from the rows alone, so an empty product list reads as not loaded.
    brandListLoaded_ = brandModel_->rowCount() > 0;
    emit brandsChanged();
}

}  // namespace tarven::qt
