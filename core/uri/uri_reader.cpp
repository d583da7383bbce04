/*
 * Parses a URI reference, held as UTF-16 units, into the positions of UriParser: a scheme, then
 * either a hierarchical part (an optional "//" authority, a path and a query) or an opaque part,
 * then the fragment. Each reader takes a [start, end) range and gives the position where it
 * stopped. Any fault throws UriFail, which only parse_uri_server (to fall back from a server to a
 * registry authority), is_https_uri and uri_parts catch. The IPv6 helpers add to
 * `ipv6_byte_count`, which parse_ipv6_literal zeroes before each literal.
 */
#include <string>
#include <string_view>

#include "text/utf.hpp"
#include "uri/uri_chars.hpp"
#include "uri/uri_parser.hpp"
#include "uri/uri_parts.hpp"

// Everything that raises or catches the reader's failure signal lives in this
// one file, because the signal's type is private to it.

namespace tarven::java {
namespace {

// Its type is in an anonymous namespace, so no code outside this file can catch it by name.
struct UriFail {};

using Pos = std::int64_t;
using uri_chars::CharClass;

// Ports must stay below 2^31 so that uri_parts can narrow them to int32; "2147483648" fails on its
// last digit.
constexpr std::int64_t port_limit = std::int64_t{1} << 31;

Pos length(const UriParser& parser) { return static_cast<Pos>(parser.input.size()); }

char16_t unit_at(const UriParser& parser, Pos pos) { return parser.input[static_cast<std::size_t>(pos)]; }

bool at(const UriParser& parser, Pos pos, Pos end, char16_t unit) {
  return pos < end && unit_at(parser, pos) == unit;
}

// Position of the first unit of `stops` in [start, end), or `end`.
Pos find_first(const UriParser& parser, Pos start, Pos end, std::u16string_view stops) {
  for (Pos pos = start; pos < end; ++pos) {
    if (stops.find(unit_at(parser, pos)) != std::u16string_view::npos) return pos;
  }
  return end;
}

// Position of the first unit in [start, end) outside `chars`. A '%' that the
// class admits as an escape but that is not one fails the whole parse.
Pos scan(const UriParser& parser, Pos start, Pos end, const CharClass& chars) {
  Pos pos = start;
  while (pos < end) {
    const char16_t unit = unit_at(parser, pos);
    if (chars.ascii.contains(unit)) {
      ++pos;
    } else if (!chars.escapes_and_other) {
      break;
    } else if (unit == u'%') {
      if (pos + 3 > end || !uri_chars::hex.contains(unit_at(parser, pos + 1)) ||
          !uri_chars::hex.contains(unit_at(parser, pos + 2))) {
        throw_uri_fail();
      }
      pos += 3;
    } else if (uri_chars::is_other(unit)) {
      ++pos;
    } else {
      break;
    }
  }
  return pos;
}

void check_chars(const UriParser& parser, Pos start, Pos end, const CharClass& chars) {
  if (scan(parser, start, end, chars) < end) throw_uri_fail();
}

// A group of one to four hex digits followed by more ":"-separated groups;
// stops before "::" and before a group that starts a dotted quad. -1 when no
// group starts at `start`.
Pos scan_hex_groups(UriParser& parser, Pos start, Pos end) {
  Pos groups_end = scan(parser, start, end, uri_chars::hex_digits);
  // A first group that runs into '.' begins a dotted quad, so no group is claimed and the caller
  // tries IPv4.
  if (groups_end <= start || at(parser, groups_end, end, u'.')) return -1;
  if (groups_end > start + 4) throw_uri_fail();
  parser.ipv6_byte_count += 2;
  Pos pos = groups_end;
  while (at(parser, pos, end, u':') && !at(parser, pos + 1, end, u':')) {
    const Pos group_start = pos + 1;
    const Pos group_end = scan(parser, group_start, end, uri_chars::hex_digits);
    if (group_end <= group_start) throw_uri_fail();
    if (at(parser, group_end, end, u'.')) break;  // the ':' introduces the dotted quad
    if (group_end > group_start + 4) throw_uri_fail();
    parser.ipv6_byte_count += 2;
    pos = group_end;
  }
  return pos;
}

// A strict run that stops before `end` comes back as -1 and fails here; a malformed quad throws
// inside the scan.
Pos take_ipv4(UriParser& parser, Pos start, Pos end) {
  const Pos after = scan_uri_ipv4(parser, start, end, true);
  if (after <= start) throw_uri_fail();
  parser.ipv6_byte_count += 4;
  return after;
}

// What may follow "::": nothing, hex groups (with an optional final dotted
// quad), or a dotted quad alone.
Pos scan_after_double_colon(UriParser& parser, Pos start, Pos end) {
  if (start == end) return start;
  const Pos groups_end = scan_hex_groups(parser, start, end);
  if (groups_end <= start) return take_ipv4(parser, start, end);
  // A second "::" also stops the groups at a ':', and it then fails in take_ipv4 because no quad
  // starts at ':'.
  if (at(parser, groups_end, end, u':')) return take_ipv4(parser, groups_end + 1, end);
  return groups_end;
}

// One dotted-quad number: digits with at most three after the leading zeros,
// at most 255. Gives the position after it, or `start` when there is none.
Pos scan_ipv4_byte(const UriParser& parser, Pos start, Pos end) {
  const Pos digits_end = scan(parser, start, end, uri_chars::digits);
  Pos significant = start;
  while (significant < digits_end && unit_at(parser, significant) == u'0') ++significant;
  // Leading zeros are skipped, so "0010" reads as 10. The three-digit cap keeps `value` below
  // 1000.
  if (digits_end <= start || digits_end - significant > 3) return start;
  int value = 0;
  for (Pos pos = significant; pos < digits_end; ++pos) value = value * 10 + (unit_at(parser, pos) - u'0');
  return value > 255 ? start : digits_end;
}

// Labels of alnum and '-' (neither first nor last) separated by single dots,
// optionally ending in a dot; the last label of several starts with a letter.
Pos parse_host_name(UriParser& parser, Pos start, Pos end) {
  Pos pos = start;
  Pos last_label = -1;
  while (pos < end) {
    const Pos alnum_end = scan(parser, pos, end, uri_chars::alnums);
    if (alnum_end <= pos) break;
    last_label = pos;
    pos = alnum_end;
    const Pos label_end = scan(parser, pos, end, uri_chars::label_chars);
    if (label_end > pos) {
      if (unit_at(parser, label_end - 1) == u'-') throw_uri_fail();
      pos = label_end;
    }
    if (!at(parser, pos, end, u'.')) break;
    ++pos;
  }
  // Only the port's ':' may follow the host name; a '_' or '@' here fails.
  if (pos < end && unit_at(parser, pos) != u':') throw_uri_fail();
  if (last_label < 0) throw_uri_fail();
  // With several labels, the last must start with a letter: "a.b1" passes and "a.1b" fails, while
  // a lone "1b" passes.
  if (last_label > start && !uri_chars::alpha.contains(unit_at(parser, last_label))) throw_uri_fail();
  return pos;
}

// '[' IPv6 address ['%' scope] ']' at `open`; gives the position after ']'.
Pos parse_ipv6_literal(UriParser& parser, Pos open, Pos end) {
  const Pos start = open + 1;
  const Pos close = find_first(parser, start, end, u"]");
  if (close <= start || close >= end) throw_uri_fail();
  const Pos percent = find_first(parser, start, close, u"%");
  // The count only accumulates, so it must start at zero for each literal.
  parser.ipv6_byte_count = 0;
  // A '%' right after '[' stays inside the range given to parse_uri_ipv6, which fails on it.
  if (percent == start || percent == close) {
    parse_uri_ipv6(parser, start, close);
  } else {
    parse_uri_ipv6(parser, start, percent);
    if (percent + 1 == close) throw_uri_fail();
    check_chars(parser, percent + 1, close, uri_chars::scope_id);
  }
  return close + 1;
}

// The server form that parse_uri_server reads; fails on every fault.
Pos read_server(UriParser& parser, Pos start, Pos end) {
  Pos pos = start;
  const Pos at_sign = find_first(parser, start, end, u"@");
  if (at_sign < end) {
    check_chars(parser, start, at_sign, uri_chars::user_info);
    pos = at_sign + 1;
  }

  const Pos host_start = pos;
  if (at(parser, pos, end, u'[')) {
    pos = parse_ipv6_literal(parser, pos, end);
  } else {
    Pos quad_end = scan_uri_ipv4(parser, pos, end, false);
    if (quad_end > pos && quad_end < end && unit_at(parser, quad_end) != u':') quad_end = -1;
    pos = quad_end > pos ? quad_end : parse_host_name(parser, pos, end);
  }
  parser.host_start = host_start;
  parser.host_end = pos;

  if (at(parser, pos, end, u':')) {
    ++pos;
    const Pos digits_end = scan(parser, pos, end, uri_chars::digits);
    if (digits_end > pos) {
      std::int64_t port = 0;
      for (Pos digit = pos; digit < digits_end; ++digit) {
        port = port * 10 + (unit_at(parser, digit) - u'0');
        // The check runs on each digit, so a long run of digits cannot overflow `port`.
        if (port >= port_limit) throw_uri_fail();
      }
      parser.port = port;
      pos = digits_end;
    }
  }
  if (pos < end) throw_uri_fail();
  // This is set only after the whole server form is read; clear_server undoes any host and port
  // written earlier when a lenient read fails.
  parser.has_host = true;
  return pos;
}

void read_authority(UriParser& parser, Pos start, Pos end) {
  // A bare '%' may appear in an IPv6 scope, so the server test admits it;
  // Java skips that allowance when the authority opens with ']'.
  const bool server_ok =
      scan(parser, start, end, unit_at(parser, start) == u']' ? uri_chars::server : uri_chars::server_with_percent) == end;
  const bool registry_ok = scan(parser, start, end, uri_chars::registry) == end;
  // The server form is tried only when every unit is a server character. It is tried leniently
  // when the registry form also fits, so "a_b" (a bad host name but a valid registry) ends as a
  // registry authority with no host. When the registry form does not fit, a server fault fails the
  // parse.
  const bool server_based = server_ok && parse_uri_server(parser, start, end, registry_ok) == end;
  if (!server_based && !registry_ok) throw_uri_fail();
  parser.authority_start = start;
  parser.authority_end = end;
}

Pos parse_hierarchical(UriParser& parser, Pos start) {
  const Pos n = length(parser);
  Pos pos = start;
  if (at(parser, pos, n, u'/') && at(parser, pos + 1, n, u'/')) {
    pos += 2;
    const Pos authority_end = find_first(parser, pos, n, u"/?#");
    if (authority_end > pos) {
      read_authority(parser, pos, authority_end);
      pos = authority_end;
    } else if (authority_end == n) {
      throw_uri_fail();  // "//" with nothing after it
    }
  }
  const Pos path_end = find_first(parser, pos, n, u"?#");
  check_chars(parser, pos, path_end, uri_chars::path);
  parser.path_start = pos;
  parser.path_end = path_end;
  pos = path_end;
  if (at(parser, pos, n, u'?')) {
    ++pos;
    const Pos query_end = find_first(parser, pos, n, u"#");
    check_chars(parser, pos, query_end, uri_chars::uric);
    parser.query_start = pos;
    parser.query_end = query_end;
    pos = query_end;
  }
  return pos;
}

// Lets a registry-based authority report no host or port after a failed read_server.
void clear_server(UriParser& parser) {
  parser.has_host = false;
  parser.host_start = -1;
  parser.host_end = -1;
  parser.port = -1;
}

std::string cut(const UriParser& parser, Pos start, Pos end) {
  return utf16_to_utf8(std::u16string_view(parser.input).substr(static_cast<std::size_t>(start),
                                                                static_cast<std::size_t>(end - start)));
}

}  // namespace

void throw_uri_fail() { throw UriFail{}; }

// A scheme exists only when a ':' precedes every '/', '?' and '#'. So "a/b:c" is a relative path,
// and "1a:b" fails because a scheme must start with a letter.
void parse_uri(UriParser& parser) {
  const Pos n = length(parser);
  Pos pos = 0;
  const Pos scheme_end = find_first(parser, 0, n, u"/?#:");
  if (at(parser, scheme_end, n, u':')) {
    if (scheme_end == 0 || !uri_chars::alpha.contains(unit_at(parser, 0))) throw_uri_fail();
    check_chars(parser, 1, scheme_end, uri_chars::scheme_rest);
    parser.scheme = parser.input.substr(0, static_cast<std::size_t>(scheme_end));
    pos = scheme_end + 1;
    if (at(parser, pos, n, u'/')) {
      pos = parse_hierarchical(parser, pos);
    } else {
      // An opaque part must be non-empty, so "mailto:" fails; an opaque part sets no path.
      const Pos opaque_end = find_first(parser, pos, n, u"#");
      if (opaque_end <= pos) throw_uri_fail();
      check_chars(parser, pos, opaque_end, uri_chars::uric);
      pos = opaque_end;
    }
  } else {
    pos = parse_hierarchical(parser, 0);
  }
  // A second '#' is not a uric character, so it fails the fragment.
  if (at(parser, pos, n, u'#')) {
    check_chars(parser, pos + 1, n, uri_chars::uric);
    parser.fragment_start = pos + 1;
    pos = n;
  }
  if (pos < n) throw_uri_fail();
}

// The lenient result `start` is short of `end` for any non-empty authority, which tells
// read_authority that the server form failed.
std::int64_t parse_uri_server(UriParser& parser, std::int64_t start, std::int64_t end, bool lenient) {
  if (!lenient) return read_server(parser, start, end);
  try {
    return read_server(parser, start, end);
  } catch (const UriFail&) {
    clear_server(parser);
    return start;
  }
}

// Without "::" the bytes must total exactly 16; with it, fewer than 16. For example,
// "1:2:3:4:5:6:7:8" passes, "1::8" (4 bytes) passes, and "1:2:3:4::5:6:7:8" (16 bytes) fails.
void parse_uri_ipv6(UriParser& parser, std::int64_t start, std::int64_t end) {
  Pos pos = start;
  bool compressed = false;
  const Pos groups_end = scan_hex_groups(parser, start, end);
  if (groups_end > start) {
    pos = groups_end;
    if (at(parser, pos, end, u':') && at(parser, pos + 1, end, u':')) {
      compressed = true;
      pos = scan_after_double_colon(parser, pos + 2, end);
    } else if (at(parser, pos, end, u':')) {
      pos = take_ipv4(parser, pos + 1, end);
    }
  } else if (at(parser, pos, end, u':') && at(parser, pos + 1, end, u':')) {
    compressed = true;
    pos = scan_after_double_colon(parser, pos + 2, end);
  }
  if (pos < end) throw_uri_fail();
  if (parser.ipv6_byte_count > 16) throw_uri_fail();
  if (!compressed && parser.ipv6_byte_count < 16) throw_uri_fail();
  if (compressed && parser.ipv6_byte_count == 16) throw_uri_fail();
}

// The quad counts only when its fourth number ends exactly at the run end. So "1.2.3" and
// "1.2.3.4.5" give -1 when lenient and fail when strict.
std::int64_t scan_uri_ipv4(const UriParser& parser, std::int64_t start, std::int64_t end, bool strict) {
  const Pos run_end = scan(parser, start, end, uri_chars::ipv4_chars);
  if (run_end <= start || (strict && run_end != end)) return -1;
  Pos pos = start;
  for (int number = 0; number < 4; ++number) {
    if (number > 0) {
      if (!at(parser, pos, run_end, u'.')) break;
      ++pos;
    }
    const Pos number_end = scan_ipv4_byte(parser, pos, run_end);
    if (number_end <= pos) break;
    pos = number_end;
    if (number == 3 && pos == run_end) return pos;
  }
  if (strict) throw_uri_fail();
  return -1;
}

bool is_https_uri(std::string_view text) {
  UriParser parser;
  parser.input = utf8_to_utf16(text);
  try {
    parse_uri(parser);
  } catch (const UriFail&) {
    return false;
  }
  if (!parser.scheme || !parser.has_host || parser.scheme->size() != 5) return false;
  std::u16string scheme = *parser.scheme;
  for (auto& unit : scheme) {
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  return scheme == u"https";
}

UriParts uri_parts(std::string_view text) {
  UriParser parser;
  parser.input = utf8_to_utf16(text);
  try {
    parse_uri(parser);
  } catch (const UriFail&) {
    return {};
  }
  UriParts parts;
  parts.ok = true;
  if (parser.scheme) parts.scheme = utf16_to_utf8(*parser.scheme);
  if (parser.authority_start >= 0) parts.authority = cut(parser, parser.authority_start, parser.authority_end);
  if (parser.has_host) {
    parts.host = cut(parser, parser.host_start, parser.host_end);
    // The narrowing loses nothing, since read_server keeps the port below 2^31; without port
    // digits the port stays -1.
    parts.port = static_cast<std::int32_t>(parser.port);
  }
  if (parser.path_start >= 0) parts.path = cut(parser, parser.path_start, parser.path_end);
  if (parser.query_start >= 0) parts.query = cut(parser, parser.query_start, parser.query_end);
  if (parser.fragment_start >= 0) parts.fragment = cut(parser, parser.fragment_start, length(parser));
  return parts;
}

}  // namespace tarven::java
