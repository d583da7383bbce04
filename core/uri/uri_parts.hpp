#pragma once
// Addresses judged by the grammar of Java's java.net.URI: RFC 2396 with
// bracketed IPv6 literals (RFC 2732) and Java's relaxations, so that an
// address in the manifest is accepted exactly when Java's URI class takes it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven::java {

// The components of a URI reference, cut from the text as written: escapes are
// not decoded and letter case is kept.
struct UriParts {
  bool ok = false;                       // the text parsed
  std::optional<std::string> scheme;     // when the reference has one
  std::optional<std::string> host;       // server-based authorities only; IPv6 with its brackets
  std::optional<std::string> authority;  // whole authority, user info and port included
  std::optional<std::string> path;       // absent only for an opaque reference ("a:b")
  std::optional<std::string> query;      // without the '?', possibly empty
  std::optional<std::string> fragment;   // without the '#', possibly empty
  std::int32_t port = -1;                // server-based authorities with port digits; else -1
};

// True when `text` (UTF-8, decoded leniently) parses, its scheme is "https" in
// any letter case, and its authority is server-based with a host.
bool is_https_uri(std::string_view text);

// The components of `text` (UTF-8, decoded leniently). When it does not parse,
// `ok` is false, every text is absent and `port` is -1.
UriParts uri_parts(std::string_view text);

}  // namespace tarven::java
