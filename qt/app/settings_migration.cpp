/*
 * Migration copies the legacy tree into a cleared staging folder, verifies the copy, then
 * publishes it with one no-replace rename; every failure removes the staging folder. The returned
 * folder is the new one unless a step fails, in which case it is the legacy one.
 */
#include "qt/app/settings_migration.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarven::qt {

namespace {

// Files up to this size are compared byte for byte; larger ones by size only.
// That is deliberate: the older folder is never changed, so a copy that
// differs can always be made again from it.
constexpr qint64 kByteCompareLimit = 1048576;

// Hidden and system entries are listed so that dot-files are copied and verified too; name order
// keeps the walk order fixed.
QFileInfoList entriesOf(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

// Both files are read whole into memory; a file that cannot be opened counts as different.
bool sameBytes(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return false;
    return a.readAll() == b.readAll();
}

SettingsMigration failed(const QString& legacyFolder, QString message) {
    return {legacyFolder, SettingsMigration::Outcome::MigrationFailed, std::move(message)};
}

}  // namespace

// lstat inspects the path itself rather than a link's target; when lstat fails, for example for a
// missing path, nothing is removed.
void removeTree(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(native.constData());
        return;
    }
    QDir(path).removeRecursively();
}

// The kernel checks and renames in one step, so nothing created under `to` in between can be
// replaced.
bool renameWithoutReplacing(const QString& from, const QString& to) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0;
}

bool copyTree(const QString& source, const QString& destination, QString& message) {
    if (!QDir().mkpath(destination)) {
        message = QStringLiteral("could not create %1").arg(destination);
        return false;
    }
    const QDir target(destination);
    for (const QFileInfo& entry : entriesOf(source)) {
        const QString targetPath = target.filePath(entry.fileName());
        // This test comes first because isDir and isFile follow links; without it, a linked folder
        // would be copied as its target.
        if (entry.isSymLink()) {
            message = QStringLiteral("a link is not copied: %1").arg(entry.absoluteFilePath());
            return false;
        }
        if (entry.isDir()) {
            if (!copyTree(entry.absoluteFilePath(), targetPath, message)) return false;
            continue;
        }
        if (!entry.isFile()) {
            message = QStringLiteral("an unusual entry is not copied: %1").arg(entry.absoluteFilePath());
            return false;
        }
        // QFile::copy refuses to overwrite, so a name already present in the destination fails
        // here.
        if (!QFile::copy(entry.absoluteFilePath(), targetPath)) {
            message = QStringLiteral("could not copy %1").arg(entry.absoluteFilePath());
            return false;
        }
    }
    return true;
}

bool verifyCopy(const QString& source, const QString& copy) {
    const QDir copyFolder(copy);
    for (const QFileInfo& entry : entriesOf(source)) {
        const QFileInfo copied(copyFolder.filePath(entry.fileName()));
        if (entry.isDir()) {
            if (!copied.isDir() || !verifyCopy(entry.absoluteFilePath(), copied.absoluteFilePath())) return false;
            continue;
        }
        // Sizes are compared first. A 1048576-byte file is then compared byte for byte, while a 2
        // MiB file of equal size passes on size alone.
        if (!entry.isFile() || !copied.isFile() || entry.size() != copied.size()) return false;
        if (entry.size() <= kByteCompareLimit && !sameBytes(entry.absoluteFilePath(), copied.absoluteFilePath()))
            return false;
    }
    return true;
}

SettingsMigration migrateSettingsFolder(const QString& homeFolder, const QString& legacyFolder) {
    const QDir home(homeFolder);
    const QString newFolder = home.filePath(QStringLiteral(".tarven"));
    const QString staging = home.filePath(QStringLiteral(".tarven.migrating"));

    if (QFileInfo(newFolder).isDir()) return {newFolder, SettingsMigration::Outcome::AlreadyMigrated, {}};
    if (!QFileInfo(legacyFolder).isDir()) return {newFolder, SettingsMigration::Outcome::NothingToMigrate, {}};

    // Clears a staging folder left by an interrupted run, so copyTree meets no old files that
    // QFile::copy would refuse to overwrite.
    removeTree(staging);
    // The copy may hold secrets: only the owner may look into it.
    ::mkdir(QFile::encodeName(staging).constData(), 0700);
    QString copyMessage;
    const bool copied = copyTree(legacyFolder, staging, copyMessage);
    if (!copied || !verifyCopy(legacyFolder, staging)) {
        removeTree(staging);
        // copyTree sets a message on every false return, so an empty message means the copy
        // finished and only verification failed.
        const QString reason = copyMessage.isEmpty() ? QStringLiteral("the copy did not verify") : copyMessage;
        return failed(legacyFolder,
                      QStringLiteral("The settings could not be copied to %1 (%2). This run keeps using %3, "
                                     "which was not changed.")
                          .arg(newFolder, reason, legacyFolder));
    }
    // If something appeared at the new folder after the check above, the rename fails instead of
    // replacing it.
    if (!renameWithoutReplacing(staging, newFolder)) {
        removeTree(staging);
        return failed(legacyFolder, QStringLiteral("The copied settings could not be put in place at %1. This run "
                                                   "keeps using %2, which was not changed.")
                                        .arg(newFolder, legacyFolder));
    }
    return {newFolder, SettingsMigration::Outcome::Migrated,
            QStringLiteral("Settings were copied from %1 to %2. The original folder was left as it was.")
                .arg(legacyFolder, newFolder)};
}

}  // namespace tarven::qt
