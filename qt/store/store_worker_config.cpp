// The launcher configuration: read through the core, and the four keys that
// the store writes back.
#include <sys/stat.h>

#include <QFile>
#include <QJsonDocument>

#include "core_host/core_results.hpp"
#include "store/store_worker.hpp"

namespace tarven::qt {
namespace {

// The state JSON of the configuration file at `path`, or false with the
// core's error in `error`.
bool loadState(tarven_context* context, const QByteArray& path, QJsonObject& state, tarven_error& error) {
    tarven_buffer buffer{};
    if (tarven_config_load(context, path.constData(), static_cast<std::uint64_t>(path.size()), &buffer,
                           &error) != TARVEN_OK)
        return false;
    state = jsonObjectOf(takeCoreBuffer(buffer));
    return true;
}

}  // namespace

void StoreWorker::loadConfig(QString configPath) {
    const auto unreadable = [this] { emit failed("config", tr("The launcher configuration could not be read")); };
    runTask("config", [&] {
        if (!coreRunning()) {
            emit failed("config", tr("Tarven.Core is not running"));
            return;
        }
        tarven_error error = freshError();
        QJsonObject state;
        if (!loadState(context(), configPath.toUtf8(), state, error)) {
            emit failed("config", coreErrorText(error, tr("The launcher configuration could not be read")));
            return;
        }
        emit configLoaded(state.value("pack_path").toString(), state.value("manifest_url").toString(),
                          state.value("language").toString());
        emit preferencesLoaded(state.value("auto_update").toBool(true), state.value("agent_folder").toString());
    }, unreadable);
}

void StoreWorker::saveConfigPackPath(QString configPath, QString packPath) {
    writeConfigKey(configPath, "pack_path", packPath.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(packPath));
}

void StoreWorker::saveConfigLanguage(QString configPath, QString language) {
    writeConfigKey(configPath, "language", QJsonValue(language));
}

void StoreWorker::saveConfigBool(QString configPath, QString key, bool value) {
    if (key != QLatin1String("auto_update")) {
        runTask("config", [&] { emit failed("config", tr("This setting is not kept in the launcher configuration.")); },
                [] {});
        return;
    }
    writeConfigKey(configPath, key.toUtf8(), QJsonValue(value));
}

void StoreWorker::saveConfigString(QString configPath, QString key, QString value) {
    if (key != QLatin1String("agent_folder")) {
        runTask("config", [&] { emit failed("config", tr("This setting is not kept in the launcher configuration.")); },
                [] {});
        return;
    }
    writeConfigKey(configPath, key.toUtf8(), QJsonValue(value));
}

void StoreWorker::writeConfigKey(const QString& configPath, const QByteArray& key, const QJsonValue& value) {
    const auto unsaved = [this] { emit failed("config", tr("The launcher configuration could not be saved")); };
    runTask("config", [&] {
        if (!coreRunning()) {
            emit failed("config", tr("Tarven.Core is not running"));
            return;
        }
        const QByteArray path = configPath.toUtf8();
        tarven_error error = freshError();
        QJsonObject state;
        if (!loadState(context(), path, state, error)) {
            emit failed("config", coreErrorText(error, tr("The launcher configuration could not be read")));
            return;
        }
        state.insert(QString::fromUtf8(key), value);
        const QByteArray json = QJsonDocument(state).toJson(QJsonDocument::Compact);
        error = freshError();
        if (tarven_config_save(context(), path.constData(), static_cast<std::uint64_t>(path.size()),
                               json.constData(), static_cast<std::uint64_t>(json.size()), &error) != TARVEN_OK) {
            emit failed("config", coreErrorText(error, tr("The launcher configuration could not be saved")));
            return;
        }
        // The file may hold the agent's folder and the player's choices:
        // readable by its owner only.
        ::chmod(QFile::encodeName(configPath).constData(), S_IRUSR | S_IWUSR);
    }, unsaved);
}

}  // namespace tarven::qt
