// Folder members: make_dirs, list_dir and remove_dir.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "qt/host/folder_sync.hpp"
#include "qt/host/linux_fs_service.hpp"
#include "qt/host/member_support.hpp"

namespace tarven::host::detail {
namespace {

// Deleter for the listing's unique_ptr: closedir closes both the stream and the descriptor dirfd
// takes from it, on every return path of fs_list_dir.
struct FolderCloser {
    void operator()(DIR* folder) const noexcept { ::closedir(folder); }
};

// Looks the entry up relative to the open folder's descriptor, so the bare name is enough;
// AT_SYMLINK_NOFOLLOW reports a link as a link, not as its target. An entry that vanished since
// readdir, or that cannot be examined, comes back as TARVEN_KIND_OTHER.
std::uint32_t entry_kind(int folder_descriptor, const char* name) noexcept {
    struct stat info {};
    if (::fstatat(folder_descriptor, name, &info, AT_SYMLINK_NOFOLLOW) == -1) {
        return TARVEN_KIND_OTHER;
    }
    if (S_ISREG(info.st_mode)) return TARVEN_KIND_FILE;
    if (S_ISDIR(info.st_mode)) return TARVEN_KIND_FOLDER;
    if (S_ISLNK(info.st_mode)) return TARVEN_KIND_SYMLINK;
    return TARVEN_KIND_OTHER;
}

}  // namespace

std::int32_t fs_make_dirs(void*, const char* path, std::size_t path_length) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        // Creates each prefix that ends at a slash, then the whole path; a
        // leading slash is never created. Whatever already exists is accepted.
        // A created folder is durable once the folder holding it is synced:
        // without that a power cut can take it, and all put into it, away.
        std::string prefix = *text;
        // Trace for "a/b/c": end stops at 1, 3 and 5, creating "a", "a/b" and "a/b/c". For "/x"
        // end starts at 1, so the empty prefix before the slash is never tried. An empty path runs
        // no step and succeeds.
        for (std::size_t end = 1; end <= text->size(); ++end) {
            if (end < text->size() && (*text)[end] != '/') continue;
            prefix.assign(*text, 0, end);
            if (::mkdir(prefix.c_str(), 0777) == 0) {
                sync_folder(parent_of(prefix));
            } else if (errno != EEXIST) {
                return status_of_last_error();
            }
        }
        return TARVEN_SERVICE_OK;
    });
}

std::int32_t fs_list_dir(void*, const char* path, std::size_t path_length,
                         tarven_list_dir_fn callback, void* callback_user) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        const std::unique_ptr<DIR, FolderCloser> folder(::opendir(text->c_str()));
        if (!folder) return status_of_last_error();
        const int folder_descriptor = ::dirfd(folder.get());
        for (;;) {
            // readdir returns null both at the end and on failure; only errno, reset here, tells
            // the two apart.
            errno = 0;
            const dirent* entry = ::readdir(folder.get());
            if (entry == nullptr) {
                return errno == 0 ? TARVEN_SERVICE_OK : status_of_last_error();
            }
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            const std::uint32_t kind = entry_kind(folder_descriptor, entry->d_name);
            // A nonzero answer from the callback stops the listing early and still counts as
            // success; entries arrive in whatever order readdir yields them.
            if (callback(callback_user, entry->d_name, name.size(), kind) != 0) {
                return TARVEN_SERVICE_OK;
            }
        }
    });
}

std::int32_t fs_remove_dir(void*, const char* path, std::size_t path_length) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        // A folder that is already gone counts as removed.
        if (::rmdir(text->c_str()) == 0 || errno == ENOENT) return TARVEN_SERVICE_OK;
        // Both values mean the folder still holds entries, and POSIX allows either; they map to a
        // plain I/O error.
        if (errno == ENOTEMPTY || errno == EEXIST) return TARVEN_SERVICE_IO_ERROR;
        return status_of_last_error();
    });
}

}  // namespace tarven::host::detail
