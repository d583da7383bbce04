#pragma once

// Bytes decoded as UTF-8 the way Java's standard decoder does it
// (new String(bytes, UTF_8)): each malformed sequence becomes one U+FFFD.

#include <string>
#include <string_view>

namespace tarven::inst::agentpackage {

// The decoded text, re-encoded as well-formed UTF-8.
std::string decode_utf8_replacing(std::string_view bytes);

}  // namespace tarven::inst::agentpackage
