#pragma once
// Character classes of the URI grammar. Letters and digits are ASCII only;
// where a class admits escapes it also admits "other" characters, as Java does.

#include <cstdint>
#include <string_view>

namespace tarven::java::uri_chars {

// A set of ASCII characters as two 64-bit masks.
struct AsciiSet {
  std::uint64_t low = 0;   // units 0 to 63
  std::uint64_t high = 0;  // units 64 to 127

  constexpr bool contains(char16_t unit) const {
    if (unit < 64) return (low >> unit) & 1U;
    if (unit < 128) return (high >> (unit - 64)) & 1U;
    return false;
  }
  constexpr AsciiSet operator|(AsciiSet other) const { return {low | other.low, high | other.high}; }
};

constexpr AsciiSet set_of(std::string_view chars) {
  AsciiSet set;
  for (char c : chars) {
    const auto unit = static_cast<unsigned char>(c);
    if (unit < 64) {
      set.low |= std::uint64_t{1} << unit;
    } else {
      set.high |= std::uint64_t{1} << (unit - 64);
    }
  }
  return set;
}

constexpr AsciiSet alpha = set_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr AsciiSet digit = set_of("0123456789");
constexpr AsciiSet alnum = alpha | digit;
constexpr AsciiSet hex = digit | set_of("ABCDEFabcdef");
constexpr AsciiSet unreserved = alnum | set_of("-_.!~*'()");
constexpr AsciiSet reserved = set_of(";/?:@&=+$,[]");

// A class of the grammar: its ASCII members, and whether "%hh" escapes and
// other (visible non-ASCII) characters belong to it too.
struct CharClass {
  AsciiSet ascii;
  bool escapes_and_other = false;
};

constexpr CharClass scheme_rest{alnum | set_of("+-.")};
constexpr CharClass uric{unreserved | reserved, true};
constexpr CharClass path{unreserved | set_of(":@&=+$,;/"), true};
constexpr CharClass user_info{unreserved | set_of(";:&=+$,"), true};
constexpr CharClass server{unreserved | set_of(";:&=+$,.:@[]"), true};
constexpr CharClass server_with_percent{server.ascii | set_of("%"), true};
constexpr CharClass registry{unreserved | set_of("$,;:@&=+"), true};
constexpr CharClass scope_id{alnum | set_of("_.")};
constexpr CharClass digits{digit};
constexpr CharClass hex_digits{hex};
constexpr CharClass alnums{alnum};
constexpr CharClass label_chars{alnum | set_of("-")};
constexpr CharClass ipv4_chars{digit | set_of(".")};

// A visible character above U+00A0: neither a space character (Zs, Zl, Zp) nor
// a control.
constexpr bool is_other(char16_t unit) {
  if (unit <= 0xA0) return false;
  switch (unit) {
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return false;
    default:
      return unit < 0x2000 || unit > 0x200A;
  }
}

}  // namespace tarven::java::uri_chars
