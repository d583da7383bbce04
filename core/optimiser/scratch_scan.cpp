#include "optimiser/scratch_scan.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace tarven {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const noexcept { ::closedir(dir); }
};
using Folder = std::unique_ptr<DIR, DirCloser>;

struct FileIdentity {
    dev_t device;
    ino_t inode;
};

// The home Trash ($XDG_DATA_HOME/Trash for an absolute XDG_DATA_HOME, else
// ~/.local/share/Trash), when it exists.
std::optional<FileIdentity> home_trash() {
    std::string data_home;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        data_home = xdg;
    } else if (home != nullptr && home[0] != '\0') {
        data_home = std::string(home) + "/.local/share";
    } else {
        return std::nullopt;
    }
    struct stat status {};
    if (::stat((data_home + "/Trash").c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

// Folders the walk never enters: another system's caches, and every Trash
// (its files keep their times, and moving them again would break their
// restore records).
bool is_skipped_folder_name(std::string_view name) {
    if (name.starts_with("com.apple.") || name == ".Trash") return true;
    constexpr std::string_view numbered = ".Trash-";
    if (!name.starts_with(numbered) || name.size() == numbered.size()) return false;
    return std::all_of(name.begin() + numbered.size(), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::int64_t cutoff_of(std::int64_t now, std::uint64_t days) {
    constexpr std::uint64_t day = 86400;
    const auto lowest = std::numeric_limits<std::int64_t>::min();
    if (days > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / day) return lowest;
    const auto span = static_cast<std::int64_t>(days * day);
    return now < lowest + span ? lowest : now - span;
}

class Walk {
public:
    Walk(std::int64_t cutoff, std::uint64_t cap, ScratchScan& scan)
        : uid_(::getuid()), cutoff_(cutoff), cap_(cap), trash_(home_trash()), scan_(scan) {}

    // Walks one root; false when the root cannot be walked at all.
    bool walk_root(const std::string& root, std::uint64_t& root_bytes) {
        const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        Folder folder(::fdopendir(fd));
        if (!folder) {
            ::close(fd);
            return false;
        }
        std::string path = root;
        if (path.empty() || path.back() != '/') path.push_back('/');
        walk(std::move(folder), path, root_bytes);
        return true;
    }

private:
    // `path` ends with "/". False when reading the folder failed: that ends
    // the walk of the whole root.
    bool walk(Folder folder, std::string& path, std::uint64_t& root_bytes) {
        const int folder_fd = ::dirfd(folder.get());
        const std::size_t base = path.size();
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(folder.get());
            if (entry == nullptr) return errno == 0;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat status {};
            if (::fstatat(folder_fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (S_ISDIR(status.st_mode)) {
                if (is_skipped_folder_name(name) || is_home_trash(status)) continue;
                auto child = open_child(folder_fd, entry->d_name, status);
                if (!child) continue;  // a folder we may not read
                path.append(name).push_back('/');
                const bool ok = walk(std::move(child), path, root_bytes);
                path.resize(base);
                if (!ok) return false;
            } else if (S_ISREG(status.st_mode) && status.st_uid == uid_) {
                count_file(status, path, name, root_bytes);
            }
        }
    }

    static Folder open_child(int parent_fd, const char* name, const struct stat& seen) {
        const int fd = ::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat opened {};
        // Swapped for something else between the two looks: leave it.
        if (::fstat(fd, &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
            ::close(fd);
            return nullptr;
        }
        Folder folder(::fdopendir(fd));
        if (!folder) ::close(fd);
        return folder;
    }

    bool is_home_trash(const struct stat& status) const {
        return trash_ && trash_->device == status.st_dev && trash_->inode == status.st_ino;
    }

    void count_file(const struct stat& status, const std::string& path, std::string_view name,
                    std::uint64_t& root_bytes) {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        root_bytes += size;
        const std::int64_t last_use = std::max<std::int64_t>(status.st_atim.tv_sec, status.st_mtim.tv_sec);
        if (last_use >= cutoff_) return;
        scan_.old_bytes += size;
        ++scan_.old_files;
        if (scan_.old_paths.size() < cap_) scan_.old_paths.push_back(path + std::string(name));
    }

    uid_t uid_;
    std::int64_t cutoff_;
    std::uint64_t cap_;
    std::optional<FileIdentity> trash_;
    ScratchScan& scan_;
};

}  // namespace

ScratchScan scan_old_files(const std::vector<std::string>& roots, std::int64_t now,
                           std::uint64_t days, std::uint64_t cap) {
    ScratchScan scan;
    Walk walk(cutoff_of(now, days), cap, scan);
    for (const std::string& root : roots) {
        std::uint64_t root_bytes = 0;
        if (!walk.walk_root(root, root_bytes)) continue;
        scan.bytes += root_bytes;
        scan.folders.push_back(ScratchFolder{root, root_bytes});
    }
    return scan;
}

}  // namespace tarven
