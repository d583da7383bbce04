#include "qt/store/private_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "qt/host/unique_fd.hpp"
#include "qt/host/write_all.hpp"

namespace tarven::qt {
namespace {

constexpr mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR;

// A new file `name` in `folder`, mode 0600 from its first byte. A temporary
// file left by a run that died is removed first, whatever its mode was.
host::UniqueFd createOwnerOnlyFile(int folder, const char* name) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    host::UniqueFd file(::openat(folder, name, flags, kOwnerOnlyFile));
    if (file.get() < 0 && errno == EEXIST && ::unlinkat(folder, name, 0) == 0)
        file = host::UniqueFd(::openat(folder, name, flags, kOwnerOnlyFile));
    return file;
}

}  // namespace

bool makePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    if (name.isEmpty()) return false;
    for (qsizetype end = 1; end <= name.size(); ++end) {
        if (end < name.size() && name[end] != '/') continue;
        const QByteArray prefix = name.left(end);
        if (::mkdir(prefix.constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool savePrivateFile(const QString& path, const QByteArray& content) {
    const QFileInfo target(path);
    const QByteArray name = QFile::encodeName(target.fileName());
    const QByteArray temporary = name + ".tarven-tmp";
    if (name.isEmpty()) return false;
    const host::UniqueFd folder(::open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return false;
    host::UniqueFd file = createOwnerOnlyFile(folder.get(), temporary.constData());
    if (file.get() < 0) return false;
    bool written = host::write_all(file.get(), std::string_view(content.constData(), static_cast<std::size_t>(content.size()))) && ::fsync(file.get()) == 0;
    written = ::close(file.release()) == 0 && written;
    if (!written || ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return false;
    }
    // The new name should survive a power cut; the file is in place either way.
    ::fsync(folder.get());
    return true;
}

}  // namespace tarven::qt
