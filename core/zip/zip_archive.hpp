#pragma once

// Reads zip archives through the file layer: single-disk archives without
// ZIP64 whose entries are stored or compressed with DEFLATE. Method, flags,
// sizes and CRC-32 always come from the central directory, so entries written
// with a trailing data descriptor read like any other. Every refusal is a
// ZipFormatError (kind 5) with a sentence such as "zip END header not found";
// failures of the file itself keep the file layer's IoError.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

// One central directory record.
struct ZipEntry {
    std::string name;  // the stored bytes, well-formed UTF-8
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc32 = 0;
    std::uint64_t compressed_size = 0;
    std::uint64_t uncompressed_size = 0;
    std::uint64_t local_header_offset = 0;
};

// Receives an entry's uncompressed bytes in order, in pieces.
using ZipSink = std::function<void(const char* bytes, std::size_t count)>;

class ZipArchive {
public:
    // Opens and indexes the archive at `path`; reads only its last 65,557
    // bytes and its central directory. Throws ZipFormatError or IoError.
    ZipArchive(const Fs& fs, std::string_view path);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // In central directory order; duplicates and any names kept as stored.
    const std::vector<ZipEntry>& entries() const noexcept { return entries_; }

    // The first entry whose name equals `name` byte for byte, or null.
    const ZipEntry* find(std::string_view name) const noexcept;

    // Streams the entry's bytes to `sink` after refusing an entry declared
    // larger than `max`; returns once the size and CRC-32 checks have passed.
    // Bytes handed over before a failure stay handed over. Memory use is
    // fixed whatever the entry's size. Exceptions of the sink pass through.
    void read(const ZipEntry& entry, const ZipSink& sink, std::uint64_t max) const;

    // The entry's bytes as one string; only for entries the caller caps.
    std::string read_all(const ZipEntry& entry, std::uint64_t max) const;

private:
    void read_stored(const ZipEntry& entry, std::uint64_t data_offset, const ZipSink& sink) const;
    void read_deflated(const ZipEntry& entry, std::uint64_t data_offset, const ZipSink& sink) const;

    InputFile file_;
    std::uint64_t size_;
    std::vector<ZipEntry> entries_;
};

}  // namespace tarven::inst
