#include "optimiser/trash_move.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "fs/unique_fd.hpp"
#include "optimiser/freedesktop_trash.hpp"
#include "optimiser/scratch_scan.hpp"
#include "optimiser/spared_folders.hpp"

namespace tarven::qt {

namespace {

constexpr auto unused_days = static_cast<std::int64_t>(tarven::scratch_old_days);

// A file that passed the check, held by the folder it was found in.
struct CheckedFile {
    tarven::UniqueFd folder;
    QByteArray name;
    struct stat status {};
};

// The part of `path` below `root` (without the separating "/"), or empty
// when `path` does not lie below it.
QByteArray belowRoot(const QByteArray& path, const QByteArray& root) {
    if (root.isEmpty()) return {};
    const QByteArray prefix = root.endsWith('/') ? root : root + '/';
    if (!path.startsWith(prefix) || path.size() == prefix.size()) return {};
    return path.mid(prefix.size());
}

std::optional<CheckedFile> checkedBelow(const QByteArray& root, const QByteArray& rest,
                                        const tarven::SparedFolders& spared) {
    const QList<QByteArray> parts = rest.split('/');
    if (std::any_of(parts.begin(), parts.end(), [](const QByteArray& part) { return part == "." || part == ".."; })) {
        return std::nullopt;
    }
    tarven::UniqueFd folder(::open(root.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || spared.is_spared_folder(status)) return std::nullopt;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].isEmpty()) continue;
        tarven::UniqueFd next(
            ::openat(folder.get(), parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next || ::fstat(next.get(), &status) != 0 || spared.spares(parts[i].toStdString(), status)) {
            return std::nullopt;
        }
        folder = std::move(next);
    }
    CheckedFile file{std::move(folder), parts.last(), {}};
    if (file.name.isEmpty()) return std::nullopt;
    if (::fstatat(file.folder.get(), file.name.constData(), &file.status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    if (!S_ISREG(file.status.st_mode) || file.status.st_uid != ::getuid()) return std::nullopt;
    const std::int64_t last_use = std::max<std::int64_t>(file.status.st_atim.tv_sec, file.status.st_mtim.tv_sec);
    if (last_use >= static_cast<std::int64_t>(std::time(nullptr)) - unused_days * 86400) return std::nullopt;
    return file;
}

std::optional<CheckedFile> checkedScratchFile(const QString& path, const QStringList& roots,
                                              const tarven::SparedFolders& spared) {
    // As root every file of the machine would look like the user's.
    if (::getuid() == 0) return std::nullopt;
    const QByteArray bytes = QFile::encodeName(path);
    for (const QString& root : roots) {
        const QByteArray rootBytes = QFile::encodeName(root);
        const QByteArray rest = belowRoot(bytes, rootBytes);
        if (rest.isEmpty()) continue;
        if (auto file = checkedBelow(rootBytes, rest, spared)) return file;
    }
    return std::nullopt;
}

tarven::SparedFolders sparedFolders(const QStringList& spared) {
    std::vector<std::string> folders;
    for (const QString& folder : spared) folders.push_back(QFile::encodeName(folder).toStdString());
    return tarven::SparedFolders(folders);
}

}  // namespace

int cleanUpWork(const QStringList& paths, const QStringList& roots, const QStringList& spared,
                const std::atomic<bool>& stop) {
    const tarven::SparedFolders sparedNow = sparedFolders(spared);
    int moved = 0;
    for (const QString& path : paths) {
        if (stop.load(std::memory_order_acquire)) break;
        const auto file = checkedScratchFile(path, roots, sparedNow);
        if (file && moveToTrash(file->folder.get(), file->name.toStdString(), file->status)) ++moved;
    }
    return moved;
}

void ensureDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return;
    const std::filesystem::path folder(QFile::encodeName(data).toStdString());
    std::error_code error;
    if (std::filesystem::exists(folder, error)) return;
    if (std::filesystem::create_directories(folder, error)) ::chmod(folder.c_str(), 0700);
}

}  // namespace tarven::qt
