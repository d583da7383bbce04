#include "qt/optimiser/trash_move.hpp"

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

#include <tarven/tarven.h>

#include "qt/host/unique_fd.hpp"
#include "qt/optimiser/freedesktop_trash.hpp"

namespace tarven::qt {

namespace {

// The core's folders that no scratch walk enters, as they are on disk when
// the move starts. Without them (out of memory) every folder counts as
// spared: nothing moves.
class SparedFolders {
public:
    explicit SparedFolders(const QStringList& spared) {
        std::vector<QByteArray> paths;
        for (const QString& folder : spared) paths.push_back(QFile::encodeName(folder));
        std::vector<const char*> names;
        for (const QByteArray& path : paths) names.push_back(path.constData());
        if (tarven_sys_spared_folders_new(names.data(), names.size(), &folders_, nullptr) != TARVEN_OK) {
            folders_ = nullptr;
        }
    }
    ~SparedFolders() { tarven_sys_spared_folders_free(folders_); }
    SparedFolders(const SparedFolders&) = delete;
    SparedFolders& operator=(const SparedFolders&) = delete;

    // Whether a walk passes over the folder named `name` with this status.
    bool spares(const QByteArray& name, const struct stat& status) const { return ask(&name, status); }
    // Whether the root with this status is one of the spared folders.
    bool isSparedFolder(const struct stat& status) const { return ask(nullptr, status); }

private:
    bool ask(const QByteArray* name, const struct stat& status) const {
        std::int32_t spared = 1;
        if (folders_ == nullptr ||
            tarven_sys_spared_folder(folders_, name != nullptr ? name->constData() : nullptr,
                                     name != nullptr ? static_cast<std::uint64_t>(name->size()) : 0,
                                     static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                                     &spared, nullptr) != TARVEN_OK) {
            return true;
        }
        return spared != 0;
    }

    tarven_sys_spared_folders* folders_ = nullptr;
};

// Whether the file with this status still counts as old, as the scratch
// report counted it.
bool stillOld(const struct stat& status) {
    std::int32_t old = 0;
    return tarven_sys_scratch_file_old(status.st_atim.tv_sec, status.st_mtim.tv_sec,
                                       static_cast<std::int64_t>(std::time(nullptr)), &old, nullptr) == TARVEN_OK &&
           old != 0;
}

// A file that passed the check, held by the folder it was found in.
struct CheckedFile {
    tarven::host::UniqueFd folder;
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
                                        const SparedFolders& spared) {
    const QList<QByteArray> parts = rest.split('/');
    if (std::any_of(parts.begin(), parts.end(), [](const QByteArray& part) { return part == "." || part == ".."; })) {
        return std::nullopt;
    }
    tarven::host::UniqueFd folder(::open(root.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || spared.isSparedFolder(status)) return std::nullopt;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].isEmpty()) continue;
        tarven::host::UniqueFd next(
            ::openat(folder.get(), parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next || ::fstat(next.get(), &status) != 0 || spared.spares(parts[i], status)) {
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
    if (!stillOld(file.status)) return std::nullopt;
    return file;
}

std::optional<CheckedFile> checkedScratchFile(const QString& path, const QStringList& roots,
                                              const SparedFolders& spared) {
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

}  // namespace

int cleanUpWork(const QStringList& paths, const QStringList& roots, const QStringList& spared,
                const std::atomic<bool>& stop) {
    const SparedFolders sparedNow(spared);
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
