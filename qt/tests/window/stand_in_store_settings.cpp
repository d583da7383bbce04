// The stand-in's settings and agent members: they log the call and, where
// the window must see a change at once, apply it as the bridge does.
#include "stand_in_store.hpp"

namespace tarven::qt::test {

// Sets all three settings together and always emits settingsChanged, even when nothing differs. It
// does not record a call, so tests can prepare settings without adding to calls_.
void StandInStore::setSettings(bool autoUpdate, const QString& agentFolder, const QString& diagnosticsStatus) {
    autoUpdate_ = autoUpdate;
    agentFolder_ = agentFolder;
    diagnosticsStatus_ = diagnosticsStatus;
    emit settingsChanged();
}

void StandInStore::setManifestUrl(const QString& url) {
    manifestUrl_ = url;
    emit manifestUrlChanged();
}

void StandInStore::setPackLatest(const QString& version) {
    packLatest_ = version;
    emit brandsChanged();
}

// Replaces every agent field at once and emits agentChanged a single time, so a page sees the
// whole new state in one signal. It records no call.
void StandInStore::setAgent(bool connected, const QVariantMap& status, const QVariantList& events,
                            const QStringList& logs, const QString& failure, const QString& actionFailure) {
    agentConnected_ = connected;
    agentStatus_ = status;
    agentEvents_ = events;
    agentLogs_ = logs;
    agentFailure_ = failure;
    agentActionFailure_ = actionFailure;
    emit agentChanged();
}

void StandInStore::chooseAppearance(const QString& value) {
    // Records the call before applying it, so a test sees the choice even though setAppearance
    // then changes the theme at once.
    calls_ << "chooseAppearance(" + value + ")";
    setAppearance(value);
}

void StandInStore::chooseAutoUpdate(bool value) {
    // The call is recorded even when the value is unchanged; only the signal is skipped.
    calls_ << QStringLiteral("chooseAutoUpdate(%1)").arg(value ? "true" : "false");
    if (value == autoUpdate_) return;
    autoUpdate_ = value;
    emit settingsChanged();
}

void StandInStore::chooseAgentFolder(const QString& localPath) {
    calls_ << "chooseAgentFolder(" + localPath + ")";
    if (localPath == agentFolder_) return;
    agentFolder_ = localPath;
    emit settingsChanged();
}

void StandInStore::restoreAgentBackup(const QString& backupId, bool confirmed) {
    // Only records the call, in the form restoreAgentBackup(id,true|false) that the studio tests
    // match exactly; no agent state changes.
    calls_ << QStringLiteral("restoreAgentBackup(%1,%2)").arg(backupId, confirmed ? "true" : "false");
}

}  // namespace tarven::qt::test
