/*
 * Resolves a reference against a base ParsedUrl. References with a scheme or a leading "//" are
 * parsed whole. Others keep the base scheme and authority and take the base path, an absolute path
 * or a merged path, and the last two are cleaned by remove_dot_segments.
 */
#include "url/parsed_url.hpp"
#include "url/url_text.hpp"

#include <string>
#include <vector>

namespace tarven {
namespace {

// A scheme is present when the first ':' comes before every '/' and '?'.
bool has_scheme(std::string_view reference) {
  const auto colon = reference.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  // With no '/' or '?', find_first_of gives npos, which is above any colon. So "mailto:x" has a
  // scheme and "a/b:c" has not.
  return reference.find_first_of("/?") > colon;
}

// The base's directory (up to and including its last '/') followed by `relative`.
std::string merge_paths(std::string_view base_path, std::string_view relative) {
  const auto last_slash = base_path.rfind('/');
  // A base with an empty path merges as if its path were "/".
  std::string merged = last_slash == std::string_view::npos ? std::string("/")
                                                            : std::string(base_path.substr(0, last_slash + 1));
  merged.append(relative);
  return merged;
}

}  // namespace

std::string remove_dot_segments(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);

  std::vector<std::string_view> kept;
  std::string_view last_segment;
  for (std::size_t start = 0;;) {
    const auto slash = path.find('/', start);
    last_segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (last_segment == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (last_segment != ".") {
      kept.push_back(last_segment);
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }

  std::string result;
  result.reserve(path.size() + 2);
  for (const auto segment : kept) result.append(1, '/').append(segment);
  // A final "." or ".." ends the path in '/'. Empty segments are kept, so "/a//b" stays as it is.
  if (result.empty() || last_segment == "." || last_segment == "..") result.append(1, '/');
  return result;
}

std::optional<ParsedUrl> resolve_url(const ParsedUrl& base, std::string_view reference) {
  if (reference.size() > url_text::max_length || !url_text::is_visible_ascii(reference)) return std::nullopt;
  reference = reference.substr(0, reference.find('#'));
  if (reference.empty()) return base;

  if (has_scheme(reference)) return parse_url(reference);
  if (reference.starts_with("//")) return parse_url(base.scheme + ":" + std::string(reference));

  ParsedUrl result;
  result.scheme = base.scheme;
  result.authority = base.authority;
  // Without a '?' the result has no query, even when the base had one.
  const auto question = reference.find('?');
  const auto path_part = reference.substr(0, question);
  if (question != std::string_view::npos) {
    result.query = std::string(reference.substr(question + 1));
    result.has_query = true;
  }
  // A reference that is only a query, as in "?q", keeps the base path and replaces the base query.
  if (path_part.empty()) {
    result.path = base.path;
  } else if (path_part.front() == '/') {
    result.path = remove_dot_segments(path_part);
  } else {
    result.path = remove_dot_segments(merge_paths(base.path, path_part));
  }
  return result;
}

}  // namespace tarven
