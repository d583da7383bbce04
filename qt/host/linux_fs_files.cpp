// Open files: open, read, read_at, write, sync, close and file_size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "qt/host/unique_fd.hpp"
#include "qt/host/linux_fs_service.hpp"
#include "qt/host/member_support.hpp"

namespace tarven::host::detail {
namespace {

// Only the owner may read a private file, whatever the umask allows.
constexpr mode_t kPrivateFileMode = 0600;
// Shared files leave narrowing to the umask: with umask 022 a new file ends up 0644.
constexpr mode_t kSharedFileMode = 0666;

// An unknown mode gives no value, which fs_open reports as an I/O error. With O_EXCL, an existing
// name fails the open with EEXIST.
std::optional<int> open_flags(std::uint32_t mode) noexcept {
    switch (mode) {
        case TARVEN_OPEN_READ: return O_RDONLY;
        case TARVEN_OPEN_WRITE: return O_WRONLY | O_CREAT | O_TRUNC;
        case TARVEN_OPEN_APPEND: return O_WRONLY | O_CREAT | O_APPEND;
        case TARVEN_OPEN_CREATE_NEW: return O_WRONLY | O_CREAT | O_EXCL;
        case TARVEN_OPEN_CREATE_PRIVATE: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
        default: return std::nullopt;
    }
}

// `handle` must be a FileHandle made by fs_open and not yet closed; nothing here checks it.
int descriptor_of(void* handle) noexcept { return static_cast<FileHandle*>(handle)->descriptor; }

}  // namespace

std::int32_t fs_open(void*, const char* path, std::size_t path_length, std::uint32_t mode,
                     void** out_handle) {
    return without_exceptions([&]() -> std::int32_t {
        const std::optional<int> flags = open_flags(mode);
        if (!flags) return TARVEN_SERVICE_IO_ERROR;
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        // The permissions count only when O_CREAT actually creates the file.
        const mode_t permissions = mode == TARVEN_OPEN_CREATE_PRIVATE ? kPrivateFileMode : kSharedFileMode;
        // Without blocking: a FIFO put where a file was expected (another
        // user's folder can hold one) must not hold the caller; and what is
        // read is a regular file only.
        UniqueFd descriptor(retry_interrupted(
            [&] { return ::open(text->c_str(), *flags | O_CLOEXEC | O_NONBLOCK, permissions); }));
        if (!descriptor) return status_of_last_error();
        struct stat info {};
        if (::fstat(descriptor.get(), &info) == -1) return status_of_last_error();
        // Only reads insist on a regular file; the write modes accept whatever open returned.
        if (mode == TARVEN_OPEN_READ && !S_ISREG(info.st_mode)) return TARVEN_SERVICE_IO_ERROR;
        // O_NONBLOCK is cleared once the checks pass, so later reads and writes on the handle
        // block as usual.
        const int status_flags = ::fcntl(descriptor.get(), F_GETFL);
        if (status_flags == -1 || ::fcntl(descriptor.get(), F_SETFL, status_flags & ~O_NONBLOCK) == -1)
            return status_of_last_error();
        *out_handle = new FileHandle{descriptor.get()};
        descriptor.release();
        return TARVEN_SERVICE_OK;
    });
}

// A count below capacity is allowed, and 0 means end of file.
std::int32_t fs_read(void*, void* handle, void* buffer, std::size_t capacity,
                     std::size_t* out_count) {
    const ssize_t count =
        retry_interrupted([&] { return ::read(descriptor_of(handle), buffer, capacity); });
    if (count == -1) return status_of_last_error();
    *out_count = static_cast<std::size_t>(count);
    return TARVEN_SERVICE_OK;
}

// pread leaves the file offset that fs_read uses unchanged.
std::int32_t fs_read_at(void*, void* handle, std::uint64_t offset, void* buffer,
                        std::size_t capacity, std::size_t* out_count) {
    const ssize_t count = retry_interrupted([&] {
        return ::pread(descriptor_of(handle), buffer, capacity, static_cast<off_t>(offset));
    });
    if (count == -1) return status_of_last_error();
    *out_count = static_cast<std::size_t>(count);
    return TARVEN_SERVICE_OK;
}

// Loops over short writes: for 10000 bytes of which write takes 4096, the next call writes the
// remaining 5904 from bytes + 4096.
std::int32_t fs_write(void*, void* handle, const void* data, std::size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (length > 0) {
        const ssize_t written =
            retry_interrupted([&] { return ::write(descriptor_of(handle), bytes, length); });
        if (written == -1) return status_of_last_error();
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return TARVEN_SERVICE_OK;
}

std::int32_t fs_sync(void*, void* handle) {
    if (::fsync(descriptor_of(handle)) == -1) return status_of_last_error();
    return TARVEN_SERVICE_OK;
}

// The handle is freed whatever close returns, so the caller must not use it again even after a
// failure.
std::int32_t fs_close(void*, void* handle) {
    auto* file = static_cast<FileHandle*>(handle);
    const int result = ::close(file->descriptor);
    const std::int32_t status = result == -1 ? status_of_last_error() : TARVEN_SERVICE_OK;
    delete file;
    return status;
}

// stat follows a link at the path, so the size is that of its target; anything but a regular file
// gives an I/O error.
std::int32_t fs_size(void*, const char* path, std::size_t path_length, std::uint64_t* out_size) {
    return without_exceptions([&]() -> std::int32_t {
        const auto text = path_text(path, path_length);
        if (!text) return TARVEN_SERVICE_IO_ERROR;
        struct stat info {};
        if (::stat(text->c_str(), &info) == -1) return status_of_last_error();
        if (!S_ISREG(info.st_mode)) return TARVEN_SERVICE_IO_ERROR;
        *out_size = static_cast<std::uint64_t>(info.st_size);
        return TARVEN_SERVICE_OK;
    });
}

}  // namespace tarven::host::detail
