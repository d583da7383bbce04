// The diagnostics report that the user saves for support: twelve plain lines
// that hold no token, key or secret.
#pragma once

#include <QString>

namespace tarven::qt {

struct DiagnosticsReport {
    QString coreVersion;
    QString system;
    QString language;
    QString appearance;
    bool autoUpdate = false;
    // Already passed through redactAddress.
    QString productListAddress;
    QString minecraftFolder;
    QString latestPack;
    bool agentFolderChosen = false;
    // UTC, YYYY-MM-DDTHH:MM:SSZ.
    QString written;
};

// The report's twelve lines, each ending in a line feed; an empty value
// shows as "not set".
QString diagnosticsText(const DiagnosticsReport& report);

// `address` without user name, password, query and fragment, for printing;
// "(not a web address)" for a text that is no URL with scheme and host,
// empty for an empty text.
QString redactAddress(const QString& address);

}  // namespace tarven::qt
