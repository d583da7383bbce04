// Members the window already reaches by name whose work comes with the
// server agent. Until then they keep their first values and do nothing.
#include "store/store_bridge.hpp"

namespace tarven::qt {

void StoreBridge::chooseAgentFolder(QString localPath) { Q_UNUSED(localPath); }

void StoreBridge::refreshAgent() {}

void StoreBridge::runAgentAction(QString action) { Q_UNUSED(action); }

void StoreBridge::restoreAgentBackup(QString backupId, bool confirmed) {
    Q_UNUSED(backupId);
    Q_UNUSED(confirmed);
}

void StoreBridge::onAgentFinished(int call, QString failure, int httpStatus, QString valueJson) {
    Q_UNUSED(call);
    Q_UNUSED(failure);
    Q_UNUSED(httpStatus);
    Q_UNUSED(valueJson);
}

void StoreBridge::onAgentReadsFinished() {}

}  // namespace tarven::qt
