/*
 * Totals the real user's regular files below each scratch root and collects those whose later of
 * access and modification time falls before a cutoff. scan_old_files computes the cutoff once,
 * then one Walk visits the roots in order and adds into the shared ScratchScan. Walk recurses
 * through open directory descriptors and opens each child with openat, then checks its device and
 * inode against what fstatat saw. Per-root totals build up in a local and reach `scan` only for a
 * root that could be opened.
 */
#include "optimiser/scratch_scan.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <string_view>

#include "optimiser/spared_folders.hpp"

namespace tarven {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const noexcept { ::closedir(dir); }
};
using Folder = std::unique_ptr<DIR, DirCloser>;

// Clamps instead of overflowing: a day count above INT64_MAX / 86400, or a `now` too close to
// INT64_MIN, gives the lowest time, so no file counts as old. For now 1000000 and days 7, the span
// is 604800 and the cutoff is 395200.
std::int64_t cutoff_of(std::int64_t now, std::uint64_t days) {
    constexpr std::uint64_t day = 86400;
    const auto lowest = std::numeric_limits<std::int64_t>::min();
    if (days > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / day) return lowest;
    const auto span = static_cast<std::int64_t>(days * day);
    return now < lowest + span ? lowest : now - span;
}

class Walk {
public:
    Walk(std::int64_t cutoff, std::uint64_t cap, const std::vector<std::string>& spared, ScratchScan& scan)
        : uid_(::getuid()), cutoff_(cutoff), cap_(cap), spared_(spared), scan_(scan) {}

    // Walks one root; false when the root cannot be walked at all.
    bool walk_root(const std::string& root, std::uint64_t& root_bytes) {
        const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat status {};
        // On success fdopendir takes over `fd`. A root whose fstat fails or that is a spared
        // folder yields null and is closed here.
        Folder folder(::fstat(fd, &status) == 0 && !spared_.is_spared_folder(status) ? ::fdopendir(fd) : nullptr);
        if (!folder) {
            ::close(fd);
            return false;
        }
        std::string path = root;
        // Makes sure the path ends with "/" so names can be appended directly; "/tmp" becomes
        // "/tmp/".
        if (path.empty() || path.back() != '/') path.push_back('/');
        // The result of walk is not checked here, so the root counts as walked and keeps whatever
        // total it reached.
        walk(std::move(folder), 1, path, root_bytes);
        return true;
    }

private:
    // `path` ends with "/"; `open_folders` counts this folder and those above
    // it. False when reading the folder failed: that ends the walk of the
    // whole root.
    bool walk(Folder folder, std::size_t open_folders, std::string& path, std::uint64_t& root_bytes) {
        const int folder_fd = ::dirfd(folder.get());
        const std::size_t base = path.size();
        for (;;) {
            // readdir returns null both at the end and on an error, so errno is cleared first and
            // only a set errno marks failure.
            errno = 0;
            const dirent* entry = ::readdir(folder.get());
            if (entry == nullptr) return errno == 0;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat status {};
            // With AT_SYMLINK_NOFOLLOW a link is judged as itself, so it is neither entered as a
            // folder nor counted as a regular file. An entry that vanished since readdir is
            // skipped.
            if (::fstatat(folder_fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (S_ISDIR(status.st_mode)) {
                // Deeper folders are passed over: each level holds a
                // descriptor, and a chain of thousands would use them all up.
                if (open_folders >= scratch_max_open_folders || spared_.spares(name, status)) continue;
                // Passing `status` lets open_child refuse a folder that was replaced after
                // fstatat.
                auto child = open_child(folder_fd, entry->d_name, status);
                if (!child) continue;  // a folder we may not read
                path.append(name).push_back('/');
                const bool ok = walk(std::move(child), open_folders + 1, path, root_bytes);
                // Trims the child's name off again so the next sibling appends to this folder's
                // path.
                path.resize(base);
                if (!ok) return false;
            } else if (S_ISREG(status.st_mode) && status.st_uid == uid_) {
                count_file(status, path, name, root_bytes);
            }
        }
    }

    static Folder open_child(int parent_fd, const char* name, const struct stat& seen) {
        // O_NOFOLLOW makes openat fail if a link now stands where the folder was.
        const int fd = ::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat opened {};
        // Swapped for something else between the two looks: leave it.
        if (::fstat(fd, &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
            ::close(fd);
            return nullptr;
        }
        Folder folder(::fdopendir(fd));
        // When fdopendir fails the descriptor is still open and is closed here; on success the DIR
        // owns it.
        if (!folder) ::close(fd);
        return folder;
    }

    void count_file(const struct stat& status, const std::string& path, std::string_view name,
                    std::uint64_t& root_bytes) {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        root_bytes += size;
        // A file counts as old only when both times fall before the cutoff. With cutoff 395200,
        // access time 300000 and modification time 400000, last_use is 400000, so the file is not
        // old.
        const std::int64_t last_use = std::max<std::int64_t>(status.st_atim.tv_sec, status.st_mtim.tv_sec);
        if (last_use >= cutoff_) return;
        scan_.old_bytes += size;
        ++scan_.old_files;
        // old_files and old_bytes keep counting past the cap; only the list of paths stops
        // growing.
        if (scan_.old_paths.size() < cap_) scan_.old_paths.push_back(path + std::string(name));
    }

    uid_t uid_;
    std::int64_t cutoff_;
    std::uint64_t cap_;
    // Built once per Walk, so the home and data folder identities are those on disk when the scan
    // starts.
    SparedFolders spared_;
    ScratchScan& scan_;
};

}  // namespace

ScratchScan scan_old_files(const std::vector<std::string>& roots, std::int64_t now, std::uint64_t days,
                           std::uint64_t cap, const std::vector<std::string>& spared) {
    ScratchScan scan;
    Walk walk(cutoff_of(now, days), cap, spared, scan);
    for (const std::string& root : roots) {
        std::uint64_t root_bytes = 0;
        if (!walk.walk_root(root, root_bytes)) continue;
        scan.bytes += root_bytes;
        scan.folders.push_back(ScratchFolder{root, root_bytes});
    }
    return scan;
}

bool scratch_file_old(std::int64_t read_time, std::int64_t change_time, std::int64_t now) {
    // Uses the same cutoff_of as the walk, so at the same `now` this check and the scan agree. For
    // example, a later time of 395199 against a cutoff of 395200 counts as old.
    return std::max(read_time, change_time) < cutoff_of(now, scratch_old_days);
}

ScratchScan scan_user_scratch(std::int64_t now, std::uint64_t cap, const std::vector<std::string>& spared) {
    // Returns an all-zero scan with no folders and no paths.
    if (::getuid() == 0) return {};
    return scan_old_files(scratch_roots(), now, scratch_old_days, cap, spared);
}

}  // namespace tarven
