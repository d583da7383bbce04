// The request-address reader and resolver on arbitrary bytes: the input is a
// base address, a newline and a reference. Nothing may crash or take
// quadratic time; what is accepted must write back and read again unchanged,
// and resolved paths carry no dot segments.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "url/parsed_url.hpp"

namespace {

constexpr std::size_t max_length = 8192;

void check_round_trip(const tarven::ParsedUrl& url) {
  const std::string text = tarven::compose_url(url);
  if (text.size() > max_length) return;
  const auto again = tarven::parse_url(text);
  if (!again || !(*again == url)) __builtin_trap();
}

void check_no_dot_segments(std::string_view path) {
  if (path.empty() || path.front() != '/') __builtin_trap();
  std::size_t start = 1;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment == "." || segment == "..") __builtin_trap();
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const auto base_text = input.substr(0, newline);
  const auto reference = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  check_no_dot_segments(tarven::remove_dot_segments(reference));
  const auto base = tarven::parse_url(base_text);
  if (!base) return 0;
  check_round_trip(*base);
  const auto resolved = tarven::resolve_url(*base, reference);
  if (!resolved) return 0;
  check_round_trip(*resolved);
  return 0;
}
