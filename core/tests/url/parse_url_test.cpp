/*
 * Tests for parse_url and compose_url: accepted addresses split into a lowercased scheme, an
 * authority, a path and a query with the fragment dropped; a list of refusals; the 8192-character
 * limit; and composing a parsed address back into text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "url/parsed_url.hpp"

namespace tarven {
namespace {

// Builds a ParsedUrl with its fields in order: scheme, authority, path, query and has_query.
ParsedUrl url(std::string scheme, std::string authority, std::string path, std::string query, bool has_query) {
  return ParsedUrl{std::move(scheme), std::move(authority), std::move(path), std::move(query), has_query};
}

struct Accepted {
  std::string text;
  ParsedUrl expected;
};

TEST(ParseUrl, SplitsAcceptedAddressesIntoTheirParts) {
  // The scheme is lowercased but the authority keeps its case, the path is not normalised
  // ("/a/../b" stays), everything from "#" on is dropped even when a "?" follows it, has_query
  // tells "p?" from "p", and bracketed content is not checked.
  const Accepted cases[] = {
      {"HTTPS://A.B:0443/a/../b?x=1#frag", url("https", "A.B:0443", "/a/../b", "x=1", true)},
      {"1+x://h", url("1+x", "h", "", "", false)},
      {"https://h?q", url("https", "h", "", "q", true)},
      {"https://h/p?", url("https", "h", "/p", "", true)},
      {"https://h/p?a?b", url("https", "h", "/p", "a?b", true)},
      {"https://[::1]:8443/x", url("https", "[::1]:8443", "/x", "", false)},
      {"https://[anything]/", url("https", "[anything]", "/", "", false)},
      {"https://h/<>{}|", url("https", "h", "/<>{}|", "", false)},
      {"https://h:65535", url("https", "h:65535", "", "", false)},
      {"https://h:00080/", url("https", "h:00080", "/", "", false)},
      {"https://h#f?x", url("https", "h", "", "", false)},
      {"https://h/a#", url("https", "h", "/a", "", false)},
      {"s.-+://h/p://q", url("s.-+", "h", "/p://q", "", false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = parse_url(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.expected);
  }
}

TEST(ParseUrl, RefusesMalformedAddresses) {
  // The 10-character prefix plus 8183 letters makes 8193 characters, one over the limit; the other
  // refusals are spaces, tabs, DEL, non-ASCII bytes, an embedded NUL, a missing or malformed
  // scheme, an empty host, user info, a backslash, and ports that are empty, zero or above 65535.
  const std::string refused[] = {
      "",
      std::string("https://h/") + std::string(8183, 'a'),
      "https://h/a b",
      "https://h/a\tb",
      "https://h/\x7F",
      "https://h/\xC3\xA9",
      std::string("https://h/\0", 11),
      "h/x",
      "://h",
      "ht_tp://h",
      "https://",
      "https:///x",
      "https://?q",
      "https://u@h/",
      "https://h\\x/",
      "https://h:",
      "https://h:0",
      "https://h:65536",
      "https://h:123456",
      "https://h:8a",
      "https://:80",
      "https://a:b:80",
      "https://::1/",
      "https://[]/",
      "https://[::1",
      "https://[::1]x/",
      "https://[::1]:/",
      "#https://h",
  };
  for (const auto& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_url(text).has_value());
  }
}

TEST(ParseUrl, TakesExactlyTheLongestAllowedLength) {
  const std::string prefix = "https://h/";
  // 8192 characters in all is accepted and 8193 refused, so the limit includes the scheme and
  // host.
  EXPECT_TRUE(parse_url(prefix + std::string(8192 - prefix.size(), 'a')).has_value());
  EXPECT_FALSE(parse_url(prefix + std::string(8193 - prefix.size(), 'a')).has_value());
}

TEST(ComposeUrl, WritesBackWhatWasRead) {
  for (const std::string text : {"https://h", "https://h/p?", "https://h?q", "https://[::1]:8443/a/../b?x=1"}) {
    SCOPED_TRACE(text);
    const auto parsed = parse_url(text);
    ASSERT_TRUE(parsed.has_value());
    // Without a fragment and with a lowercase scheme, composing reproduces the text exactly,
    // including an empty query after "p?".
    EXPECT_EQ(compose_url(*parsed), text);
  }
  // Parsing lowercases the scheme and drops the fragment, so this text does not come back as
  // written.
  EXPECT_EQ(compose_url(*parse_url("HTTPS://H/p#f")), "https://H/p");
}

}  // namespace
}  // namespace tarven
