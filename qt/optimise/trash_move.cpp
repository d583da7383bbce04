/*
 * Moves old scratch files to the Trash. Each path is first re-checked through descriptors, without
 * following links, to confirm that it still lies below a given root, is a regular file of the user
 * and has been unused for the scratch age. After Qt moves the file, the Path= line of its Trash
 * record is rewritten percent-encoded.
 */
#include "optimise/trash_move.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "fs/unique_fd.hpp"
#include "optimiser/scratch_scan.hpp"

namespace tarven::qt {

namespace {

// The scratch age in days; it is turned into seconds below.
constexpr auto unused_days = static_cast<std::int64_t>(tarven::scratch_old_days);

// The part of `path` below `root` (without the separating "/"), or empty
// when `path` does not lie below it.
QByteArray belowRoot(const QByteArray& path, const QByteArray& root) {
    if (root.isEmpty()) return {};
    const QByteArray prefix = root.endsWith('/') ? root : root + '/';
    // "/a/b" with root "/a" gives "b"; the root itself or a sibling such as "/ab/c" gives empty.
    if (!path.startsWith(prefix) || path.size() == prefix.size()) return {};
    return path.mid(prefix.size());
}

// Walks `rest` folder by folder below `root`, refusing links and "." or ".." parts, and is true
// only for an old regular file of the user.
bool checkedBelow(const QByteArray& root, const QByteArray& rest) {
    const QList<QByteArray> parts = rest.split('/');
    if (std::any_of(parts.begin(), parts.end(), [](const QByteArray& part) { return part == "." || part == ".."; })) {
        return false;
    }
    tarven::UniqueFd folder(::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return false;
    // Every part but the last is a folder, and each one is opened relative to the one before.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        // Empty parts come from doubled slashes.
        if (parts[i].isEmpty()) continue;
        tarven::UniqueFd next(
            ::openat(folder.get(), parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) return false;
        folder = std::move(next);
    }
    const QByteArray& name = parts.last();
    if (name.isEmpty()) return false;
    struct stat status {};
    if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::getuid()) return false;
    // The later of access and modification time counts, so a file read recently is not old.
    const std::int64_t last_use = std::max<std::int64_t>(status.st_atim.tv_sec, status.st_mtim.tv_sec);
    return last_use < static_cast<std::int64_t>(std::time(nullptr)) - unused_days * 86400;
}

// The Trash's record of where a file came from must hold the path
// percent-encoded; this Qt writes it as it is, so that a name with "%", a
// space or a line break would be restored somewhere else. Rewrites the Path=
// line of the record that belongs to `inTrash`.
void encodeOriginalPath(const QString& inTrash, const QString& original) {
    const QFileInfo trashed(inTrash);
    const QString infoPath =
        trashed.dir().absoluteFilePath(QStringLiteral("../info/") + trashed.fileName() + QStringLiteral(".trashinfo"));
    QFile info(infoPath);
    if (!info.open(QIODevice::ReadOnly)) return;
    QList<QByteArray> lines = info.readAll().split('\n');
    info.close();
    // "/" stays literal, while a space becomes "%20".
    const QByteArray encoded = "Path=" + QFile::encodeName(QFileInfo(original).absoluteFilePath()).toPercentEncoding("/");
    bool changed = false;
    for (QByteArray& line : lines) {
        if (line.startsWith("Path=") && line != encoded) {
            line = encoded;
            changed = true;
        }
    }
    if (!changed) return;
    // Replaces the record in one step, so a failed write leaves the old record whole.
    QSaveFile rewritten(infoPath);
    if (!rewritten.open(QIODevice::WriteOnly)) return;
    rewritten.write(lines.join('\n'));
    rewritten.commit();
}

}  // namespace

bool stillOldScratchFile(const QString& path, const QStringList& roots) {
    const QByteArray bytes = QFile::encodeName(path);
    for (const QString& root : roots) {
        const QByteArray rootBytes = QFile::encodeName(root);
        const QByteArray rest = belowRoot(bytes, rootBytes);
        if (!rest.isEmpty() && checkedBelow(rootBytes, rest)) return true;
    }
    return false;
}

int cleanUpWork(const QStringList& paths, const QStringList& roots, const std::atomic<bool>& stop) {
    int moved = 0;
    for (const QString& path : paths) {
        if (stop.load(std::memory_order_acquire)) break;
        QString inTrash;
        // A path that fails the check, or that Qt could not move, is skipped without being
        // counted.
        if (!stillOldScratchFile(path, roots) || !QFile::moveToTrash(path, &inTrash)) continue;
        ++moved;
        encodeOriginalPath(inTrash, path);
    }
    return moved;
}

void ensureDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return;
    const std::filesystem::path folder(QFile::encodeName(data).toStdString());
    std::error_code error;
    if (std::filesystem::exists(folder, error)) return;
    // The folder gets mode 0700 only when it was newly made here.
    if (std::filesystem::create_directories(folder, error)) ::chmod(folder.c_str(), 0700);
}

}  // namespace tarven::qt
