// The composite operations that read a file from start to end.

#include <memory>

#include "fs/fs.hpp"
#include "hash/hex.hpp"
#include "hash/sha256.hpp"
#include "hash/sha512.hpp"

namespace tarven::inst {
namespace {

// 256 × 1024 = 262144 bytes, the buffer each for_each_chunk call allocates.
constexpr std::size_t chunk_size = 262144;

// Closes a raw host handle on every way out; the status is of no use there.
class HandleCloser {
public:
    // Holds the service by reference, so it must not outlive the Fs that owns that service. The
    // close status is dropped.
    HandleCloser(const tarven_fs_service& service, void* handle) : service_(service), handle_(handle) {}
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;
    ~HandleCloser() { service_.close(service_.user, handle_); }

private:
    const tarven_fs_service& service_;
    void* handle_;
};

}  // namespace

// The loop ends on a host error or on a zero-byte read, which is end of file. The closer's scope
// ends first, so the handle is closed before the read error is thrown. An exception from `chunk`
// also closes it while unwinding. No stat comes first, unlike open_input.
void Fs::for_each_chunk(std::string_view path,
                        const std::function<void(std::string_view chunk)>& chunk) const {
    void* handle = nullptr;
    int status = service_->open(service_->user, path.data(), path.size(), open_read, &handle);
    if (status != 0) throw_io_error(status, "Cannot open", path);
    {
        const HandleCloser closer(*service_, handle);
        // The buffer is left uninitialised; only the first `count` bytes are ever handed on.
        const auto buffer = std::make_unique_for_overwrite<char[]>(chunk_size);
        for (;;) {
            std::size_t count = 0;
            status = service_->read(service_->user, handle, buffer.get(), chunk_size, &count);
            if (status != 0 || count == 0) break;
            chunk(std::string_view(buffer.get(), count));
        }
    }
    if (status != 0) throw_io_error(status, "Cannot read", path);
}

std::string Fs::read_all(std::string_view path, std::uint64_t max) const {
    std::string content;
    for_each_chunk(path, [&](std::string_view chunk) {
        // The check comes before the append, so content never exceeds max: with max 100, 60 held
        // and a 50-byte chunk, it throws. The exception leaves for_each_chunk, closing the handle.
        if (content.size() + chunk.size() > max) {
            throw IoError(5,
                          "The file is larger than " + std::to_string(max) + " bytes: " + std::string(path));
        }
        content.append(chunk);
    });
    return content;
}

std::string Fs::sha256_of(std::string_view path) const {
    Sha256State state;
    sha256_init(state);
    for_each_chunk(path, [&](std::string_view chunk) { sha256_update(state, chunk.data(), chunk.size()); });
    const Sha256Digest digest = sha256_final(state);
    return to_hex(digest.data(), digest.size());
}

std::string Fs::sha512_of(std::string_view path) const {
    Sha512State state;
    sha512_init(state);
    for_each_chunk(path, [&](std::string_view chunk) { sha512_update(state, chunk.data(), chunk.size()); });
    const Sha512Digest digest = sha512_final(state);
    return to_hex(digest.data(), digest.size());
}

// `to` is truncated before `from` is opened, so a missing source still leaves an empty
// destination. The explicit close reports a close failure that the destructor would lose.
void Fs::copy_file(std::string_view from, std::string_view to, bool sync) const {
    OutputFile destination = open_output(to, open_truncate);
    for_each_chunk(from, [&](std::string_view chunk) { destination.write(chunk); });
    if (sync) destination.flush();
    destination.close();
}

// The rename happens only after write, flush and close succeed, so `path` never names a partial
// file. A failure at any step removes the temporary, ignoring that removal's status, and rethrows
// the first exception.
void Fs::write_atomically(std::string_view path, std::string_view bytes) const {
    const std::string temporary = std::string(path) + ".tarven-tmp";
    try {
        OutputFile file = open_output(temporary, open_truncate);
        file.write(bytes);
        file.flush();
        file.close();
        move(temporary, path, true);
    } catch (...) {
        // The open file, if any, was closed while unwinding; only the name is left.
        service_->remove(service_->user, temporary.data(), temporary.size());
        throw;
    }
}

}  // namespace tarven::inst
