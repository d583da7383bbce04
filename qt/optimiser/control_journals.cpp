#include "qt/optimiser/control_journals.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <tarven/tarven.h>

#include "qt/host/unique_fd.hpp"
#include "qt/host/bounded_file.hpp"
#include "qt/optimiser/optimiser_log.hpp"
#include "qt/store/private_files.hpp"

namespace tarven::qt {

namespace {

// A journal names a few processes and their threads; far below this.
constexpr std::size_t journal_limit = 1 << 20;

// The folders and files are looked at again and again while the program
// runs: each refusal is logged once.
void warnOnce(const QString& what, const QString& sentence) {
    // Never destroyed: the last look happens in a hook at exit.
    static std::mutex& lock = *new std::mutex;
    static QSet<QString>& told = *new QSet<QString>;
    {
        const std::lock_guard guard(lock);
        if (told.contains(what)) return;
        told.insert(what);
    }
    qCWarning(optimiserLog).noquote() << sentence;
}

// The folder, opened, when it is the user's and nobody else can write to it:
// only then are the journals in it the user's runs' and no one else's.
host::UniqueFd openOwnFolder(const QString& folder) {
    host::UniqueFd opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!opened || ::fstat(opened.get(), &info) != 0) return host::UniqueFd();
    if (info.st_uid != ::getuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        warnOnce(folder, QStringLiteral("The journals of paused programs in %1 are left alone: another user owns "
                                        "the folder or can write to it.")
                             .arg(folder));
        return host::UniqueFd();
    }
    return opened;
}

std::vector<std::string> journalNames(int folder) {
    std::vector<std::string> names;
    host::UniqueFd copy(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!copy) return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(copy.get()), &::closedir);
    if (!listing) return names;
    copy.release();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name(entry->d_name);
        if (name.starts_with("optimiser-") && name.ends_with(".journal")) names.emplace_back(name);
    }
    return names;
}

struct JournalRead {
    enum class Status { Read, Missing, NotTheUsers, TooLarge };
    Status status = Status::Missing;
    std::string text;
};

// The journal `name` in `folder`, read through the bounded reader (no link,
// no waiting, up to the limit) and believed only when the file it opened is
// the user's.
JournalRead readJournal(int folder, const std::string& name) {
    using Status = JournalRead::Status;
    JournalRead journal;
    struct stat opened {};
    const host::BoundedRead read = host::read_regular_file(
        folder, name.c_str(), journal_limit,
        [&journal](const char* data, std::size_t size) { journal.text.append(data, size); }, &opened);
    if (read == host::BoundedRead::not_opened) {
        // Gone since the listing (another run ended): nothing to say.
        const bool gone = ::faccessat(folder, name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
        journal.status = gone ? Status::Missing : Status::NotTheUsers;
    } else if (opened.st_uid != ::getuid()) {
        journal.status = Status::NotTheUsers;
    } else {
        journal.status = read == host::BoundedRead::read ? Status::Read : Status::TooLarge;
    }
    if (journal.status != Status::Read) journal.text.clear();
    return journal;
}

// True when the journal's run is gone and what it listed was given back.
bool restoreFrom(const std::string& text) {
    int32_t result = 3;
    tarven_error error;
    tarven_error_init(&error);
    return tarven_sys_restore_control_journal(text.data(), text.size(), &result, &error) == TARVEN_OK && result == 0;
}

void giveBackFrom(int folder, const QString& folderPath) {
    using Status = JournalRead::Status;
    for (const std::string& name : journalNames(folder)) {
        const QString path = QDir(folderPath).filePath(QFile::decodeName(name.c_str()));
        const JournalRead journal = readJournal(folder, name);
        if (journal.status == Status::Missing) continue;
        if (journal.status == Status::NotTheUsers) {
            warnOnce(path, QStringLiteral("%1 is left alone: it is not a regular file of this user.").arg(path));
            continue;
        }
        // Too large to be ours: nothing in it is read, and it goes.
        if (journal.status == Status::Read && !restoreFrom(journal.text)) continue;
        qCInfo(optimiserLog) << "Gave back what an earlier run left paused or slowed:" << path;
        ::unlinkat(folder, name.c_str(), 0);
    }
}

}  // namespace

void giveBackWhatGoneRunsLeft(const QString& folder) {
    if (folder.isEmpty()) return;
    if (const host::UniqueFd opened = openOwnFolder(folder)) giveBackFrom(opened.get(), folder);
}

void restoreAndKeepJournals(const QString& folder) {
    if (folder.isEmpty() || !makePrivateFolder(folder)) return;
    // A journal kept where others can write would be read by no later run.
    const host::UniqueFd opened = openOwnFolder(folder);
    if (!opened) return;
    giveBackFrom(opened.get(), folder);
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_sys_keep_control_journal(QFile::encodeName(folder).constData(), &error) != TARVEN_OK) {
        qCWarning(optimiserLog) << "No journal of paused programs can be kept in" << folder << ":" << error.message;
    }
}

}  // namespace tarven::qt
