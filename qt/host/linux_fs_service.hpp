// The host's file service on Linux: the seventeen members of
// `tarven_fs_service` over POSIX calls. The members keep no state between
// calls except in their handles, so they may run on any thread; one handle
// must not be used from two threads at once. No member throws, logs or
// retries beyond repeating calls that a signal interrupted.
#pragma once

#include <cstddef>
#include <cstdint>

#include <tarven/host_services.h>

namespace tarven::host {

// A complete file-service record (struct size 152, null user) whose members
// are the functions below, in record order.
tarven_fs_service make_linux_fs_service() noexcept;

namespace detail {

// What an open file or a held lock is: one open descriptor, owned by the
// handle until close or unlock frees it.
struct FileHandle {
    int descriptor;
};

std::int32_t fs_open(void* user, const char* path, std::size_t path_length, std::uint32_t mode,
                     void** out_handle);
std::int32_t fs_read(void* user, void* handle, void* buffer, std::size_t capacity,
                     std::size_t* out_count);
std::int32_t fs_write(void* user, void* handle, const void* data, std::size_t length);
std::int32_t fs_sync(void* user, void* handle);
std::int32_t fs_close(void* user, void* handle);
std::int32_t fs_size(void* user, const char* path, std::size_t path_length,
                     std::uint64_t* out_size);
std::int32_t fs_rename(void* user, const char* from, std::size_t from_length, const char* to,
                       std::size_t to_length, std::int32_t replace);
std::int32_t fs_remove(void* user, const char* path, std::size_t path_length);
std::int32_t fs_make_dirs(void* user, const char* path, std::size_t path_length);
std::int32_t fs_free_space(void* user, const char* path, std::size_t path_length,
                           std::uint64_t* out_bytes);
std::int32_t fs_lock(void* user, const char* path, std::size_t path_length, void** out_handle);
void fs_unlock(void* user, void* handle);
std::int32_t fs_stat(void* user, const char* path, std::size_t path_length, std::int32_t follow,
                     std::int32_t* out_kind, std::uint64_t* out_size);
std::int32_t fs_list_dir(void* user, const char* path, std::size_t path_length,
                         tarven_list_dir_fn callback, void* callback_user);
std::int32_t fs_remove_dir(void* user, const char* path, std::size_t path_length);
std::int32_t fs_read_at(void* user, void* handle, std::uint64_t offset, void* buffer,
                        std::size_t capacity, std::size_t* out_count);
std::int32_t fs_same_file(void* user, const char* path_a, std::size_t path_a_length,
                          const char* path_b, std::size_t path_b_length, std::int32_t* out_same);

}  // namespace detail
}  // namespace tarven::host
