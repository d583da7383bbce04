// Java's String.trim, strip and isBlank on UTF-8 text, and ASCII-only case
// folding for comparisons that must not depend on the user's language.
#pragma once

#include <string>
#include <string_view>

namespace tarven::java {

// Drops leading and trailing bytes 0x00..0x20 (bytes 0x80 and above stay, so
// a UTF-8 no-break space survives).
std::string trim(std::string_view text);

// Drops leading and trailing Java whitespace code points. Malformed input
// comes out re-encoded by the lenient decoder and the encoder.
std::string strip(std::string_view text);

// True when the text is empty or holds Java whitespace only.
bool is_blank(std::string_view text);

// Lowers 'A'..'Z' only; every other byte is copied as it is.
std::string ascii_lower(std::string_view text);

// True when both texts are equal once 'A'..'Z' are lowered in each.
bool equals_ignore_case(std::string_view a, std::string_view b);

}  // namespace tarven::java
