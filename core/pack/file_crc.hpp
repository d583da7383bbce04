#pragma once

#include <cstdint>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// An archive entry's uncompressed size and CRC-32.
struct SizeAndCrc {
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;

    friend bool operator==(const SizeAndCrc&, const SizeAndCrc&) = default;
};

// The file's byte count and CRC-32, streamed.
SizeAndCrc size_and_crc_of(const Fs& fs, std::string_view path);

// Throws IoError of kind 5, "Post-apply verification failed: <name> is not
// the file the package carries (it was cut short or changed)", unless the
// file at `path` has the expected size and CRC-32.
void verify_file_crc(const Fs& fs, std::string_view path, const SizeAndCrc& expected, std::string_view name);

}  // namespace tarven::inst
