// A C++ face over any `tarven_fs_service` record for tests: paths as strings,
// results as values, statuses unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tarven/host_services.h>

namespace tarven::test {

struct DirEntry {
    std::string name;
    std::uint32_t kind;
    bool operator==(const DirEntry&) const = default;
};

class FsCalls {
public:
    explicit FsCalls(const tarven_fs_service& service) : fs_(service) {}

    int open(std::string_view path, std::uint32_t mode, void** handle) const;
    int read(void* handle, std::string& out, std::size_t capacity) const;
    int read_at(void* handle, std::uint64_t offset, std::string& out, std::size_t capacity) const;
    int write(void* handle, std::string_view data) const;
    int sync(void* handle) const;
    int close(void* handle) const;
    int file_size(std::string_view path, std::uint64_t& size) const;
    // `replace` as tarven_rename_replace; a bool gives 0 or 1.
    int rename(std::string_view from, std::string_view to, std::int32_t replace) const;
    int remove(std::string_view path) const;
    int make_dirs(std::string_view path) const;
    int free_space(std::string_view path, std::uint64_t& bytes) const;
    int lock(std::string_view path, void** handle) const;
    void unlock(void* handle) const;
    int stat_kind(std::string_view path, bool follow, std::int32_t& kind,
                  std::uint64_t& size) const;
    // Lists every entry, or stops after `stop_after` entries when it is not 0.
    int list_dir(std::string_view path, std::vector<DirEntry>& entries,
                 std::size_t stop_after = 0) const;
    int remove_dir(std::string_view path) const;
    int same_file(std::string_view a, std::string_view b, std::int32_t& same) const;

    // Writes a whole file through open(mode 2), write and close.
    int write_file(std::string_view path, std::string_view content) const;
    // Reads a whole file through open(mode 1), read and close.
    int read_file(std::string_view path, std::string& content) const;

private:
    const tarven_fs_service& fs_;
};

}  // namespace tarven::test
