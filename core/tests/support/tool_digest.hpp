// Bytes for downloads and their digests from the system's own tools, the
// oracle for what the core computes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarven::test {

// `size` bytes that differ from offset to offset, so a shifted resume shows.
std::string patterned_bytes(std::size_t size);

// The digest that `tool` (sha256sum or sha512sum) prints for the bytes.
std::string digest_by_tool(std::string_view tool, std::string_view bytes);

}  // namespace tarven::test
