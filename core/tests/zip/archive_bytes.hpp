#pragma once

// Finding and patching the records of a zip file's bytes, for tests that need
// an archive no tool will write.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarven::ziptest {

std::uint16_t get_u16(std::string_view bytes, std::size_t at);
std::uint32_t get_u32(std::string_view bytes, std::size_t at);
void put_u16(std::string& bytes, std::size_t at, std::uint16_t value);
void put_u32(std::string& bytes, std::size_t at, std::uint32_t value);

// The last end-of-central-directory record.
std::size_t end_record_at(std::string_view zip);
// The central directory header of entry `index` (0 first).
std::size_t central_header_at(std::string_view zip, std::size_t index);
// The local header of entry `index`, as its central header points to it.
std::size_t local_header_at(std::string_view zip, std::size_t index);
// Where entry `index`'s data begins.
std::size_t entry_data_at(std::string_view zip, std::size_t index);

// Field offsets within the records.
namespace end_field {
inline constexpr std::size_t this_disk = 4, directory_disk = 6, records_here = 8, records = 10, directory_size = 12,
                             directory_offset = 16;
}
namespace central_field {
inline constexpr std::size_t flags = 8, method = 10, crc = 16, compressed = 20, uncompressed = 24, name_length = 28,
                             local_offset = 42, name = 46;
}
namespace local_field {
inline constexpr std::size_t name_length = 26, extra_length = 28;
}

}  // namespace tarven::ziptest
