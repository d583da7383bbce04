#pragma once

#include <cstddef>
#include <cstdint>

namespace tarven {

// Continues the CRC-32 of zip archives (reflected polynomial 0xEDB88320) over
// `count` more bytes. A new computation starts from 0; feeding the data in
// pieces gives the same result as feeding it whole. A count of 0 returns `crc`.
std::uint32_t crc32_update(std::uint32_t crc, const void* bytes, std::size_t count);

}  // namespace tarven
