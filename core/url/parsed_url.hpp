#pragma once
// Request addresses of the HTTP operations: read, written back and resolved
// against a redirect's Location. Only the scheme is ever case-folded; nothing
// is percent-decoded.

#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// An absolute http-style address split into the parts a request needs.
struct ParsedUrl {
  std::string scheme;     // lower-cased, e.g. "https"
  std::string authority;  // host and optional ":port", exactly as written
  std::string path;       // from the '/' after the authority up to '?', or empty
  std::string query;      // text after the first '?', without it
  bool has_query = false; // a '?' was present, even with an empty query

  friend bool operator==(const ParsedUrl&, const ParsedUrl&) = default;
};

// Reads `text` as scheme "://" authority [path] ["?" query] ["#" fragment].
// Refuses (empty result) texts that are empty, longer than 8192 bytes or hold
// anything but printable ASCII other than space; user information; an empty
// host; and a port outside 1 to 65535. The fragment is dropped; path and query
// are taken as they stand.
std::optional<ParsedUrl> parse_url(std::string_view text);

// Writes `url` back as scheme "://" authority path, then "?" query when
// `has_query` is set. An empty path stays empty: no '/' is added.
std::string compose_url(const ParsedUrl& url);

// Resolves `reference` (a redirect's Location, say) against `base` in the way
// of RFC 3986 section 5.2, with the fragment dropped. An empty reference, or one
// that is only a fragment, gives `base` unchanged. A reference with a scheme or
// starting with "//" must itself parse as an address, else it is refused.
std::optional<ParsedUrl> resolve_url(const ParsedUrl& base, std::string_view reference);

// Applies the "." and ".." segments of `path`; the result always starts with
// '/' ("/a/b/../c" gives "/a/c", "/a/b/.." gives "/a/", "" gives "/").
std::string remove_dot_segments(std::string_view path);

}  // namespace tarven
