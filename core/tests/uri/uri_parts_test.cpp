/*
 * Unit tests for uri_parts and is_https_uri: https texts with a server authority, texts that parse
 * with an authority but no host, syntax faults that clear every part, the cut of each component as
 * written, and the validation of IPv6 literals. Each loop uses SCOPED_TRACE so a failure names its
 * text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "uri/uri_parts.hpp"

namespace tarven::java {
namespace {

using Text = std::optional<std::string>;
// Lets an absent component be written as none in the comparisons and in the case table.
constexpr std::nullopt_t none = std::nullopt;

TEST(IsHttpsUri, AcceptsHttpsWithAServerAuthority) {
  for (const std::string text : {"https://a.b/x", "HTTPS://a.b", "https://u@h:99999/", "https://123/", "https://a.b./",
                                 "https://[::1]/", "https://[fe80::1%eth0]:8443/x", "hTtPs://1.2.3.4:2147483647?q#f",
                                 "https://a-b.c-d.e2/", "https://0001.2.3.4/", "https://h:/"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(is_https_uri(text));
    EXPECT_TRUE(uri_parts(text).host.has_value());
  }
}

TEST(IsHttpsUri, RefusesWhatParsesButIsNoHttpsServerAddress) {
  for (const std::string authority : {"a_b", "a-.b", "-a.b", "a.1b", "1.2.3", "256.1.1.1", ":443", "h:80x",
                                      "h\xC3\xA9.com", "a%41b", "u@", "h:2147483648", "a..b", "1.2.3.4.5"}) {
    const std::string text = "https://" + authority + "/";
    SCOPED_TRACE(text);
    const auto parts = uri_parts(text);
    ASSERT_TRUE(parts.ok);
    EXPECT_EQ(parts.authority, authority);
    EXPECT_EQ(parts.host, none);
    EXPECT_EQ(parts.port, -1);
    EXPECT_FALSE(is_https_uri(text));
  }
  // These parse but fail is_https_uri because of the scheme, or because there is no "//" authority
  // at all.
  for (const std::string text : {"http://a.b/", "https:a", "https:/x", "https:///x", "ftp://h/", "httpss://h/"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(uri_parts(text).ok);
    EXPECT_FALSE(is_https_uri(text));
  }
}

TEST(UriParts, RefusesSyntaxFaults) {
  // Every refusal resets the whole result: ok is false, scheme and path are absent and port is -1,
  // whatever was read before the fault.
  const std::string refused[] = {
      "https://", "//", "https://[::1%]/", "https://[]/", "https://[::1/", "https://[1.2.3.4]/", "https://a%zzb/",
      "https://]%a/", "https://[::1]]/", "https://[%1]/", "https://[::1]x/", "https://[::1.2.3.99999999999]/",
      "https://[1:2:3]/", "https://[1:2:3:4:5:6:7:8::]/", "https://[::12345]/", "https://[::1%e-0]/",
      "https://h/a b", "https://h/\\", "https://h/\"", "https://h/<", "https://h/>", "https://h/^", "https://h/`",
      "https://h/{", "https://h/|", "https://h/}", "https://h/\xC2\xA0", "https://h/\xE3\x80\x80",
      "https://h/\xC2\x85", "https://h/\xE2\x80\x87", "https://h/\xE2\x80\xAF", "https://h/[", "https://h/]",
      "#a#b", "a:", "a:#f", ":x", "a_b:c", "1a:b", "https://h/%4", "https://h/%4?x", "https://h?%g0", "a b",
  };
  for (const auto& text : refused) {
    SCOPED_TRACE(text);
    const auto parts = uri_parts(text);
    EXPECT_FALSE(parts.ok);
    EXPECT_EQ(parts.scheme, none);
    EXPECT_EQ(parts.path, none);
    EXPECT_EQ(parts.port, -1);
    EXPECT_FALSE(is_https_uri(text));
  }
}

TEST(UriParts, AcceptsBracketsOutsideThePathAndVisibleNonAscii) {
  for (const std::string text : {"https://h/p?[a]", "https://h/p#[a]", "https://h/\xC3\xA9", "https://h/\xE4\xB8\xAD",
                                 "https://h/\xF0\x9F\x98\x80", "https://h/\xEF\xBB\xBF", "https://h/\xE2\x80\x8B",
                                 "https://h/\xED\xA0\x80", "https://h/%41%7e", "./a:b", "?", "#"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(uri_parts(text).ok);
  }
}

struct Expected {
  std::string text;
  Text scheme, authority, host;
  std::int32_t port;
  Text path, query, fragment;
};

TEST(UriParts, CutsOutEachComponentAsWritten) {
  const Expected cases[] = {
      {"https://u@[::1]:8080/p?q#f", "https", "u@[::1]:8080", "[::1]", 8080, "/p", "q", "f"},
      {"https://h:", "https", "h:", "h", -1, "", none, none},
      {"", none, none, none, -1, "", none, none},
      {"a:b#f", "a", none, none, -1, none, none, "f"},
      {"./a:b", none, none, none, -1, "./a:b", none, none},
      {"a:///x", "a", none, none, -1, "/x", none, none},
      {"HTTPS://H.Example:0443/A%2f?Q=%41#F", "HTTPS", "H.Example:0443", "H.Example", 443, "/A%2f", "Q=%41", "F"},
      {"//h?#", none, "h", "h", -1, "", "", ""},
      {"https://[fe80::1%eth0]:8443/x", "https", "[fe80::1%eth0]:8443", "[fe80::1%eth0]", 8443, "/x", none, none},
      {"mailto:a@b?c", "mailto", none, none, -1, none, none, none},
      {"https://a_b:80/", "https", "a_b:80", none, -1, "/", none, none},
      {"x://h\xC3\xA9/\xC3\xA9", "x", "h\xC3\xA9", none, -1, "/\xC3\xA9", none, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parts = uri_parts(c.text);
    ASSERT_TRUE(parts.ok);
    EXPECT_EQ(parts.scheme, c.scheme);
    EXPECT_EQ(parts.authority, c.authority);
    EXPECT_EQ(parts.host, c.host);
    EXPECT_EQ(parts.port, c.port);
    EXPECT_EQ(parts.path, c.path);
    EXPECT_EQ(parts.query, c.query);
    EXPECT_EQ(parts.fragment, c.fragment);
  }
}

TEST(UriParts, ReadsIpv6LiteralsByTheirByteCount) {
  // Each group counts as 2 bytes and an IPv4 tail as 4, against a total of 16: "1:2:3:4:5:6:7::"
  // is 14 bytes with "::" filling 2 and is accepted, while "1:2:3:4:5:6:7:8::" already has 16
  // bytes and leaves "::" nothing to fill.
  for (const std::string literal : {"::", "::1", "1::", "::ffff:1.2.3.4", "1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:7:8",
                                    "1::8", "a:B:c:D:e:F:0:1", "::1.2.3.4", "1:2::3:4.5.6.7", "fe80::1%eth0",
                                    "::0001.2.3.4", "1:2:3:4:5:6:7::"}) {
    SCOPED_TRACE(literal);
    EXPECT_TRUE(is_https_uri("https://[" + literal + "]/"));
  }
  for (const std::string literal : {"1:2:3", "1.2.3.4", "1:2:3:4:5:6:7:8::", "1::2::3", ":1", "1:", "12345::",
                                    "1:2:3:4:5:6:7:1.2.3.4", "::1.2.3", "::1.2.3.256", "::1.2.3.4:1", "g::",
                                    "1:2:3:4:5:1.2.3.4", "::ffff:1.2.3.4%"}) {
    SCOPED_TRACE(literal);
    EXPECT_FALSE(uri_parts("https://[" + literal + "]/").ok);
  }
}

}  // namespace
}  // namespace tarven::java
