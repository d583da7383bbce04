/*
 * Streams a file once to get its byte count and CRC-32, and throws an IoError when that pair
 * differs from what an archive entry records.
 */
#include "pack/file_crc.hpp"

#include <string>

#include "zip/crc32.hpp"

namespace tarven::inst {

SizeAndCrc size_and_crc_of(const Fs& fs, std::string_view path) {
    SizeAndCrc seen;
    fs.for_each_chunk(path, [&](std::string_view chunk) {
        seen.size += chunk.size();
        // Both values fold chunk by chunk from their zero defaults, so an empty file gives size 0
        // and the untouched initial CRC.
        seen.crc32 = crc32_update(seen.crc32, chunk.data(), chunk.size());
    });
    return seen;
}

void verify_file_crc(const Fs& fs, std::string_view path, const SizeAndCrc& expected, std::string_view name) {
    if (size_and_crc_of(fs, path) != expected) {
        throw IoError(5, "Post-apply verification failed: " + std::string(name) +
                             " is not the file the package carries (it was cut short or changed)");
    }
}

}  // namespace tarven::inst
