#pragma once
// Byte rules shared by the address reader and the resolver.

#include <cstddef>
#include <string_view>

namespace tarven::url_text {

// Longest address or reference the HTTP operations take.
inline constexpr std::size_t max_length = 8192;

// Every byte is printable ASCII other than space (0x21 to 0x7E).
inline bool is_visible_ascii(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x21 || byte > 0x7E) return false;
  }
  return true;
}

}  // namespace tarven::url_text
