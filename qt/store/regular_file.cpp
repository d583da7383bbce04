#include "store/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

namespace tarven::qt {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const noexcept { return fd_; }

private:
    int fd_;
};

}  // namespace

RegularFileRead readRegularFile(const QString& path, std::int64_t maxBytes) {
    RegularFileRead result;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return result;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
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

}  // namespace tarven::qt
