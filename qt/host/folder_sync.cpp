/*
 * Finds a path's parent folder by text alone and fsyncs a folder through a read-only directory
 * descriptor, so that renames and new names in it reach the disk.
 */
#include "qt/host/folder_sync.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace tarven::host::detail {

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void sync_folder(const std::string& folder) noexcept {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped silently, just as a failed fsync is.
    if (descriptor == -1) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace tarven::host::detail
