/*
 * Wraps each member of a tarven_fs_service record as a method that passes the record's user
 * pointer first and paths as pointer plus length. Statuses come back unchanged. read, read_at and
 * list_dir fill strings or vectors, while write_file and read_file chain open, write or read, and
 * close into one call. The record is held by reference, so it must outlive the FsCalls.
 */
#include "support/fs_calls.hpp"

namespace tarven::test {
namespace {

// Passed as the user pointer to the listing callback: where entries go, and after how many to stop
// (0 for never).
struct Listing {
    std::vector<DirEntry>* entries;
    std::size_t stop_after;
};

int32_t collect_entry(void* user, const char* name, size_t length, uint32_t kind) {
    auto* listing = static_cast<Listing*>(user);
    listing->entries->push_back({std::string(name, length), kind});
    // Returning 1 ends the listing early. With stop_after 2, the first entry returns 0 and the
    // second returns 1.
    return listing->stop_after != 0 && listing->entries->size() >= listing->stop_after ? 1 : 0;
}

}  // namespace

int FsCalls::open(std::string_view path, std::uint32_t mode, void** handle) const {
    // The length is passed with the data, so the string_view need not end in a null character.
    return fs_.open(fs_.user, path.data(), path.size(), mode, handle);
}

int FsCalls::read(void* handle, std::string& out, std::size_t capacity) const {
    // The buffer is sized to capacity before the call and cut to the count read afterwards; on a
    // failing status it is emptied. For example, capacity 65536 on a 10-byte file leaves 10 bytes.
    out.assign(capacity, '\0');
    std::size_t count = 0;
    const int status = fs_.read(fs_.user, handle, out.data(), capacity, &count);
    out.resize(status == 0 ? count : 0);
    return status;
}

int FsCalls::read_at(void* handle, std::uint64_t offset, std::string& out,
                     std::size_t capacity) const {
    out.assign(capacity, '\0');
    std::size_t count = 0;
    const int status = fs_.read_at(fs_.user, handle, offset, out.data(), capacity, &count);
    out.resize(status == 0 ? count : 0);
    return status;
}

int FsCalls::write(void* handle, std::string_view data) const {
    return fs_.write(fs_.user, handle, data.data(), data.size());
}

int FsCalls::sync(void* handle) const { return fs_.sync(fs_.user, handle); }

int FsCalls::close(void* handle) const { return fs_.close(fs_.user, handle); }

int FsCalls::file_size(std::string_view path, std::uint64_t& size) const {
    return fs_.file_size(fs_.user, path.data(), path.size(), &size);
}

int FsCalls::rename(std::string_view from, std::string_view to, std::int32_t replace) const {
    return fs_.rename(fs_.user, from.data(), from.size(), to.data(), to.size(), replace);
}

int FsCalls::remove(std::string_view path) const {
    return fs_.remove(fs_.user, path.data(), path.size());
}

int FsCalls::make_dirs(std::string_view path) const {
    return fs_.make_dirs(fs_.user, path.data(), path.size());
}

int FsCalls::free_space(std::string_view path, std::uint64_t& bytes) const {
    return fs_.free_space(fs_.user, path.data(), path.size(), &bytes);
}

int FsCalls::lock(std::string_view path, void** handle) const {
    return fs_.lock(fs_.user, path.data(), path.size(), handle);
}

void FsCalls::unlock(void* handle) const { fs_.unlock(fs_.user, handle); }

int FsCalls::stat_kind(std::string_view path, bool follow, std::int32_t& kind,
                       std::uint64_t& size) const {
    // The bool becomes 0 or 1, since the service takes an integer.
    return fs_.stat_kind(fs_.user, path.data(), path.size(), follow ? 1 : 0, &kind, &size);
}

int FsCalls::list_dir(std::string_view path, std::vector<DirEntry>& entries,
                      std::size_t stop_after) const {
    // Cleared first, so a reused vector holds only this listing.
    entries.clear();
    Listing listing{&entries, stop_after};
    return fs_.list_dir(fs_.user, path.data(), path.size(), collect_entry, &listing);
}

int FsCalls::remove_dir(std::string_view path) const {
    return fs_.remove_dir(fs_.user, path.data(), path.size());
}

int FsCalls::same_file(std::string_view a, std::string_view b, std::int32_t& same) const {
    return fs_.same_file(fs_.user, a.data(), a.size(), b.data(), b.size(), &same);
}

int FsCalls::write_file(std::string_view path, std::string_view content) const {
    void* handle = nullptr;
    // If open fails, no handle exists, so nothing is closed.
    if (const int status = open(path, TARVEN_OPEN_WRITE, &handle); status != 0) return status;
    const int written = write(handle, content);
    const int closed = close(handle);
    // close runs even after a failed write, so the handle is freed. A write failure is reported in
    // preference to close's status.
    return written != 0 ? written : closed;
}

int FsCalls::read_file(std::string_view path, std::string& content) const {
    void* handle = nullptr;
    content.clear();
    if (const int status = open(path, TARVEN_OPEN_READ, &handle); status != 0) return status;
    std::string chunk;
    int status = 0;
    while ((status = read(handle, chunk, 65536)) == 0 && !chunk.empty()) content += chunk;
    const int closed = close(handle);
    // A read error wins over close's status. content then keeps whatever was read before the
    // error.
    return status != 0 ? status : closed;
}

}  // namespace tarven::test
