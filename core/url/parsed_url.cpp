/*
 * Checks an absolute address and splits it into ParsedUrl, and joins one back together. parse_url
 * drops the fragment, finds the first "://", validates the scheme and authority, then splits what
 * follows the authority at its first '?'. compose_url concatenates the parts, so a parsed address
 * composes back to its text without the fragment and with the scheme lower-cased.
 */
#include "url/parsed_url.hpp"
#include "url/url_text.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tarven {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Lower-cases the scheme and checks it; a digit or sign may come first.
std::optional<std::string> read_scheme(std::string_view text) {
  std::string scheme(text);
  for (char& c : scheme) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool allowed = (c >= 'a' && c <= 'z') || is_digit(c) || c == '+' || c == '-' || c == '.';
    if (!allowed) return std::nullopt;
  }
  return scheme;
}

// 1 to 5 digits (leading zeros allowed) with a value from 1 to 65535.
bool is_valid_port(std::string_view digits) {
  // "00080" passes as 80, while "0" and "65536" fail.
  if (digits.empty() || digits.size() > 5) return false;
  long value = 0;
  for (char c : digits) {
    if (!is_digit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

// Host with an optional ":port"; the host is a bracketed literal or has no ':'.
bool is_valid_authority(std::string_view authority) {
  if (authority.find_first_of("@\\") != std::string_view::npos) return false;
  // parse_url refuses an empty authority before calling this, so front() has a character to read.
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    // close == 1 is the empty literal "[]".
    if (close == std::string_view::npos || close == 1) return false;
    const auto after = authority.substr(close + 1);
    if (after.empty()) return true;
    return after.front() == ':' && is_valid_port(after.substr(1));
  }
  // The last ':' splits off the port. "h:" fails on its empty port, and "a:b:80" fails because an
  // unbracketed host holds a ':'.
  const auto colon = authority.rfind(':');
  if (colon == std::string_view::npos) return true;
  const auto host = authority.substr(0, colon);
  if (host.empty() || host.find(':') != std::string_view::npos) return false;
  return is_valid_port(authority.substr(colon + 1));
}

}  // namespace

std::optional<ParsedUrl> parse_url(std::string_view text) {
  if (text.empty() || text.size() > url_text::max_length || !url_text::is_visible_ascii(text)) return std::nullopt;
  text = text.substr(0, text.find('#'));
  if (text.empty()) return std::nullopt;

  const auto separator = text.find("://");
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;
  auto scheme = read_scheme(text.substr(0, separator));
  if (!scheme) return std::nullopt;

  const auto rest = text.substr(separator + 3);
  const auto authority_end = std::min(rest.find_first_of("/?"), rest.size());
  const auto authority = rest.substr(0, authority_end);
  if (authority.empty() || !is_valid_authority(authority)) return std::nullopt;

  ParsedUrl url;
  url.scheme = std::move(*scheme);
  url.authority = std::string(authority);
  if (authority_end < rest.size()) {
    const auto path_and_query = rest.substr(authority_end);
    const auto question = path_and_query.find('?');
    url.path = std::string(path_and_query.substr(0, question));
    if (question != std::string_view::npos) {
      url.query = std::string(path_and_query.substr(question + 1));
      url.has_query = true;
    }
  }
  return url;
}

std::string compose_url(const ParsedUrl& url) {
  std::string text;
  text.reserve(url.scheme.size() + 3 + url.authority.size() + url.path.size() + 1 + url.query.size());
  text.append(url.scheme).append("://").append(url.authority).append(url.path);
  if (url.has_query) text.append(1, '?').append(url.query);
  return text;
}

}  // namespace tarven
