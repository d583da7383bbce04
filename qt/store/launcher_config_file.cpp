#include "qt/store/launcher_config_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include <tarven/tarven.h>

#include "qt/core_host/core_results.hpp"
#include "qt/host/unique_fd.hpp"
#include "qt/store/core_handles.hpp"
#include "qt/store/regular_file.hpp"
#include "qt/store/settings_log.hpp"

namespace tarven::qt {
namespace {

// Enough names for every start a user could have had with a broken file.
constexpr int kMaxKeptCopies = 1000;

bool holdsObject(const QByteArray& bytes) {
    std::int32_t holds = 0;
    return tarven_config_file_holds_object(bytes.constData(), static_cast<std::uint64_t>(bytes.size()), &holds,
                                           nullptr) == TARVEN_OK &&
           holds == 1;
}

// Why `path` cannot even be looked at (a link loop, a folder on the way that
// may not be searched), in the core's words; empty when it can, or when it
// is simply missing. The core's reading makes that an error, not defaults.
QString inspectionFailure(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 || errno == ENOENT || errno == ENOTDIR) return {};
    return QStringLiteral("Cannot inspect %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

bool somethingAt(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// A second name for the entry `name` in `folder`: a hard link keeps the very
// same bytes, whatever the entry is; where the file system has none, the
// entry moves (a save puts a new file in its place right after).
bool keepUnder(int folder, const QByteArray& name, const QByteArray& kept) {
    if (::linkat(folder, name.constData(), folder, kept.constData(), 0) == 0) return true;
    if (errno == EEXIST) return false;
    return ::renameat2(folder, name.constData(), folder, kept.constData(), RENAME_NOREPLACE) == 0;
}

}  // namespace

LauncherConfigRead readLauncherConfig(const QString& path) {
    LauncherConfigRead result;
    const RegularFileRead file = readSettingsFile(path, kLauncherConfigMaxBytes);
    if (file.status == RegularFileRead::Status::NotOpened) {
        result.error = inspectionFailure(path);
        if (!result.error.isEmpty()) return result;
    }
    const QByteArray bytes = file.status == RegularFileRead::Status::Read ? file.bytes : QByteArray();
    result.unusable = file.status == RegularFileRead::Status::Read ? !bytes.isEmpty() && !holdsObject(bytes)
                                                                   : somethingAt(path);
    tarven_error error = freshError();
    tarven_buffer state{};
    if (tarven_config_from_file(bytes.constData(), static_cast<std::uint64_t>(bytes.size()), &state, &error) !=
        TARVEN_OK) {
        result.error = coreErrorText(error, QString());
        return result;
    }
    result.ok = true;
    result.state = takeCoreBuffer(state);
    return result;
}

QString keepUnusableBeside(const QString& path) {
    const QFileInfo target(path);
    const QByteArray name = QFile::encodeName(target.fileName());
    const host::UniqueFd folder(::open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        for (int number = 1; number <= kMaxKeptCopies; ++number) {
            const QByteArray kept = name + ".unreadable-" + QByteArray::number(number);
            if (!keepUnder(folder.get(), name, kept)) {
                if (errno == EEXIST) continue;
                break;
            }
            // It may hold a token. A link has no mode of its own (EOPNOTSUPP).
            ::fchmodat(folder.get(), kept.constData(), S_IRUSR | S_IWUSR, AT_SYMLINK_NOFOLLOW);
            const QString keptPath = path + QStringLiteral(".unreadable-") + QString::number(number);
            qCWarning(settingsLog).nospace() << path << " could not be read; it was kept as " << keptPath
                                             << " before new settings were saved.";
            return keptPath;
        }
    }
    qCWarning(settingsLog).nospace() << path << " could not be read, nor kept beside it; it was left as it was.";
    return {};
}

}  // namespace tarven::qt
