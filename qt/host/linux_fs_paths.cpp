// Members that act on paths: rename, remove, free_space, lock, unlock,
// stat_kind and same_file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>

#include "qt/host/unique_fd.hpp"
#include "qt/host/folder_sync.hpp"
#include "qt/host/linux_fs_service.hpp"
#include "qt/host/member_support.hpp"

namespace tarven::host::detail {
namespace {

// Renames without ever replacing an existing target, even one that appears
// while the rename runs. File systems without that guarantee get the check
// before the rename.
int rename_without_replacing(const std::string& from, const std::string& to) noexcept {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return -1;
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

// Gives the file at `from` the permission bits of the regular file at `to`,
// which it is about to replace: a rewritten script stays executable. The
// bits go onto the descriptor of what was checked to be a regular file. A
// missing target, or one that is no regular file, has nothing to give.
int take_permissions_of(const std::string& to, const std::string& from) noexcept {
    struct stat target {};
    if (::lstat(to.c_str(), &target) == -1) return errno == ENOENT ? 0 : -1;
    if (!S_ISREG(target.st_mode)) return 0;
    const UniqueFd moved(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!moved) return errno == ELOOP ? 0 : -1;  // a link has no bits of its own
    struct stat source {};
    if (::fstat(moved.get(), &source) == -1) return -1;
    if (!S_ISREG(source.st_mode)) return 0;
    return ::fchmod(moved.get(), target.st_mode & 0777);
}

std::int32_t kind_of(mode_t mode) noexcept {
    if (S_ISREG(mode)) return TARVEN_KIND_FILE;
    if (S_ISDIR(mode)) return TARVEN_KIND_FOLDER;
    if (S_ISLNK(mode)) return TARVEN_KIND_SYMLINK;
    return TARVEN_KIND_OTHER;
}

}  // namespace

std::int32_t fs_rename(void*, const char* from, std::size_t from_length, const char* to,
                       std::size_t to_length, std::int32_t replace) {
    return without_exceptions([&]() -> std::int32_t {
        const auto source = path_text(from, from_length);
        const auto target = path_text(to, to_length);
        if (!source || !target) return TARVEN_SERVICE_IO_ERROR;
        if (replace == TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS &&
            take_permissions_of(*target, *source) == -1) {
            return status_of_last_error();
        }
        const int result = replace != 0 ? ::rename(source->c_str(), target->c_str())
                                        : rename_without_replacing(*source, *target);
        if (result == -1) return status_of_last_error();
        // A rename is durable only once the folder that now names the file is synced.
        sync_folder(parent_of(*target));
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t fs_remove(void*, const char* path, std::size_t path_length) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        if (::unlink(text->c_str()) == -1 && errno != ENOENT) return status_of_last_error();
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t fs_free_space(void*, const char* path, std::size_t path_length,
                           std::uint64_t* out_bytes) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        // A folder that does not exist yet is measured at its nearest existing
        // ancestor, ending with "/" or "." which are tried once.
        std::string current = *text;
        for (;;) {
            struct statvfs info {};
            if (::statvfs(current.c_str(), &info) == 0) {
                *out_bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
                return TARVEN_SERVICE_OK;
            }
            const bool last_try = current == "/" || current == ".";
            if (errno != ENOENT || last_try) return status_of_last_error();
            current = parent_of(current);
        }
    });
}

std::int32_t fs_lock(void*, const char* path, std::size_t path_length, void** out_handle) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        UniqueFd descriptor(::open(text->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (!descriptor) return status_of_last_error();
        // flock, not fcntl locks: a second holder in this same process, through
        // its own open file, must be refused too.
        if (::flock(descriptor.get(), LOCK_EX | LOCK_NB) == -1) {
            const int error_number = errno;
            if (error_number == EWOULDBLOCK) return TARVEN_SERVICE_IN_USE;
            return status_from_errno(error_number);
        }
        *out_handle = new FileHandle{descriptor.get()};
        descriptor.release();
        return TARVEN_SERVICE_OK;
    });
}

void fs_unlock(void*, void* handle) {
    auto* lock = static_cast<FileHandle*>(handle);
    ::flock(lock->descriptor, LOCK_UN);
    ::close(lock->descriptor);
    delete lock;
}

std::int32_t fs_stat(void*, const char* path, std::size_t path_length, std::int32_t follow,
                     std::int32_t* out_kind, std::uint64_t* out_size) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        struct stat info {};
        const int result = follow != 0 ? ::stat(text->c_str(), &info)
                                       : ::lstat(text->c_str(), &info);
        if (result == -1) {
            if (errno != ENOENT && errno != ENOTDIR) return status_of_last_error();
            *out_kind = TARVEN_KIND_MISSING;
            *out_size = 0;
            return TARVEN_SERVICE_OK;
        }
        *out_kind = kind_of(info.st_mode);
        *out_size = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t fs_same_file(void*, const char* path_a, std::size_t path_a_length,
                          const char* path_b, std::size_t path_b_length, std::int32_t* out_same) {
    return without_exceptions([&]() -> std::int32_t {
        const auto a = path_text(path_a, path_a_length);
        const auto b = path_text(path_b, path_b_length);
        if (!a || !b) return TARVEN_SERVICE_IO_ERROR;
        struct stat info_a {};
        struct stat info_b {};
        if (::stat(a->c_str(), &info_a) == -1) return status_of_last_error();
        if (::stat(b->c_str(), &info_b) == -1) return status_of_last_error();
        *out_same = info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino ? 1 : 0;
        return TARVEN_SERVICE_OK;
    });
}

}  // namespace tarven::host::detail
