#pragma once
// The URI reader behind is_https_uri and uri_parts. It records positions only;
// the texts are cut out at the end. Every syntax fault ends in throw_uri_fail,
// whose signal is private to the reader: only is_https_uri and uri_parts catch
// it, so callers outside the reader use those two.

#include <cstdint>
#include <optional>
#include <string>

namespace tarven::java {

// Positions are indexes of UTF-16 units in `input`; -1 marks an absent part.
struct UriParser {
  std::u16string input;
  std::optional<std::u16string> scheme;
  bool has_host = false;             // the authority was read as host and optional port
  std::int32_t ipv6_byte_count = 0;  // bytes counted while an IPv6 literal is read
  std::int64_t authority_start = -1;
  std::int64_t authority_end = -1;
  std::int64_t host_start = -1;
  std::int64_t host_end = -1;
  std::int64_t path_start = -1;
  std::int64_t path_end = -1;
  std::int64_t query_start = -1;
  std::int64_t query_end = -1;
  std::int64_t fragment_start = -1;  // the fragment runs to the end of the input
  std::int64_t port = -1;
};

// Parses the whole of `parser.input` into the record, or fails.
void parse_uri(UriParser& parser);

// Reads [start, end) as a server-based authority ([user-info '@'] host
// [':' port]) and gives `end`. A fault fails the parse; with `lenient` set it
// instead leaves host and port unset and gives a position short of `end`, so
// that the caller can take the authority as registry-based.
std::int64_t parse_uri_server(UriParser& parser, std::int64_t start, std::int64_t end, bool lenient);

// Checks that [start, end) is an IPv6 address (RFC 2732), adding its bytes to
// `parser.ipv6_byte_count`; fails when it is not one.
void parse_uri_ipv6(UriParser& parser, std::int64_t start, std::int64_t end);

// Reads a dotted quad at `start` and gives the position after it, or -1. In
// strict form it must fill [start, end) and a malformed one fails the parse.
std::int64_t scan_uri_ipv4(const UriParser& parser, std::int64_t start, std::int64_t end, bool strict);

// Fails the parse.
[[noreturn]] void throw_uri_fail();

}  // namespace tarven::java
