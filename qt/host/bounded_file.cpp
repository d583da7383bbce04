#include "qt/host/bounded_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "qt/host/unique_fd.hpp"

namespace tarven::host {
namespace {

// The file opened for reading when it is a regular file, with its status in
// `info`; else a closed descriptor.
UniqueFd open_regular_file(int folder_fd, const char* name, struct stat& info) {
    if (name == nullptr || *name == '\0') return UniqueFd();
    // O_NONBLOCK: opening a FIFO must not wait for a writer. O_NOFOLLOW: a
    // link placed at the name by whoever may write the folder must not lead
    // to a file of the user's that they cannot read themselves.
    UniqueFd file(::openat(folder_fd, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!file) return file;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return UniqueFd();
    return file;
}

// One read, going on when a signal interrupts it; -1 on a failure.
ssize_t read_some(int fd, void* into, std::size_t size) noexcept {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

BoundedRead read_regular_file(int folder_fd, const char* name, std::uint64_t max_bytes,
                              const std::function<void(const char*, std::size_t)>& append, struct stat* opened) {
    struct stat info {};
    const UniqueFd file = open_regular_file(folder_fd, name, info);
    if (!file) return BoundedRead::not_opened;
    if (opened != nullptr) *opened = info;
    if (static_cast<std::uint64_t>(info.st_size) > max_bytes) return BoundedRead::too_large;
    char piece[65536];
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t got = read_some(file.get(), piece, sizeof piece);
        if (got < 0) return BoundedRead::not_opened;
        if (got == 0) return BoundedRead::read;
        total += static_cast<std::uint64_t>(got);
        if (total > max_bytes) return BoundedRead::too_large;
        append(piece, static_cast<std::size_t>(got));
    }
}

BoundedRead read_regular_file_into(int folder_fd, const char* name, unsigned char* buffer,
                                   std::size_t capacity, std::size_t& size, struct stat* opened) {
    size = 0;
    struct stat info {};
    const UniqueFd file = open_regular_file(folder_fd, name, info);
    if (!file) return BoundedRead::not_opened;
    if (opened != nullptr) *opened = info;
    if (static_cast<std::uint64_t>(info.st_size) >= capacity) return BoundedRead::too_large;
    std::size_t used = 0;
    while (used < capacity) {
        const ssize_t got = read_some(file.get(), buffer + used, capacity - used);
        if (got < 0) return BoundedRead::not_opened;
        if (got == 0) {
            size = used;
            return BoundedRead::read;
        }
        used += static_cast<std::size_t>(got);
    }
    // It grew while it was read.
    return BoundedRead::too_large;
}

}  // namespace tarven::host
