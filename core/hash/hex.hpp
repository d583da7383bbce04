// Lower-case hexadecimal text of bytes: the form in which digests are
// compared and handed out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tarven {

// Each byte as two lower-case hexadecimal digits, high half first.
std::string to_hex(const void* bytes, std::size_t count);
std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace tarven
