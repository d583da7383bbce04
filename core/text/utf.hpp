// Conversion between UTF-8 byte strings and strings of UTF-16 units, by the
// rules the rest of the core relies on: a strict decoder for input that must
// be well-formed, a lenient one that accepts any bytes, and an encoder that
// keeps lone surrogates in their three-byte form.
#pragma once

#include <string>
#include <string_view>

namespace tarven::java {

// Decodes well-formed UTF-8 (RFC 3629: no overlong forms, no encoded
// surrogates, nothing above U+10FFFF). Gives true with the units in `out`, or
// false at the first faulty sequence; `out` then holds the units decoded
// before it, which callers discard.
bool utf8_to_utf16_strict(std::string_view bytes, std::u16string& out);

// True when utf8_to_utf16_strict would accept the bytes; nothing is decoded.
bool utf8_is_well_formed(std::string_view bytes);

// Decodes any byte string without checking it: overlong forms give their
// value, encoded surrogates give that surrogate unit, and a stray byte is read
// as the lead of a sequence that takes the following bytes whatever they are.
std::u16string utf8_to_utf16(std::string_view bytes);

// Encodes units as UTF-8; a surrogate that is not part of a pair is written in
// its three-byte form (ED A0 80 to ED BF BF), which the lenient decoder reads
// back as the same unit.
std::string utf16_to_utf8(std::u16string_view units);

// Appends the encoding of `units` to `out` (the same bytes utf16_to_utf8 gives).
void append_utf16_as_utf8(std::string& out, std::u16string_view units);

}  // namespace tarven::java
