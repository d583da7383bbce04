// The appearance file and the diagnostics report that the settings page
// saves through the bridge.
#include <QDateTime>
#include <QSysInfo>

#include "qt/store/diagnostics_report.hpp"
#include "qt/store/settings_file.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/whole_file.hpp"

namespace tarven::qt {

void StoreBridge::chooseAppearance(QString value) {
    // Memory is updated first; the file is written even when the value did not change.
    setAppearance(value);
    saveAppearanceFile();
}

void StoreBridge::saveAppearanceFile() {
    // A failed write only sets the status line; appearance_ keeps the new value.
    if (!writeSettingsFile(configDir_, appearance_)) {
        setStatus(tr("The choice could not be saved on this computer."));
    }
}

void StoreBridge::exportDiagnostics(QString localPath) {
    if (localPath.isEmpty()) {
        diagnosticsStatus_ = tr("No file was chosen.");
        emit settingsChanged();
        return;
    }
    DiagnosticsReport report;
    report.coreVersion = coreVersion();
    report.system = QSysInfo::prettyProductName();
    report.language = language_;
    report.appearance = appearance_;
    report.autoUpdate = autoUpdate_;
    // The product list address is passed through redactAddress before it goes into the report.
    report.productListAddress = redactAddress(manifestUrl_);
    report.minecraftFolder = packRoot_;
    report.latestPack = packLatest_;
    // Only whether one was chosen: the folder holds the agent's key.
    report.agentFolderChosen = !agentFolder_.isEmpty();
    report.written = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // The outcome of the write becomes the settings page's line, shown through settingsChanged.
    diagnosticsStatus_ = saveWholeFile(localPath, diagnosticsText(report).toUtf8())
                             ? tr("Report saved on this computer.")
                             : tr("The report could not be saved to that file.");
    emit settingsChanged();
}

}  // namespace tarven::qt
