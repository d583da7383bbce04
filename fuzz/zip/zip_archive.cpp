// Opens arbitrary bytes as a zip archive and reads every entry, through a
// file service that serves the bytes from memory. Only the reader's own
// refusals may come out, and no entry may hand over more than it declared.

#include <tarven/tarven.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fs/io_error.hpp"
#include "zip/zip_archive.hpp"

namespace {

// The one path the in-memory file service knows; open_file and stat_kind compare against it, and
// the test opens the archive by it.
constexpr std::string_view kArchivePath = "/fuzz/input.zip";

// Points at the current fuzz input without copying it, so it is valid only during one
// LLVMFuzzerTestOneInput call.
struct Memory {
    const std::uint8_t* data;
    std::size_t size;
};

// A function-local static shared by the callbacks, which ignore their first void* argument and
// reach the input only through this.
Memory& input() {
    static Memory memory{};
    return memory;
}

bool is_archive(const char* path, std::size_t length) {
    return std::string_view(path, length) == kArchivePath;
}

// Any other path gives not-found and any mode other than read gives access-denied; the handle is
// set to the shared Memory, though read_at ignores it.
std::int32_t open_file(void*, const char* path, std::size_t length, std::uint32_t mode, void** handle) {
    if (!is_archive(path, length)) return TARVEN_SERVICE_NOT_FOUND;
    if (mode != TARVEN_OPEN_READ) return TARVEN_SERVICE_ACCESS_DENIED;
    *handle = &input();
    return TARVEN_SERVICE_OK;
}

// Positional read: an offset at or past the end yields a count of 0 with success, else
// min(capacity, size - offset). With size 100, offset 90 and capacity 64, the count is 10.
std::int32_t read_at(void*, void*, std::uint64_t offset, void* buffer, std::size_t capacity, std::size_t* count) {
    const Memory& memory = input();
    *count = offset >= memory.size ? 0 : std::min<std::uint64_t>(capacity, memory.size - offset);
    // No copy is attempted when the count is 0.
    if (*count != 0) std::memcpy(buffer, memory.data + offset, *count);
    return TARVEN_SERVICE_OK;
}

// A file for the archive path and missing for any other; the size reported is the input's size
// either way, and the int32 argument is ignored.
std::int32_t stat_kind(void*, const char* path, std::size_t length, std::int32_t, std::int32_t* kind,
                       std::uint64_t* size) {
    *kind = is_archive(path, length) ? TARVEN_KIND_FILE : TARVEN_KIND_MISSING;
    *size = input().size;
    return TARVEN_SERVICE_OK;
}

// Nothing is opened per handle, so closing has nothing to release.
std::int32_t close_file(void*, void*) { return TARVEN_SERVICE_OK; }
// Every other service operation fails with an I/O error, which confines the archive reader to
// open, stat, positional read and close.
std::int32_t refuse_read(void*, void*, void*, std::size_t, std::size_t*) { return TARVEN_SERVICE_IO_ERROR; }
std::int32_t refuse_write(void*, void*, const void*, std::size_t) { return TARVEN_SERVICE_IO_ERROR; }
std::int32_t refuse_handle(void*, void*) { return TARVEN_SERVICE_IO_ERROR; }
std::int32_t refuse_path_size(void*, const char*, std::size_t, std::uint64_t*) { return TARVEN_SERVICE_IO_ERROR; }
std::int32_t refuse_rename(void*, const char*, std::size_t, const char*, std::size_t, std::int32_t) {
    return TARVEN_SERVICE_IO_ERROR;
}
std::int32_t refuse_path(void*, const char*, std::size_t) { return TARVEN_SERVICE_IO_ERROR; }
std::int32_t refuse_lock(void*, const char*, std::size_t, void**) { return TARVEN_SERVICE_IO_ERROR; }
// Unlocking has no result to report.
void ignore_unlock(void*, void*) {}
std::int32_t refuse_list(void*, const char*, std::size_t, tarven_list_dir_fn, void*) {
    return TARVEN_SERVICE_IO_ERROR;
}
std::int32_t refuse_same(void*, const char*, std::size_t, const char*, std::size_t, std::int32_t*) {
    return TARVEN_SERVICE_IO_ERROR;
}

// Fills tarven_fs_service positionally after its size and a null context pointer; refuse_path and
// refuse_path_size are reused wherever a slot has their signature.
tarven_context* make_context() {
    tarven_fs_service fs{TARVEN_FS_SERVICE_SIZE, nullptr, open_file, refuse_read, refuse_write, refuse_handle,
                         close_file, refuse_path_size, refuse_rename, refuse_path, refuse_path, refuse_path_size,
                         refuse_lock, ignore_unlock, stat_kind, refuse_list, refuse_path, read_at, refuse_same};
    // Zero-initialised, so every host service other than fs is left null.
    tarven_host_services host{};
    host.struct_size = TARVEN_HOST_SERVICES_SIZE;
    host.fs = &fs;
    tarven_context* context = nullptr;
    // Without a context no input could be tested, so failure aborts.
    if (tarven_context_new(&host, &context, nullptr) != TARVEN_OK) std::abort();
    return context;
}

// A message passes if it equals one of the fixed sentences, or starts with one of the prefixes
// whose tails vary (for example "invalid entry size (expected " followed by the numbers).
bool is_reader_sentence(std::string_view text) {
    for (const std::string_view known :
         {"zip END header not found", "ZIP64 archives are not supported", "split ZIP archives are not supported",
          "invalid END header (bad central directory offset)", "invalid CEN header (bad signature)",
          "invalid CEN header (bad header size)", "invalid CEN header (bad entry name)",
          "encrypted ZIP entry not supported", "invalid compression method", "invalid LOC header (bad signature)",
          "invalid LOC header (bad entry data)", "invalid stored entry (size mismatch)"}) {
        if (text == known) return true;
    }
    for (const std::string_view prefix : {"The entry ", "invalid entry compressed data (", "invalid entry size (expected ",
                                          "invalid entry CRC (expected 0x"}) {
        if (text.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and reused by every later one.
    static tarven_context* const context = make_context();
    // Must be repointed before the archive opens, since read_at and stat_kind read it.
    input() = {data, size};
    const tarven::inst::Fs fs(context);
    try {
        const tarven::inst::ZipArchive archive(fs, kArchivePath);
        int read = 0;
        for (const tarven::inst::ZipEntry& entry : archive.entries()) {
            // Caps work per input: the 65th entry breaks out before it is read.
            if (++read > 64) break;
            std::uint64_t received = 0;
            try {
                archive.read(
                    entry,
                    [&](const char*, std::size_t count) {
                        // Checked on each piece, so an overrun aborts at the first byte past the
                        // declared size.
                        received += count;
                        if (received > entry.uncompressed_size) std::abort();
                    },
                    1 << 20);
                // A read that finishes without error must deliver exactly the declared size.
                if (received != entry.uncompressed_size) std::abort();
            } catch (const tarven::inst::ZipFormatError& e) {
                if (!is_reader_sentence(e.what())) std::abort();
            }
        }
        // If an entry is found under the empty name, it must carry that name.
        if (archive.find("") != nullptr && archive.find("")->name != "") std::abort();
    } catch (const tarven::inst::ZipFormatError& e) {
        // Refusals while opening the archive must also be known sentences.
        if (!is_reader_sentence(e.what())) std::abort();
    } catch (const tarven::inst::IoError& e) {
        // Only a short read of the file itself.
        if (std::string_view(e.what()) != "unexpected end of file") std::abort();
    }
    return 0;
}
