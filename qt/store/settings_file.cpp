#include "store/settings_file.hpp"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "store/whole_file.hpp"

namespace tarven::qt {

QString readJsonString(const QString& path, const QString& member) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(member).toString();
}

QString savedAppearance(const QString& dataFolder) {
    return readJsonString(QDir(dataFolder).filePath(QStringLiteral("settings.json")), QStringLiteral("appearance"));
}

QString savedLanguage(const QString& dataFolder) {
    return readJsonString(QDir(dataFolder).filePath(QStringLiteral("launcher-config.json")),
                          QStringLiteral("language"));
}

bool writeSettingsFile(const QString& dataFolder, const QString& appearance) {
    QDir().mkpath(dataFolder);  // a folder that cannot be made fails the save below
    const QJsonObject settings{{QStringLiteral("appearance"), appearance}};
    return saveWholeFile(QDir(dataFolder).filePath(QStringLiteral("settings.json")),
                         QJsonDocument(settings).toJson(QJsonDocument::Compact));
}

}  // namespace tarven::qt
