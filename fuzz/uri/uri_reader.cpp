// The Java URI reader on arbitrary bytes, read once as UTF-8 and once as UTF-16
// units (so that lone surrogates reach the grammar): it must never crash, stay
// linear on long inputs, and give answers that agree with each other.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/utf.hpp"
#include "uri/uri_parts.hpp"

namespace {

void check(std::string_view text) {
  using tarven::java::is_https_uri;
  const auto parts = tarven::java::uri_parts(text);
  const bool https = is_https_uri(text);
  if (!parts.ok) {
    if (https || parts.scheme || parts.authority || parts.host || parts.path || parts.query || parts.fragment ||
        parts.port != -1) {
      __builtin_trap();
    }
    return;
  }
  if (https && !parts.host) __builtin_trap();
  if (parts.host && !parts.authority) __builtin_trap();
  if (!parts.host && parts.port != -1) __builtin_trap();
  if (!parts.path && (!parts.scheme || parts.authority || parts.query)) __builtin_trap();  // only opaque ones lack a path
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  std::u16string units;
  for (std::size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  check(tarven::java::utf16_to_utf8(units));
  return 0;
}
