// The server agent as the window sees it: the chosen folder, the quiet read
// job of the server page, the actions and backup restores, and what their
// answers leave in the agent properties.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <tarven/tarven.h>

#include "qt/store/agent_failure_text.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_bridge_post.hpp"

namespace tarven::qt {
namespace {

// chooseAgentFolder compares agentFailure_ against this exact text to know the failure came from a
// missing folder, so both must be worded by the same translator.
QString missingFolderSentence() { return StoreBridge::tr("Choose the Pelmont Agent folder in Settings first."); }

// runAgentAction forwards only these four names to the agent; any other string is dropped without
// a message.
bool isAgentAction(const QString& action) {
    return action == QLatin1String("start") || action == QLatin1String("stop") ||
           action == QLatin1String("restart") || action == QLatin1String("backup");
}

// The answer's value: an object or an array, else null.
QJsonValue agentValueOf(const QString& valueJson) {
    // Malformed JSON or a bare scalar ends as a null value, so the callers' isObject and list
    // checks fail and they store empty results.
    const QJsonDocument document = QJsonDocument::fromJson(valueJson.toUtf8());
    if (document.isObject()) return document.object();
    if (document.isArray()) return document.array();
    return QJsonValue();
}

// The value itself when it is an array, else its member `key`.
QJsonArray agentListOf(const QJsonValue& value, const QString& key) {
    // Example: `[1,2]` gives that array; `{"events":[...]}` with key "events" gives the inner
    // array; an object without the key, or a null value, gives an empty array.
    return value.isArray() ? value.toArray() : value.toObject().value(key).toArray();
}

}  // namespace

void StoreBridge::chooseAgentFolder(QString localPath) {
    if (localPath != agentFolder_) {
        agentFolder_ = localPath;
        // Only the missing-folder failure is cleared here; a failure reported by the agent itself
        // stays until the next answer replaces it.
        if (!localPath.isEmpty() && agentFailure_ == missingFolderSentence()) {
            agentFailure_.clear();
            emit agentChanged();
        }
        emit settingsChanged();
    }
    beginTask(tr("Saving"));
    const QString config = configPath_;
    post([config, localPath](StoreWorker& worker) {
        worker.saveConfigString(config, QStringLiteral("agent_folder"), localPath);
    });
}

void StoreBridge::refreshAgent() {
    if (agentFolder_.isEmpty()) {
        agentFailure_ = missingFolderSentence();
        agentConnected_ = false;
        emit agentChanged();
        return;
    }
    // Only one read job is queued at a time; a refresh asked before onAgentReadsFinished clears
    // the flag is dropped, not queued.
    if (agentReadsRunning_) return;
    agentReadsRunning_ = true;
    // A cancel asked of a task that is still winding down stays in force.
    if (busyCount_ == 0) worker_->cancelFlag.store(false);
    const QString folder = agentFolder_;
    // No beginTask here, so the read adds nothing to the busy count, and onTaskFinished skips its
    // agentRead kind.
    post([folder](StoreWorker& worker) { worker.readAgent(folder); });
}

void StoreBridge::runAgentAction(QString action) {
    // Ignored without any refusal text, unlike restoreAgentBackup.
    if (busyCount_ > 0 || agentFolder_.isEmpty() || !isAgentAction(action)) return;
    agentActionFailure_.clear();
    beginTask(tr("Sending to Pelmont Agent"));
    worker_->cancelFlag.store(false);
    const QString folder = agentFolder_;
    post([folder, action](StoreWorker& worker) {
        worker.callAgent(folder, TARVEN_AGENT_ACTION, action, QString(), 0, false, QString(), 0, false);
    });
}

// The first failing check sets the refusal: an unconfirmed request is refused even when no backup
// is chosen, and a busy bridge is reported before a missing folder.
void StoreBridge::restoreAgentBackup(QString backupId, bool confirmed) {
    agentActionFailure_.clear();
    QString refusal;
    if (!confirmed) {
        refusal = tr("The action was not confirmed.");
    } else if (backupId.isEmpty()) {
        refusal = tr("No backup is chosen.");
    } else if (busyCount_ > 0) {
        refusal = tr("Another task is running. Try again when it finishes.");
    } else if (agentFolder_.isEmpty()) {
        refusal = missingFolderSentence();
    }
    if (!refusal.isEmpty()) {
        agentActionFailure_ = refusal;
        emit agentChanged();
        return;
    }
    beginTask(tr("Restoring the backup"));
    worker_->cancelFlag.store(false);
    const QString folder = agentFolder_;
    post([folder, backupId](StoreWorker& worker) {
        worker.callAgent(folder, TARVEN_AGENT_RESTORE, backupId, QString(), 0, true, QString(), 0, false);
    });
}

void StoreBridge::onAgentFinished(int call, QString failure, int httpStatus, QString valueJson) {
    Q_UNUSED(httpStatus);
    const QString text = agentFailureText(failure);
    // Actions and restores report into agentActionFailure_; every other call kind, the page's
    // reads, reports into agentFailure_.
    if (call == TARVEN_AGENT_ACTION || call == TARVEN_AGENT_RESTORE) {
        agentActionFailure_ = text;
    } else {
        agentFailure_ = text;
    }
    const QJsonValue value = agentValueOf(valueJson);
    // Success is only the literal code "NONE"; any other code empties the matching list below.
    const bool ok = failure == QLatin1String("NONE");
    // Only status answers change agentConnected_; action and restore answers touch none of the
    // three lists, yet agentChanged is still emitted for their failure text.
    if (call == TARVEN_AGENT_STATUS) {
        agentConnected_ = ok;
        agentStatus_ = ok && value.isObject() ? value.toObject().toVariantMap() : QVariantMap();
    } else if (call == TARVEN_AGENT_EVENTS) {
        agentEvents_.clear();
        if (ok) {
            for (const QJsonValue event : agentListOf(value, QStringLiteral("events")))
                agentEvents_.append(event.toObject().toVariantMap());
        }
    } else if (call == TARVEN_AGENT_LOGS) {
        agentLogs_.clear();
        if (ok) {
            for (const QJsonValue line : agentListOf(value, QStringLiteral("lines"))) agentLogs_.append(line.toString());
        }
    }
    emit agentChanged();
}

void StoreBridge::onAgentReadsFinished() { agentReadsRunning_ = false; }

}  // namespace tarven::qt
