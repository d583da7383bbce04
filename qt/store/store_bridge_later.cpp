// Members the window already reaches by name whose work comes with the
// language and preferences, the release stories, the arcade, the settings
// file with the diagnostics report, and the server agent. Until then they
// keep their first values and do nothing.
#include "store/store_bridge.hpp"

namespace tarven::qt {

void StoreBridge::applyLanguage(QString code) { Q_UNUSED(code); }

void StoreBridge::setAppearance(QString value) { Q_UNUSED(value); }

void StoreBridge::chooseAppearance(QString value) { Q_UNUSED(value); }

void StoreBridge::chooseLanguage(QString code) { Q_UNUSED(code); }

void StoreBridge::chooseAutoUpdate(bool value) { Q_UNUSED(value); }

void StoreBridge::onPreferencesLoaded(bool autoUpdate, QString agentFolder) {
    Q_UNUSED(autoUpdate);
    Q_UNUSED(agentFolder);
}

QString StoreBridge::dateText(QString iso) {
    Q_UNUSED(iso);
    return {};
}

QString StoreBridge::dateLine() const { return {}; }

void StoreBridge::refreshReleases() {}

void StoreBridge::onChangelogReady(QVariantMap feeds, QStringList notes) {
    Q_UNUSED(feeds);
    Q_UNUSED(notes);
}

void StoreBridge::rebuildReleaseStories() {}

QVariantMap StoreBridge::latestRelease(QString appId) {
    Q_UNUSED(appId);
    return {};
}

QVariantMap StoreBridge::releaseFor(QString appId, QString version) {
    Q_UNUSED(appId);
    Q_UNUSED(version);
    return {};
}

QVariantList StoreBridge::releaseGroups(QString appId) {
    Q_UNUSED(appId);
    return {};
}

void StoreBridge::rebuildArcade() {}

void StoreBridge::setArcadeFilter(QString filter) { Q_UNUSED(filter); }

void StoreBridge::exportDiagnostics(QString localPath) { Q_UNUSED(localPath); }

}  // namespace tarven::qt
