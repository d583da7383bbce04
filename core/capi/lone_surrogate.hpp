// Recognising the three-byte form of a UTF-16 surrogate inside UTF-8 bytes.
#pragma once

#include <string_view>

namespace tarven {

// True when some byte 0xED, with at least two bytes after it, is followed by a
// byte of 0xA0 or above: the form in which the core's UTF-16 to UTF-8
// conversion writes a lone surrogate. Such text cannot be stored as UTF-8.
bool has_lone_surrogate(std::string_view utf8) noexcept;

}  // namespace tarven
