// The launcher configuration: read within bounds and understood by the core,
// and the four keys that the store writes back.
#include <QFileInfo>
#include <QJsonDocument>

#include "qt/core_host/core_results.hpp"
#include "qt/store/launcher_config_file.hpp"
#include "qt/store/private_files.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {
namespace {

// The file text of a state JSON, or false with the core's error in `error`.
bool fileTextOf(const QByteArray& state, QByteArray& text, tarven_error& error) {
    tarven_buffer buffer{};
    if (tarven_config_to_file(state.constData(), static_cast<std::uint64_t>(state.size()), &buffer, &error) !=
        TARVEN_OK)
        return false;
    text = takeCoreBuffer(buffer);
    return true;
}

// The sentence for a reading that failed: the core's words, or ours.
QString readFailureText(const LauncherConfigRead& read) {
    return read.error.isEmpty() ? StoreWorker::tr("The launcher configuration could not be read") : read.error;
}

}  // namespace

void StoreWorker::loadConfig(QString configPath) {
    const auto unreadable = [this] {
        emit failed(task_kind::config, tr("The launcher configuration could not be read"));
    };
    runTask(task_kind::config, [&] {
        if (!coreRunning()) {
            emit failed(task_kind::config, tr("Tarven.Core is not running"));
            return;
        }
        const LauncherConfigRead read = readLauncherConfig(configPath);
        if (!read.ok) {
            emit failed(task_kind::config, readFailureText(read));
            return;
        }
        const QJsonObject state = jsonObjectOf(read.state);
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
        runTask(
            task_kind::config,
            [&] { emit failed(task_kind::config, tr("This setting is not kept in the launcher configuration.")); },
            [] {});
        return;
    }
    writeConfigKey(configPath, key.toUtf8(), QJsonValue(value));
}

void StoreWorker::saveConfigString(QString configPath, QString key, QString value) {
    if (key != QLatin1String("agent_folder")) {
        runTask(
            task_kind::config,
            [&] { emit failed(task_kind::config, tr("This setting is not kept in the launcher configuration.")); },
            [] {});
        return;
    }
    writeConfigKey(configPath, key.toUtf8(), QJsonValue(value));
}

void StoreWorker::writeConfigKey(const QString& configPath, const QByteArray& key, const QJsonValue& value) {
    const QString unsavedText = tr("The launcher configuration could not be saved");
    const auto unsaved = [this, unsavedText] { emit failed(task_kind::config, unsavedText); };
    runTask(task_kind::config, [&] {
        if (!coreRunning()) {
            emit failed(task_kind::config, tr("Tarven.Core is not running"));
            return;
        }
        const LauncherConfigRead read = readLauncherConfig(configPath);
        if (!read.ok) {
            emit failed(task_kind::config, readFailureText(read));
            return;
        }
        QJsonObject state = jsonObjectOf(read.state);
        state.insert(QString::fromUtf8(key), value);
        tarven_error error = freshError();
        QByteArray text;
        if (!fileTextOf(QJsonDocument(state).toJson(QJsonDocument::Compact), text, error)) {
            emit failed(task_kind::config, coreErrorText(error, unsavedText));
            return;
        }
        // What the user wrote is never lost to a save: a file that reading
        // could not use is kept beside the new one, or nothing is written.
        QString kept;
        if (read.unusable) {
            kept = keepUnusableBeside(configPath);
            if (kept.isEmpty()) {
                emit failed(task_kind::config, unsavedText);
                return;
            }
        }
        // The file may hold the agent's folder and the player's choices:
        // readable by its owner only, from its first byte.
        makePrivateFolder(QFileInfo(configPath).path());
        if (!savePrivateFile(configPath, text)) {
            emit failed(task_kind::config, unsavedText);
            return;
        }
        if (!kept.isEmpty()) {
            emit failed(task_kind::config, tr("The launcher configuration could not be read; it was kept as %1.")
                                      .arg(QFileInfo(kept).fileName()));
        }
    }, unsaved);
}

}  // namespace tarven::qt
