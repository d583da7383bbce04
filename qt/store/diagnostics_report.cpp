/*
 * Renders the support report as fixed English lines, and strips the personal parts of a web
 * address before it is shown.
 */
#include "qt/store/diagnostics_report.hpp"

#include <QUrl>

namespace tarven::qt {
namespace {

// Any empty string, a null one included, prints as "not set".
QString orNotSet(const QString& value) { return value.isEmpty() ? QStringLiteral("not set") : value; }

QString yesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

}  // namespace

QString diagnosticsText(const DiagnosticsReport& report) {
    const QStringList lines{
        QStringLiteral("Pelmont diagnostics"),
        QStringLiteral("Written: %1").arg(orNotSet(report.written)),
        QStringLiteral("Tarven.Core: %1").arg(orNotSet(report.coreVersion)),
        QStringLiteral("System: %1").arg(orNotSet(report.system)),
        QStringLiteral("Language: %1").arg(orNotSet(report.language)),
        QStringLiteral("Appearance: %1").arg(orNotSet(report.appearance)),
        QStringLiteral("Automatic updates: %1").arg(yesNo(report.autoUpdate)),
        QStringLiteral("Product list address: %1").arg(orNotSet(report.productListAddress)),
        QStringLiteral("Minecraft folder: %1").arg(orNotSet(report.minecraftFolder)),
        QStringLiteral("Latest pack: %1").arg(orNotSet(report.latestPack)),
        QStringLiteral("Pelmont Agent folder chosen: %1").arg(yesNo(report.agentFolderChosen)),
        QStringLiteral("This file stays on this computer. Nothing in it is sent anywhere."),
    };
    QString text;
    // Every line ends with a line feed, the last one too, so the text always ends in one.
    for (const QString& line : lines) text += line + u'\n';
    return text;
}

QString redactAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    // Tolerant parsing accepts common mistakes in the text rather than failing on them.
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        // The empty check looks at the untrimmed text, so an address of only spaces reads as not a
        // web address rather than as empty.
        return address.isEmpty() ? QString() : QStringLiteral("(not a web address)");
    }
    QUrl shown = url;
    shown.setUserInfo(QString());
    shown.setQuery(QString());
    shown.setFragment(QString());
    return shown.toDisplayString();
}

}  // namespace tarven::qt
