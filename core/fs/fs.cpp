/*
 * Implements Fs's direct operations: each passes its paths as pointer and length to the matching
 * member of the host's service table, with service_->user first, and turns a nonzero status into
 * an IoError through throw_io_error. The constructor rejects a context without a usable service,
 * so the methods use service_ without checks. open_input and open_output hand the raw handle to an
 * InputFile or OutputFile, which then owns it. move and replace_keeping_permissions share the
 * private rename and differ only in the replace flag passed to the host.
 */
#include "fs/fs.hpp"

#include "capi/context.hpp"

namespace tarven::inst {

Fs::Fs(const tarven_context* context) : context_(context), service_(fs_service(context)) {
    if (context == nullptr) throw IoError(5, "a context is required");
    if (service_ == nullptr) throw IoError(4, "the host did not provide the file system service");
    if (!has_fs_0_3(context)) {
        throw IoError(4, "the host's file service does not provide the 0.3 directory members");
    }
}

// The host's int32 kind is cast straight to FileKind. The size is written only when the caller
// passes a pointer.
FileKind Fs::stat(std::string_view path, bool follow, std::uint64_t* size) const {
    std::int32_t kind = 0;
    std::uint64_t bytes = 0;
    const int status =
        service_->stat_kind(service_->user, path.data(), path.size(), follow ? 1 : 0, &kind, &bytes);
    if (status != 0) throw_io_error(status, "Cannot inspect", path);
    if (size != nullptr) *size = bytes;
    return static_cast<FileKind>(kind);
}

// The callback marks the flag and returns 1 at the first entry, which stops the listing early, so
// a large folder costs one entry. An empty folder leaves found false.
bool Fs::has_entries(std::string_view folder) const {
    bool found = false;
    const auto stop_at_first = [](void* seen, const char*, std::size_t, std::uint32_t) -> int {
        *static_cast<bool*>(seen) = true;
        return 1;
    };
    const int status =
        service_->list_dir(service_->user, folder.data(), folder.size(), stop_at_first, &found);
    if (status != 0) throw_io_error(status, "Cannot list", folder);
    return found;
}

void Fs::create_folder(std::string_view folder) const {
    const int status = service_->make_dirs(service_->user, folder.data(), folder.size());
    if (status != 0) throw_io_error(status, "Cannot create the folder", folder);
}

void Fs::remove_file(std::string_view path) const {
    const int status = service_->remove(service_->user, path.data(), path.size());
    if (status != 0) throw_io_error(status, "Cannot delete", path);
}

void Fs::remove_folder(std::string_view folder) const {
    const int status = service_->remove_dir(service_->user, folder.data(), folder.size());
    if (status != 0) throw_io_error(status, "Cannot remove the folder", folder);
}

// mode is one of the open_* constants; ownership of the handle passes to the returned OutputFile.
OutputFile Fs::open_output(std::string_view path, std::uint32_t mode) const {
    void* handle = nullptr;
    const int status = service_->open(service_->user, path.data(), path.size(), mode, &handle);
    if (status != 0) throw_io_error(status, "Cannot write", path);
    return OutputFile(*this, handle);
}

// Status 1, not found, is read as "not the same file" rather than an error. Any other failure
// throws with only `a` in the message.
bool Fs::same_file(std::string_view a, std::string_view b) const {
    std::int32_t same = 0;
    const int status = service_->same_file(service_->user, a.data(), a.size(), b.data(), b.size(), &same);
    if (status == 1) return false;
    if (status != 0) throw_io_error(status, "Cannot compare", a);
    return same != 0;
}

// stat follows links, so a link to a regular file counts as a file and yields its target's size. A
// folder, a missing path or any other kind throws kind 1.
std::uint64_t Fs::regular_file_size(std::string_view path) const {
    std::uint64_t size = 0;
    if (stat(path, true, &size) != FileKind::file) {
        throw IoError(1, "Not a regular file: " + std::string(path));
    }
    return size;
}

// The size comes from a separate stat before the open, so it is the size at that check. That stat
// also rejects anything but a regular file before the host opens it.
InputFile Fs::open_input(std::string_view path) const {
    const std::uint64_t size = regular_file_size(path);
    void* handle = nullptr;
    const int status = service_->open(service_->user, path.data(), path.size(), open_read, &handle);
    if (status != 0) throw_io_error(status, "Cannot open", path);
    return InputFile(*this, handle, static_cast<std::int64_t>(size));
}

// replace false maps to TARVEN_RENAME_KEEP_TARGET.
void Fs::move(std::string_view from, std::string_view to, bool replace) const {
    rename(from, to, replace ? TARVEN_RENAME_REPLACE : TARVEN_RENAME_KEEP_TARGET);
}

void Fs::replace_keeping_permissions(std::string_view from, std::string_view to) const {
    rename(from, to, TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS);
}

// Unlike throw_io_error, the message names both paths: status 6 gives "Cannot move a to b: already
// exists".
void Fs::rename(std::string_view from, std::string_view to, tarven_rename_replace replace) const {
    const int status = service_->rename(service_->user, from.data(), from.size(), to.data(), to.size(), replace);
    if (status != 0) {
        throw IoError(status, "Cannot move " + std::string(from) + " to " + std::string(to) + ": " +
                                  std::string(io_error_kind_text(status)));
    }
}

}  // namespace tarven::inst
