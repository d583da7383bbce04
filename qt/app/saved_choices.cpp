/*
 * Reads single string settings back from JSON files in the data folder. Both saved choices go
 * through readJsonString, so any read or parse trouble gives an empty string rather than an error.
 */
#include "app/saved_choices.hpp"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarven::qt {

QString readJsonString(const QString& filePath, const QString& member) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Text that is not valid JSON gives a null document whose object() is empty, so the member
    // lookup falls through to an empty string.
    return QJsonDocument::fromJson(file.readAll()).object().value(member).toString();
}

QString savedAppearance(const QString& dataFolder) {
    return readJsonString(QDir(dataFolder).filePath(QStringLiteral("settings.json")), QStringLiteral("appearance"));
}

QString savedLanguage(const QString& dataFolder) {
    return readJsonString(QDir(dataFolder).filePath(QStringLiteral("launcher-config.json")),
                          QStringLiteral("language"));
}

}  // namespace tarven::qt
