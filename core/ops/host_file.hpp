// The download's way to the host's file service: the members' own statuses
// (TARVEN_SERVICE_*) come back unchanged, because the download words each
// failure itself, and an open file is closed when its owner goes away.
#pragma once

#include <tarven/tarven.h>

#include <cstdint>
#include <string_view>

namespace tarven {

// Paths and statuses for one file service.
class HostFiles {
public:
    explicit HostFiles(const tarven_fs_service& service) noexcept : fs_(service) {}

    int file_size(std::string_view path, std::uint64_t& size) const noexcept;
    int remove(std::string_view path) const noexcept;
    int make_dirs(std::string_view path) const noexcept;
    int free_space(std::string_view path, std::uint64_t& bytes) const noexcept;
    int rename_replacing(std::string_view from, std::string_view to) const noexcept;

    const tarven_fs_service& service() const noexcept { return fs_; }

private:
    const tarven_fs_service& fs_;
};

// One open file; closed without a sync when it goes away still open.
class HostFile {
public:
    explicit HostFile(const tarven_fs_service& service) noexcept : fs_(service) {}
    ~HostFile() { close(); }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    // Opens with a `tarven_open_mode`; the file must not be open already.
    int open(std::string_view path, std::uint32_t mode) noexcept;
    bool is_open() const noexcept { return handle_ != nullptr; }
    int read(void* buffer, std::size_t capacity, std::size_t& count) noexcept;
    int write(std::string_view bytes) noexcept;
    int sync() noexcept;
    // Closes when open; TARVEN_SERVICE_OK when nothing was open.
    int close() noexcept;

private:
    const tarven_fs_service& fs_;
    void* handle_ = nullptr;
};

}  // namespace tarven
