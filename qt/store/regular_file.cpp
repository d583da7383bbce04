#include "store/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "fs/unique_fd.hpp"
#include "store/settings_log.hpp"

namespace tarven::qt {
namespace {

// The file at `path` opened for reading when it is a regular file, with its
// size in `info`; else a closed descriptor.
UniqueFd openRegularFile(const QString& path, struct stat& info) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return UniqueFd(-1);
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    UniqueFd file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return file;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return UniqueFd(-1);
    return file;
}

}  // namespace

RegularFileRead readRegularFile(const QString& path, std::int64_t maxBytes) {
    RegularFileRead result;
    struct stat info {};
    const UniqueFd file = openRegularFile(path, info);
    if (file.get() < 0) return result;
    if (info.st_size > maxBytes) {
        result.status = RegularFileRead::Status::TooLarge;
        return result;
    }
    // Read to the end rather than trusting the size: the file may grow, but
    // never past the cap.
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return result;
        if (got == 0) break;
        if (bytes.size() + got > maxBytes) {
            result.status = RegularFileRead::Status::TooLarge;
            return result;
        }
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    result.status = RegularFileRead::Status::Read;
    result.bytes = std::move(bytes);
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
    size = 0;
    struct stat info {};
    const UniqueFd file = openRegularFile(path, info);
    if (file.get() < 0) return RegularFileRead::Status::NotOpened;
    if (static_cast<std::uint64_t>(info.st_size) >= capacity) return RegularFileRead::Status::TooLarge;
    std::size_t used = 0;
    while (used < capacity) {
        const ssize_t got = ::read(file.get(), buffer + used, capacity - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return RegularFileRead::Status::NotOpened;
        if (got == 0) {
            size = used;
            return RegularFileRead::Status::Read;
        }
        used += static_cast<std::size_t>(got);
    }
    // It grew while it was read.
    return RegularFileRead::Status::TooLarge;
}

}  // namespace tarven::qt
