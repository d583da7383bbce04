#include "qt/optimiser/control_journals.hpp"

#include <QDir>
#include <QFile>

#include <tarven/tarven.h>

#include "qt/optimiser/optimiser_log.hpp"
#include "qt/store/private_files.hpp"
#include "qt/store/regular_file.hpp"

namespace tarven::qt {

namespace {

// A journal names a few processes and their threads; far below this.
constexpr std::int64_t journal_limit = 1 << 20;

}  // namespace

void restoreAndKeepJournals(const QString& folder) {
    if (folder.isEmpty() || !makePrivateFolder(folder)) return;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("optimiser-*.journal")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const RegularFileRead journal = readRegularFile(path, journal_limit);
        if (journal.status == RegularFileRead::Status::NotOpened) continue;
        int32_t result = 3;
        tarven_error error;
        tarven_error_init(&error);
        // Too large to be ours: nothing in it is read, and it goes.
        if (journal.status == RegularFileRead::Status::Read &&
            (tarven_sys_restore_control_journal(journal.bytes.constData(), static_cast<size_t>(journal.bytes.size()),
                                                &result, &error) != TARVEN_OK ||
             result != 0)) {
            continue;
        }
        qCInfo(optimiserLog) << "Gave back what an earlier run left paused or slowed:" << path;
        QFile::remove(path);
    }
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_sys_keep_control_journal(QFile::encodeName(folder).constData(), &error) != TARVEN_OK) {
        qCWarning(optimiserLog) << "No journal of paused programs can be kept in" << folder << ":" << error.message;
    }
}

}  // namespace tarven::qt
