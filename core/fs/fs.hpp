#pragma once

// The installer's only way to files: a thin handle over the host's file
// service. Every failing host call becomes an IoError whose kind is the
// host's status and whose text names the path ("Cannot delete /x: access
// denied"). Besides the raw calls it offers what every installer step needs:
// streaming, capped reads, hashing, sorted listings, copies, tree removal,
// moves and atomic writes.

#include <tarven/tarven.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/io_error.hpp"

namespace tarven::inst {

enum class FileKind : int { missing = 0, file = 1, folder = 2, symlink = 3, other = 4 };

struct DirEntry {
    std::string name;  // as the host gives it; never "." or ".."
    FileKind kind;     // of the entry itself, links not followed

    friend bool operator==(const DirEntry&, const DirEntry&) = default;
};

class InputFile;
class OutputFile;

// Host open modes.
inline constexpr std::uint32_t open_read = 1;
inline constexpr std::uint32_t open_truncate = 2;  // create, or empty an existing file
inline constexpr std::uint32_t open_append = 3;
inline constexpr std::uint32_t open_exclusive = 4;  // create; an existing file is an error
inline constexpr std::uint32_t open_private = 5;    // as open_exclusive, owner-only, no link followed

class Fs {
public:
    // Throws IoError when the context is null or its host gives no file
    // service with the directory members.
    explicit Fs(const tarven_context* context);

    const tarven_context* context() const noexcept { return context_; }
    const tarven_fs_service& service() const noexcept { return *service_; }

    // The kind of `path`; `size` receives a regular file's size. A missing path
    // is FileKind::missing, not an error.
    FileKind stat(std::string_view path, bool follow, std::uint64_t* size = nullptr) const;
    bool has_entries(std::string_view folder) const;
    void create_folder(std::string_view folder) const;
    // A missing file is no error.
    void remove_file(std::string_view path) const;
    void remove_folder(std::string_view folder) const;
    OutputFile open_output(std::string_view path, std::uint32_t mode) const;
    // False when either path is missing; links are followed.
    bool same_file(std::string_view a, std::string_view b) const;

    // Hands the file's bytes to `chunk` in order, 256 KiB at a time.
    void for_each_chunk(std::string_view path,
                        const std::function<void(std::string_view chunk)>& chunk) const;
    // The whole file; more than `max` bytes is an IoError of kind 5.
    std::string read_all(std::string_view path, std::uint64_t max) const;
    // Lower-case hexadecimal digests of the file's bytes.
    std::string sha256_of(std::string_view path) const;
    std::string sha512_of(std::string_view path) const;

    // The folder's entries in plain byte order of their names.
    std::vector<DirEntry> list(std::string_view folder) const;
    // The destination is created before the source is read, so a failure can
    // leave it partly written.
    void copy_file(std::string_view from, std::string_view to, bool sync) const;
    // The size of a regular file, links followed; anything else is an IoError
    // of kind 1.
    std::uint64_t regular_file_size(std::string_view path) const;
    InputFile open_input(std::string_view path) const;
    // Removes a file, a link (never what it points to) or a whole tree. A
    // missing path is no error; the first failure stops it. An entry whose
    // name a join would split (joinable_entries) is left, so the folder
    // holding it cannot be removed and stops it.
    void remove_all(std::string_view path) const;
    void move(std::string_view from, std::string_view to, bool replace) const;
    // As move with replace, the moved file first taking the permission bits
    // of the regular file it replaces (TARVEN_RENAME_REPLACE_KEEPING_PERMISSIONS);
    // a host that predates that replaces without it.
    void replace_keeping_permissions(std::string_view from, std::string_view to) const;
    // Writes "<path>.tarven-tmp", syncs it and renames it over `path`: the
    // target is either the old file or the whole new one, and a failure leaves
    // no temporary behind.
    void write_atomically(std::string_view path, std::string_view bytes) const;

private:
    void rename(std::string_view from, std::string_view to, tarven_rename_replace replace) const;

    const tarven_context* context_;
    const tarven_fs_service* service_;
};

// An open file for positional reads; closed by its destructor.
class InputFile {
public:
    InputFile(const Fs& fs, void* handle, std::int64_t size) noexcept
        : fs_(fs), handle_(handle), size_(size) {}
    InputFile(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    InputFile& operator=(InputFile&&) = delete;
    ~InputFile();

    // The size when the file was opened.
    std::int64_t size() const noexcept { return size_; }
    // Exactly `count` bytes from `offset`; a short file is an IoError of kind 5.
    void read_exact(std::uint64_t offset, char* buffer, std::size_t count) const;

private:
    Fs fs_;
    void* handle_;
    std::int64_t size_;
};

// An open file for sequential writes; closed by its destructor, whose close
// status is lost: call close() to learn it.
class OutputFile {
public:
    OutputFile(const Fs& fs, void* handle) noexcept : fs_(fs), handle_(handle) {}
    OutputFile(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    void write(std::string_view bytes);
    void flush();
    void close();

private:
    Fs fs_;
    void* handle_;
};

}  // namespace tarven::inst
