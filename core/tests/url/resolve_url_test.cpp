/*
 * Checks that resolve_url joins a reference onto a parsed base as RFC 3986 describes, with the
 * deviations the tables pin down, and that remove_dot_segments reduces paths on its own. Most
 * cases go through expect_resolutions. It parses the base once, resolves each reference against
 * it, and compares compose_url of the result with the expected text, or expects no result. The
 * tables expect refusal for a scheme without "//", for user info, for port 0, for a space and for
 * an 8193-character reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "url/parsed_url.hpp"

namespace tarven {
namespace {

// An empty expected means the reference must be refused, so no case can ask for an empty composed
// URL.
struct Resolution {
  std::string reference;
  std::string expected;  // composed result; empty when refused
};

void expect_resolutions(const std::string& base_text, const std::vector<Resolution>& cases) {
  const auto base = parse_url(base_text);
  // A fatal assertion returns from this helper, so a base that fails to parse skips every case
  // instead of dereferencing an empty result.
  ASSERT_TRUE(base.has_value());
  for (const auto& c : cases) {
    SCOPED_TRACE(base_text + " + " + c.reference);
    const auto resolved = resolve_url(*base, c.reference);
    if (c.expected.empty()) {
      EXPECT_FALSE(resolved.has_value());
    } else {
      ASSERT_TRUE(resolved.has_value());
      EXPECT_EQ(compose_url(*resolved), c.expected);
    }
  }
}

// RFC 3986 section 5.4, normal and abnormal examples, with fragments dropped and
// references without "://" after their scheme refused.
TEST(ResolveUrl, FollowsTheStandardExamples) {
  expect_resolutions("http://a/b/c/d;p?q", {
      {"g:h", ""},
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g"},
      {"?y", "http://a/b/c/d;p?y"},
      {"g?y", "http://a/b/c/g?y"},
      {"#s", "http://a/b/c/d;p?q"},
      {"g#s", "http://a/b/c/g"},
      {"g?y#s", "http://a/b/c/g?y"},
      {";x", "http://a/b/c/;x"},
      {"g;x", "http://a/b/c/g;x"},
      {"g;x?y#s", "http://a/b/c/g;x?y"},
      {"", "http://a/b/c/d;p?q"},
      {".", "http://a/b/c/"},
      {"./", "http://a/b/c/"},
      {"..", "http://a/b/"},
      {"../", "http://a/b/"},
      {"../g", "http://a/b/g"},
      {"../..", "http://a/"},
      {"../../", "http://a/"},
      {"../../g", "http://a/g"},
      {"../../../g", "http://a/g"},
      {"../../../../g", "http://a/g"},
      {"/./g", "http://a/g"},
      {"/../g", "http://a/g"},
      {"g.", "http://a/b/c/g."},
      {".g", "http://a/b/c/.g"},
      {"g..", "http://a/b/c/g.."},
      {"..g", "http://a/b/c/..g"},
      {"./../g", "http://a/b/g"},
      {"./g/.", "http://a/b/c/g/"},
      {"g/./h", "http://a/b/c/g/h"},
      {"g/../h", "http://a/b/c/h"},
      {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"g?y/./x", "http://a/b/c/g?y/./x"},
      {"g?y/../x", "http://a/b/c/g?y/../x"},
      {"g#s/../x", "http://a/b/c/g"},
      {"http:g", ""},
  });
}

TEST(ResolveUrl, HandlesRedirectShapes) {
  expect_resolutions("https://a/b/c/d;p?q", {
      {"http://x/y", "http://x/y"},
      {"HTTPS://X:8443/y#f", "https://X:8443/y"},
      {"mailto:z", ""},
      {"//g:0/", ""},
      {"//u@g/", ""},
      {"?", "https://a/b/c/d;p?"},
      {"/a?b/c", "https://a/a?b/c"},
      {":x", "https://a/b/c/:x"},
      {"a b", ""},
      {std::string(8193, 'g'), ""},
  });
  // With a base that has no path, "g" gains a leading "/", "?y" keeps the empty path, and ".."
  // cannot climb above the root.
  expect_resolutions("https://a", {{"g", "https://a/g"}, {"?y", "https://a?y"}, {"..", "https://a/"}});
}

TEST(ResolveUrl, KeepsTheBaseWhenTheReferenceIsEmpty) {
  const auto base = parse_url("https://a/p?");
  ASSERT_TRUE(base.has_value());
  // Comparing the optionals shows the result equals the base, empty query "?" included; a
  // fragment-only reference also yields the base.
  EXPECT_EQ(resolve_url(*base, ""), base);
  EXPECT_EQ(resolve_url(*base, "#only"), base);
}

// An empty path gives "/", "/..." is an ordinary segment, double and trailing slashes stay, and
// ".." at the root is dropped.
TEST(RemoveDotSegments, AppliesDotAndDoubleDotSegments) {
  const std::pair<std::string, std::string> cases[] = {
      {"/a/b/../c", "/a/c"}, {"/a/b/..", "/a/"}, {"/a/.", "/a/"},    {"/../a", "/a"},
      {"/a//b", "/a//b"},    {"/a/b/", "/a/b/"}, {"", "/"},          {"/", "/"},
      {"/..", "/"},          {"/a/..", "/"},     {"/a/../", "/"},    {"/./", "/"},
      {"/.../a", "/.../a"},  {"/a/./b/./", "/a/b/"}, {"/a/b/c/./../../g", "/a/g"},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(remove_dot_segments(path), expected);
  }
}

}  // namespace
}  // namespace tarven
