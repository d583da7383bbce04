#include "qt/optimiser/freedesktop_trash.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "qt/host/unique_fd.hpp"
#include "qt/host/write_all.hpp"
#include "qt/optimiser/optimiser_log.hpp"

namespace tarven::qt {

namespace {

// Enough for any real clash of names; a trash that needs more is left alone.
constexpr int max_name_attempts = 1000;
// The longest name in files/ whose record, "<name>.trashinfo", still fits.
constexpr std::size_t max_trash_name = NAME_MAX - std::string_view(".trashinfo").size();
// A longer tail after the last dot is no extension worth keeping.
constexpr std::size_t max_kept_extension = 32;
// Deeper than any real folder tree; the walk up stops there.
constexpr int max_levels_up = 4096;

using tarven::host::UniqueFd;

struct TrashFolder {
    UniqueFd files;
    UniqueFd info;
    // The top directory for a top directory's trash; closed for the home trash.
    UniqueFd topdir;
};

enum class Privacy {
    // No one else may write in it.
    OwnerWritable,
    // Mode 0700 exactly.
    OwnerOnly,
};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The mount that `fd` lies on: its mount id where the kernel tells it, else
// its device (a rename crosses neither).
std::optional<std::uint64_t> mountOf(int fd) {
    struct statx status {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &status) != 0) return std::nullopt;
    if ((status.stx_mask & STATX_MNT_ID) != 0) return status.stx_mnt_id;
    return (static_cast<std::uint64_t>(status.stx_dev_major) << 32) | status.stx_dev_minor;
}

UniqueFd openFolder(int parent, const char* name) {
    return UniqueFd(::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The folder `name` in `parent`, made with mode 0700 when it is missing, as
// long as it is a real folder of the user that satisfies `privacy`.
UniqueFd ownFolder(int parent, const char* name, Privacy privacy) {
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST) return UniqueFd();
    UniqueFd folder = openFolder(parent, name);
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid()) {
        return UniqueFd();
    }
    const mode_t permissions = status.st_mode & 07777;
    const bool private_enough =
        privacy == Privacy::OwnerOnly ? permissions == 0700 : (permissions & (S_IWGRP | S_IWOTH)) == 0;
    return private_enough ? std::move(folder) : UniqueFd();
}

// files/ and info/ of the trash folder `trash`.
std::optional<TrashFolder> trashIn(const UniqueFd& trash) {
    if (!trash) return std::nullopt;
    TrashFolder folder;
    folder.files = ownFolder(trash.get(), "files", Privacy::OwnerWritable);
    folder.info = ownFolder(trash.get(), "info", Privacy::OwnerWritable);
    if (!folder.files || !folder.info) return std::nullopt;
    return folder;
}

// $XDG_DATA_HOME when it is absolute, else ~/.local/share (made when missing
// by the clean-up beforehand).
UniqueFd openDataHome() {
    std::string data;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        data = xdg;
    } else if (home != nullptr && home[0] != '\0') {
        data = std::string(home) + "/.local/share";
    } else {
        return UniqueFd();
    }
    return UniqueFd(::open(data.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The top directory of the mount `folder` lies on: the last folder on the
// way up through ".." that is still on it.
UniqueFd topDirectoryOf(int folder) {
    UniqueFd current(::openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!current) return current;
    const auto mount = mountOf(current.get());
    if (!mount) return UniqueFd();
    for (int level = 0; level < max_levels_up; ++level) {
        UniqueFd parent(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat here {};
        struct stat above {};
        if (!parent || ::fstat(current.get(), &here) != 0 || ::fstat(parent.get(), &above) != 0) return UniqueFd();
        if (sameFile(here, above) || mountOf(parent.get()) != mount) return current;
        current = std::move(parent);
    }
    return UniqueFd();
}

std::optional<TrashFolder> topDirectoryTrash(UniqueFd topdir) {
    if (!topdir) return std::nullopt;
    const std::string uid = std::to_string(::getuid());
    std::optional<TrashFolder> trash;
    // (1) An administrator's .Trash: only a real folder of root with the
    // sticky bit, in which the user's own folder may be made. One that
    // another user made could be moved away by them, with the user's files.
    const UniqueFd shared = openFolder(topdir.get(), ".Trash");
    struct stat status {};
    if (shared && ::fstat(shared.get(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == 0 &&
        (status.st_mode & S_ISVTX) != 0) {
        trash = trashIn(ownFolder(shared.get(), uid.c_str(), Privacy::OwnerOnly));
    }
    // (2) Otherwise the user's own .Trash-$uid.
    if (!trash) trash = trashIn(ownFolder(topdir.get(), (".Trash-" + uid).c_str(), Privacy::OwnerOnly));
    if (trash) trash->topdir = std::move(topdir);
    return trash;
}

std::optional<TrashFolder> trashFor(int folder) {
    const UniqueFd dataHome = openDataHome();
    const auto mount = mountOf(folder);
    if (!mount) return std::nullopt;
    if (dataHome && mountOf(dataHome.get()) == mount) {
        return trashIn(ownFolder(dataHome.get(), "Trash", Privacy::OwnerWritable));
    }
    return topDirectoryTrash(topDirectoryOf(folder));
}

// Where the descriptor leads, as the kernel names it.
std::optional<std::string> pathOf(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size() || target[0] != '/') return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// The original location for the record: absolute for the home trash,
// relative to the top directory for a top directory's trash.
std::optional<std::string> originalPath(int folder, std::string_view name, const TrashFolder& trash) {
    auto path = pathOf(folder);
    if (!path) return std::nullopt;
    if (path->back() != '/') path->push_back('/');
    path->append(name);
    if (!trash.topdir) return path;
    auto top = pathOf(trash.topdir.get());
    if (!top) return std::nullopt;
    if (top->back() != '/') top->push_back('/');
    if (!path->starts_with(*top)) return std::nullopt;
    return path->substr(top->size());
}

std::string trashInfo(const std::string& original) {
    const QByteArray encoded = QByteArray::fromStdString(original).toPercentEncoding("/");
    char date[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + encoded.toStdString() + "\nDeletionDate=" + date + "\n";
}

bool isEntry(int folder, const char* name, const struct stat& checked) {
    struct stat status {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(status, checked);
}

// Renames without replacing: where the filesystem cannot promise that, only
// a name that is free now is taken (the trash folder is the user's alone).
int renameWithoutReplacing(int fromFolder, const char* from, int toFolder, const char* to) {
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return -1;
    struct stat taken {};
    if (::fstatat(toFolder, to, &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromFolder, from, toFolder, to);
}

// The name in files/ for the entry `entry` on attempt `attempt`: its own
// name, with ".N" from the second attempt on. Where the record's name would
// not fit, the name is shortened: the extension stays, the count goes before
// it, and the cut never splits a UTF-8 character. The record keeps the
// whole original path, and the record's exclusive creation keeps the
// shortened names apart.
std::string trashNameFor(std::string_view entry, int attempt) {
    const std::string count = attempt == 1 ? std::string() : "." + std::to_string(attempt);
    if (entry.size() + count.size() <= max_trash_name) return std::string(entry) + count;
    std::string_view extension;
    const std::size_t dot = entry.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && entry.size() - dot <= max_kept_extension) {
        extension = entry.substr(dot);
    }
    const std::size_t limit = max_trash_name - count.size() - extension.size();
    std::size_t keep = limit;
    while (keep > 0 && (static_cast<unsigned char>(entry[keep]) & 0xC0) == 0x80) --keep;
    // Not UTF-8 at all: bytes are cut where the room ends.
    if (keep == 0) keep = limit;
    return std::string(entry.substr(0, keep)) + count + std::string(extension);
}

enum class Attempt { Moved, NameTaken, Failed };

// One try under the trash name `trashName`: the record first, then the file.
Attempt moveAs(int folder, const char* name, const struct stat& checked, const TrashFolder& trash,
               const std::string& trashName, const std::string& record) {
    const std::string infoName = trashName + ".trashinfo";
    UniqueFd info(::openat(trash.info.get(), infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0600));
    if (!info) return errno == EEXIST ? Attempt::NameTaken : Attempt::Failed;
    const auto dropRecord = [&] { ::unlinkat(trash.info.get(), infoName.c_str(), 0); };
    const bool written = host::write_all(info.get(), record);
    info = UniqueFd();
    if (!written || !isEntry(folder, name, checked)) {
        dropRecord();
        return Attempt::Failed;
    }
    if (renameWithoutReplacing(folder, name, trash.files.get(), trashName.c_str()) != 0) {
        const Attempt attempt = errno == EEXIST ? Attempt::NameTaken : Attempt::Failed;
        dropRecord();
        return attempt;
    }
    // The folder's owner may have swapped the entry in the last instant:
    // what is not the checked file goes back. When it cannot (its place was
    // taken again, or the folder closed), it stays with the record already
    // written, which names the place it truly came from: an entry without a
    // record would be in the Trash unseen by every file manager.
    if (!isEntry(trash.files.get(), trashName.c_str(), checked)) {
        if (renameWithoutReplacing(trash.files.get(), trashName.c_str(), folder, name) == 0) {
            dropRecord();
        } else {
            struct stat swapped {};
            ::fstatat(trash.files.get(), trashName.c_str(), &swapped, AT_SYMLINK_NOFOLLOW);
            qCWarning(optimiserLog).nospace()
                << "An entry of owner " << swapped.st_uid << " swapped in for " << name
                << " could not go back; it stays in the Trash as " << trashName.c_str() << " with its record";
        }
        return Attempt::Failed;
    }
    return Attempt::Moved;
}

}  // namespace

bool moveToTrash(int folder, std::string_view name, const struct stat& checked) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return false;
    if (!S_ISREG(checked.st_mode) || checked.st_uid != ::getuid()) return false;
    const std::optional<TrashFolder> trash = trashFor(folder);
    if (!trash) return false;
    const auto original = originalPath(folder, name, *trash);
    if (!original) return false;
    const std::string record = trashInfo(*original);
    const std::string entry(name);
    for (int attempt = 1; attempt <= max_name_attempts; ++attempt) {
        const std::string trashName = trashNameFor(entry, attempt);
        switch (moveAs(folder, entry.c_str(), checked, *trash, trashName, record)) {
        case Attempt::Moved: return true;
        case Attempt::NameTaken: continue;
        case Attempt::Failed: return false;
        }
    }
    return false;
}

}  // namespace tarven::qt
