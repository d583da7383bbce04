/*
 * Reads files through the host's bounded reader and turns its three outcomes into RegularFileRead
 * statuses. The bytes are either gathered into a QByteArray or left in a caller's buffer.
 * readSettingsFile adds reporting on top. Its warnings go through one process-wide
 * SettingsWarnings, which keeps, per path and under a mutex, the last sentence it told. A repeat
 * is dropped until the sentence changes or a successful or missing read clears it.
 */
#include "qt/store/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QMutex>

#include "qt/host/bounded_file.hpp"
#include "qt/store/settings_log.hpp"

namespace tarven::qt {
namespace {

RegularFileRead::Status statusOf(host::BoundedRead read) {
    switch (read) {
        case host::BoundedRead::read: return RegularFileRead::Status::Read;
        case host::BoundedRead::too_large: return RegularFileRead::Status::TooLarge;
        case host::BoundedRead::not_opened: break;
    }
    return RegularFileRead::Status::NotOpened;
}

// The start-up and the store read the same settings file several times in
// one start; what is wrong with it is told once, and again only when it
// changes or after the file was read in between. Both threads read.
class SettingsWarnings {
public:
    void tell(const QString& path, const QString& sentence) {
        {
            const QMutexLocker lock(&mutex_);
            // A new path gets an empty entry. No sentence told here is empty, so the first warning
            // for a path is always logged.
            QString& told = told_[path];
            if (told == sentence) return;
            told = sentence;
        }
        // Logged after the lock is released, so the mutex is never held while writing the log.
        qCWarning(settingsLog).noquote() << sentence;
    }
    void forget(const QString& path) {
        const QMutexLocker lock(&mutex_);
        told_.remove(path);
    }

private:
    QMutex mutex_;
    QHash<QString, QString> told_;
};

SettingsWarnings& settingsWarnings() {
    static SettingsWarnings warnings;
    return warnings;
}

}  // namespace

RegularFileRead readRegularFile(const QString& path, std::int64_t maxBytes) {
    RegularFileRead result;
    // A negative cap gives NotOpened with no bytes, without touching the file.
    if (maxBytes < 0) return result;
    const QByteArray name = QFile::encodeName(path);
    QByteArray bytes;
    result.status = statusOf(host::read_regular_file(AT_FDCWD, name.constData(), static_cast<std::uint64_t>(maxBytes),
                                                     [&bytes](const char* data, std::size_t size) {
                                                         bytes.append(data, static_cast<qsizetype>(size));
                                                     }));
    // The bytes are kept only on Read, so the part gathered before a TooLarge or failed read is
    // dropped.
    if (result.status == RegularFileRead::Status::Read) result.bytes = std::move(bytes);
    return result;
}

RegularFileRead readSettingsFile(const QString& path, std::int64_t maxBytes) {
    RegularFileRead read = readRegularFile(path, maxBytes);
    struct stat info {};
    if (read.status == RegularFileRead::Status::TooLarge) {
        settingsWarnings().tell(
            path, QStringLiteral("\"%1\" is larger than %2 bytes and was not read.").arg(path).arg(maxBytes));
    } else if (read.status == RegularFileRead::Status::NotOpened &&
               ::lstat(QFile::encodeName(path).constData(), &info) == 0) {
        settingsWarnings().tell(
            path, QStringLiteral("\"%1\" is not a regular file that can be read and was not read.").arg(path));
    } else {
        // Forgetting after a good read or a missing file lets the same problem be told again
        // later.
        settingsWarnings().forget(path);
    }
    return read;
}

RegularFileRead::Status readRegularFileInto(const QString& path, unsigned char* buffer, std::size_t capacity,
                                            std::size_t& size) {
    const QByteArray name = QFile::encodeName(path);
    return statusOf(host::read_regular_file_into(AT_FDCWD, name.constData(), buffer, capacity, size));
}

}  // namespace tarven::qt
