#include "qt/store/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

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

}  // namespace

RegularFileRead readRegularFile(const QString& path, std::int64_t maxBytes) {
    RegularFileRead result;
    if (maxBytes < 0) return result;
    const QByteArray name = QFile::encodeName(path);
    QByteArray bytes;
    result.status = statusOf(host::read_regular_file(AT_FDCWD, name.constData(), static_cast<std::uint64_t>(maxBytes),
                                                     [&bytes](const char* data, std::size_t size) {
                                                         bytes.append(data, static_cast<qsizetype>(size));
                                                     }));
    if (result.status == RegularFileRead::Status::Read) result.bytes = std::move(bytes);
    return result;
}

RegularFileRead readSettingsFile(const QString& path, std::int64_t maxBytes) {
    RegularFileRead read = readRegularFile(path, maxBytes);
    struct stat info {};
    if (read.status == RegularFileRead::Status::TooLarge) {
        qCWarning(settingsLog).nospace() << path << " is larger than " << maxBytes << " bytes and was not read.";
    } else if (read.status == RegularFileRead::Status::NotOpened &&
               ::lstat(QFile::encodeName(path).constData(), &info) == 0) {
        qCWarning(settingsLog).nospace() << path << " is not a regular file that can be read and was not read.";
    }
    return read;
}

RegularFileRead::Status readRegularFileInto(const QString& path, unsigned char* buffer, std::size_t capacity,
                                            std::size_t& size) {
    const QByteArray name = QFile::encodeName(path);
    return statusOf(host::read_regular_file_into(AT_FDCWD, name.constData(), buffer, capacity, size));
}

}  // namespace tarven::qt
