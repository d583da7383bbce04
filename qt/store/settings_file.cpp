#include "qt/store/settings_file.hpp"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "qt/store/launcher_config_file.hpp"
#include "qt/store/private_files.hpp"
#include "qt/store/regular_file.hpp"
#include "qt/store/whole_file.hpp"

namespace tarven::qt {
namespace {

// settings.json holds one short member; anything near this is not ours.
constexpr std::int64_t kMaxSettingsBytes = 1024 * 1024;

}  // namespace

QString readJsonString(const QString& path, const QString& member) {
    const RegularFileRead file = readSettingsFile(path, kMaxSettingsBytes);
    if (file.status != RegularFileRead::Status::Read) return {};
    return QJsonDocument::fromJson(file.bytes).object().value(member).toString();
}

QString savedAppearance(const QString& dataFolder) {
    return readJsonString(QDir(dataFolder).filePath(QStringLiteral("settings.json")), QStringLiteral("appearance"));
}

QString savedLanguage(const QString& dataFolder) {
    // The core's reading, not Qt's: the store saves what the core read.
    const LauncherConfigRead read = readLauncherConfig(QDir(dataFolder).filePath(QStringLiteral("launcher-config.json")));
    return QJsonDocument::fromJson(read.state).object().value(QStringLiteral("language")).toString();
}

bool writeSettingsFile(const QString& dataFolder, const QString& appearance) {
    makePrivateFolder(dataFolder);  // a folder that cannot be made fails the save below
    const QJsonObject settings{{QStringLiteral("appearance"), appearance}};
    return saveWholeFile(QDir(dataFolder).filePath(QStringLiteral("settings.json")),
                         QJsonDocument(settings).toJson(QJsonDocument::Compact));
}

}  // namespace tarven::qt
