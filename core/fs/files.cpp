/*
 * Wraps host file handles opened by Fs in move-only owners that close them when destroyed. Each
 * operation calls the matching member of the Fs's service table, passing service.user first, and
 * turns a nonzero status into an IoError naming the action and the host's reason. A moved-from
 * object holds a null handle, so only one owner closes a handle. OutputFile::close clears its
 * handle before asking the host, so the later destructor does nothing.
 */
#include "fs/fs.hpp"

namespace tarven::inst {
namespace {

// The message names no path, because the handle owners do not keep one: status 2 with "written"
// gives "The file could not be written: no space left on the device".
[[noreturn]] void throw_file_error(int status, std::string_view what) {
    throw IoError(status, "The file could not be " + std::string(what) + ": " +
                              std::string(io_error_kind_text(status)));
}

}  // namespace

InputFile::InputFile(InputFile&& other) noexcept
    : fs_(other.fs_), handle_(other.handle_), size_(other.size_) {
    // With the source's handle nulled, its destructor is a no-op; otherwise the handle would be
    // closed twice.
    other.handle_ = nullptr;
}

InputFile::~InputFile() {
    if (handle_ != nullptr) fs_.service().close(fs_.service().user, handle_);
}

// read_at may return fewer bytes than asked, so offset, buffer and count advance together until
// count is zero: asking 100 and getting 60 then 40 takes two calls. A zero-byte read before then
// means the file ended early, so it throws kind 5 instead of looping forever.
void InputFile::read_exact(std::uint64_t offset, char* buffer, std::size_t count) const {
    const tarven_fs_service& service = fs_.service();
    while (count > 0) {
        std::size_t got = 0;
        const int status = service.read_at(service.user, handle_, offset, buffer, count, &got);
        if (status != 0) throw_file_error(status, "read");
        if (got == 0) throw IoError(5, "unexpected end of file");
        offset += got;
        buffer += got;
        count -= got;
    }
}

OutputFile::OutputFile(OutputFile&& other) noexcept : fs_(other.fs_), handle_(other.handle_) {
    other.handle_ = nullptr;
}

OutputFile::~OutputFile() {
    if (handle_ != nullptr) fs_.service().close(fs_.service().user, handle_);
}

void OutputFile::write(std::string_view bytes) {
    // An empty write returns before the host is called.
    if (bytes.empty()) return;
    const int status = fs_.service().write(fs_.service().user, handle_, bytes.data(), bytes.size());
    if (status != 0) throw_file_error(status, "written");
}

// write_atomically calls this before close and the rename, so the bytes reach the disk before the
// name points at them.
void OutputFile::flush() {
    const int status = fs_.service().sync(fs_.service().user, handle_);
    if (status != 0) throw_file_error(status, "flushed to disk");
}

void OutputFile::close() {
    if (handle_ == nullptr) return;
    void* const handle = handle_;
    handle_ = nullptr;  // gone whatever the host answers, so never closed twice
    const int status = fs_.service().close(fs_.service().user, handle);
    if (status != 0) throw_file_error(status, "closed");
}

}  // namespace tarven::inst
