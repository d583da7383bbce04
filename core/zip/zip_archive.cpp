/*
 * Reads a zip archive's index and entries through InputFile. The constructor finds the end record
 * in the file's tail and rejects ZIP64 and multi-disk markers. It then takes the central directory
 * from that tail when the tail already holds it, or reads it separately, and parses its records
 * into entries_. read() checks an entry's local header and streams stored or DEFLATE data through
 * a sink that sums CRC-32 and length, then compares both with the central directory. Every format
 * problem is thrown as a ZipFormatError through refuse().
 */
#include "zip/zip_archive.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include "text/utf.hpp"
#include "zip/crc32.hpp"
#include "zip/inflate.hpp"

namespace tarven::inst {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054B50;
constexpr std::uint32_t kCentralSignature = 0x02014B50;
constexpr std::uint32_t kLocalSignature = 0x04034B50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
// The end record's comment length is 16 bits, so the record starts at most 22 + 65,535 bytes
// before the file's end.
constexpr std::size_t kLongestComment = 65535;
constexpr std::size_t kFirstTail = 4096;
constexpr std::size_t kStoredPiece = 65536;

[[noreturn]] void refuse(const std::string& sentence) {
    throw ZipFormatError(sentence);
}

// Little-endian reads; each byte goes through unsigned char so none sign-extends. The bytes 50 4B
// read as 0x4B50.
std::uint16_t u16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t u32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::string lower_hex(std::uint32_t value) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // The do-while makes zero come out as "0"; other values get no leading zeros, so 0x1A2B
    // becomes "1a2b".
    do {
        text.insert(text.begin(), digits[value & 0xFU]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// The end record's position in `tail`: the one nearest the end whose comment
// runs exactly to the end of the file.
std::size_t find_end_record(std::string_view tail) {
    // Starts at the last place where a 22-byte record fits and walks back; the caller guarantees
    // that tail holds at least 22 bytes. In a 100-byte tail, a record with a 10-byte comment
    // matches only at 68.
    for (std::size_t pos = tail.size() - kEndSize + 1; pos-- > 0;) {
        if (u32(tail.data() + pos) == kEndSignature &&
            pos + kEndSize + u16(tail.data() + pos + 20) == tail.size()) {
            return pos;
        }
    }
    refuse("zip END header not found");
}

std::vector<ZipEntry> parse_central_directory(std::string_view directory, std::size_t total) {
    std::vector<ZipEntry> entries;
    entries.reserve(total);
    std::size_t pos = 0;
    // Stops after the count taken from the end record; bytes past the last counted record are
    // never examined.
    while (entries.size() < total) {
        // pos never passes the directory's size, because each step adds a record size already
        // checked against what remains, so this subtraction cannot wrap.
        if (directory.size() - pos < kCentralSize) {
            refuse("invalid CEN header (bad signature)");
        }
        const char* header = directory.data() + pos;
        if (u32(header) != kCentralSignature) {
            refuse("invalid CEN header (bad signature)");
        }
        ZipEntry entry;
        entry.flags = u16(header + 8);
        entry.method = u16(header + 10);
        entry.crc32 = u32(header + 16);
        const std::uint32_t compressed = u32(header + 20);
        const std::uint32_t uncompressed = u32(header + 24);
        const std::uint32_t local_offset = u32(header + 42);
        // All-ones sizes or offsets mean that the real values sit in a ZIP64 extra field.
        if (compressed == 0xFFFFFFFFU || uncompressed == 0xFFFFFFFFU || local_offset == 0xFFFFFFFFU) {
            refuse("ZIP64 archives are not supported");
        }
        const std::size_t name_length = u16(header + 28);
        const std::size_t record_size = kCentralSize + name_length + u16(header + 30) + u16(header + 32);
        if (record_size > directory.size() - pos) {
            refuse("invalid CEN header (bad header size)");
        }
        entry.name.assign(header + kCentralSize, name_length);
        if (!java::utf8_is_well_formed(entry.name)) {
            refuse("invalid CEN header (bad entry name)");
        }
        entry.compressed_size = compressed;
        entry.uncompressed_size = uncompressed;
        entry.local_header_offset = local_offset;
        entries.push_back(std::move(entry));
        pos += record_size;
    }
    return entries;
}

}  // namespace

ZipArchive::ZipArchive(const Fs& fs, std::string_view path)
    : file_(fs.open_input(path)), size_(static_cast<std::uint64_t>(file_.size())) {
    if (size_ < kEndSize) {
        refuse("zip END header not found");
    }
    // Most archives carry no comment: their end record is the last 22 bytes,
    // the nearest place to the end it can be, so the long search is spared.
    // A small archive's central directory usually lies in the same first read.
    std::string tail(static_cast<std::size_t>(std::min<std::uint64_t>(size_, kFirstTail)), '\0');
    std::uint64_t tail_offset = size_ - tail.size();
    file_.read_exact(tail_offset, tail.data(), tail.size());
    const char* last_record = tail.data() + tail.size() - kEndSize;
    // If either check fails, a comment may follow the record, so up to 65,557 bytes are read and
    // searched; the search still returns the record nearest the end.
    if (u32(last_record) != kEndSignature || u16(last_record + 20) != 0) {
        tail.assign(static_cast<std::size_t>(std::min<std::uint64_t>(size_, kEndSize + kLongestComment)), '\0');
        tail_offset = size_ - tail.size();
        file_.read_exact(tail_offset, tail.data(), tail.size());
    }
    const std::size_t end_pos = find_end_record(tail);
    const char* end = tail.data() + end_pos;

    const std::uint16_t this_disk = u16(end + 4);
    const std::uint16_t directory_disk = u16(end + 6);
    const std::uint16_t records_on_disk = u16(end + 8);
    const std::uint16_t total = u16(end + 10);
    const std::uint32_t directory_size = u32(end + 12);
    const std::uint32_t directory_offset = u32(end + 16);
    if (total == 0xFFFF || directory_size == 0xFFFFFFFFU || directory_offset == 0xFFFFFFFFU) {
        refuse("ZIP64 archives are not supported");
    }
    if (this_disk != 0 || directory_disk != 0 || records_on_disk != total) {
        refuse("split ZIP archives are not supported");
    }
    // tail_offset + end_pos is the end record's offset in the file, and the directory must end at
    // or before it. The sum is done in 64 bits so it cannot wrap.
    if (std::uint64_t{directory_offset} + directory_size > tail_offset + end_pos) {
        refuse("invalid END header (bad central directory offset)");
    }
    if (directory_size == 0) {
        if (total != 0) {
            refuse("invalid CEN header (bad signature)");
        }
        return;
    }
    // The directory ends before the end record, which lies in tail, so an offset at or past
    // tail_offset places it wholly inside tail. For a 1,000,000-byte file, the first tail starts
    // at 995,904.
    if (directory_offset >= tail_offset) {
        if (total == 0) {
            return;
        }
        entries_ = parse_central_directory(
            std::string_view(tail).substr(static_cast<std::size_t>(directory_offset - tail_offset), directory_size),
            total);
        return;
    }
    std::string directory(directory_size, '\0');
    file_.read_exact(directory_offset, directory.data(), directory.size());
    // A directory of nonzero size with a record count of zero leaves entries_ empty.
    if (total == 0) {
        return;
    }
    entries_ = parse_central_directory(directory, total);
}

const ZipEntry* ZipArchive::find(std::string_view name) const noexcept {
    // A linear scan in directory order, so when names repeat, the earliest record wins.
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const ZipEntry& entry) { return entry.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

void ZipArchive::read(const ZipEntry& entry, const ZipSink& sink, std::uint64_t max) const {
    // Bit 0 of the general purpose flags marks an encrypted entry.
    if ((entry.flags & 1U) != 0) {
        refuse("encrypted ZIP entry not supported");
    }
    if (entry.method != 0 && entry.method != 8) {
        refuse("invalid compression method");
    }
    // A local header cut off by the end of the file is a damaged archive,
    // not a failure of the file.
    if (entry.local_header_offset + kLocalSize > size_) {
        refuse("invalid LOC header (bad signature)");
    }
    char local[kLocalSize];
    file_.read_exact(entry.local_header_offset, local, sizeof local);
    if (u32(local) != kLocalSignature) {
        refuse("invalid LOC header (bad signature)");
    }
    // The name and extra lengths at offsets 26 and 28 are read from the local header itself, not
    // from the central record.
    const std::uint64_t data_offset = entry.local_header_offset + kLocalSize + u16(local + 26) + u16(local + 28);
    if (data_offset + entry.compressed_size > size_) {
        refuse("invalid LOC header (bad entry data)");
    }
    // This size check refuses the entry before any byte reaches the sink.
    if (max < entry.uncompressed_size) {
        refuse("The entry " + entry.name + " is larger than the allowed " + std::to_string(max) + " bytes");
    }

    std::uint32_t crc = 0;
    std::uint64_t count = 0;
    // Every delivered byte passes through here, so count and crc cover exactly what the caller
    // received.
    const ZipSink counting = [&](const char* bytes, std::size_t length) {
        crc = crc32_update(crc, bytes, length);
        count += length;
        sink(bytes, length);
    };
    if (entry.method == 0) {
        read_stored(entry, data_offset, counting);
    } else {
        read_deflated(entry, data_offset, counting);
    }
    // DEFLATE output is capped at the declared size, so for compressed entries this check catches
    // a stream that ends short.
    if (count != entry.uncompressed_size) {
        refuse("invalid entry size (expected " + std::to_string(entry.uncompressed_size) + " but got " +
               std::to_string(count) + " bytes)");
    }
    if (crc != entry.crc32) {
        refuse("invalid entry CRC (expected 0x" + lower_hex(entry.crc32) + ")");
    }
}

void ZipArchive::read_stored(const ZipEntry& entry, std::uint64_t data_offset, const ZipSink& sink) const {
    if (entry.compressed_size != entry.uncompressed_size) {
        refuse("invalid stored entry (size mismatch)");
    }
    // Reads in 64 KiB pieces, so 150,000 bytes go out as 65,536, 65,536 and 18,928.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kStoredPiece);
    for (std::uint64_t done = 0; done < entry.compressed_size;) {
        const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(kStoredPiece, entry.compressed_size - done));
        file_.read_exact(data_offset + done, buffer.get(), piece);
        sink(buffer.get(), piece);
        done += piece;
    }
}

void ZipArchive::read_deflated(const ZipEntry& entry, std::uint64_t data_offset, const ZipSink& sink) const {
    std::uint64_t position = data_offset;
    const std::uint64_t end = data_offset + entry.compressed_size;
    const InflateSource source = [&](std::uint8_t* buffer, std::size_t capacity) -> std::size_t {
        // Never reads past the entry's compressed data, and returning 0 at its end tells inflate
        // that the input is over. position is captured by reference, so it carries over between
        // calls.
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, end - position));
        file_.read_exact(position, reinterpret_cast<char*>(buffer), count);
        position += count;
        return count;
    };
    const InflateSink decoded = [&](const std::uint8_t* bytes, std::size_t count) {
        sink(reinterpret_cast<const char*>(bytes), count);
    };
    try {
        // Capping output at the declared size makes an over-long stream fail as an InflateError.
        // The input buffer is the compressed size up to 64 KiB, and inflate raises 0 to 1.
        inflate(source, decoded, entry.uncompressed_size,
                static_cast<std::size_t>(std::min<std::uint64_t>(entry.compressed_size, 65536)));
    } catch (const InflateError& error) {
        // Only decoding errors are rewrapped; IoError and exceptions from the sink pass through
        // unchanged.
        refuse(std::string("invalid entry compressed data (") + error.what() + ")");
    }
}

std::string ZipArchive::read_all(const ZipEntry& entry, std::uint64_t max) const {
    std::string bytes;
    read(entry, [&](const char* piece, std::size_t count) { bytes.append(piece, count); }, max);
    return bytes;
}

}  // namespace tarven::inst
