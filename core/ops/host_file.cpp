/*
 * Forwards each file call to the host's tarven_fs_service function pointers, together with its
 * user pointer. Paths are passed as pointer and length, so no terminating NUL is relied on.
 * HostFile keeps one handle: open stores it only on success, and close clears it before calling
 * the service.
 */
#include "ops/host_file.hpp"

namespace tarven {

int HostFiles::file_size(std::string_view path, std::uint64_t& size) const noexcept {
    return fs_.file_size(fs_.user, path.data(), path.size(), &size);
}

int HostFiles::remove(std::string_view path) const noexcept {
    return fs_.remove(fs_.user, path.data(), path.size());
}

int HostFiles::make_dirs(std::string_view path) const noexcept {
    return fs_.make_dirs(fs_.user, path.data(), path.size());
}

int HostFiles::free_space(std::string_view path, std::uint64_t& bytes) const noexcept {
    // free_space is checked for null here and the call reports TARVEN_SERVICE_IO_ERROR instead of
    // calling through it; the other service pointers are called without a check.
    if (fs_.free_space == nullptr) return TARVEN_SERVICE_IO_ERROR;
    return fs_.free_space(fs_.user, path.data(), path.size(), &bytes);
}

int HostFiles::rename_replacing(std::string_view from, std::string_view to) const noexcept {
    return fs_.rename(fs_.user, from.data(), from.size(), to.data(), to.size(), 1);
}

int HostFile::open(std::string_view path, std::uint32_t mode) noexcept {
    void* handle = nullptr;
    const int status = fs_.open(fs_.user, path.data(), path.size(), mode, &handle);
    // On failure handle_ keeps its previous value.
    if (status == TARVEN_SERVICE_OK) handle_ = handle;
    return status;
}

int HostFile::read(void* buffer, std::size_t capacity, std::size_t& count) noexcept {
    // count is zeroed first, so a service that fails without setting it still leaves 0.
    count = 0;
    return fs_.read(fs_.user, handle_, buffer, capacity, &count);
}

int HostFile::write(std::string_view bytes) noexcept {
    return fs_.write(fs_.user, handle_, bytes.data(), bytes.size());
}

int HostFile::sync() noexcept {
    return fs_.sync(fs_.user, handle_);
}

int HostFile::close() noexcept {
    // Clearing the handle before the call means each handle is closed at most once, even if the
    // service reports an error. A later close, or the destructor, then returns TARVEN_SERVICE_OK.
    if (handle_ == nullptr) return TARVEN_SERVICE_OK;
    void* handle = handle_;
    handle_ = nullptr;
    return fs_.close(fs_.user, handle);
}

}  // namespace tarven
