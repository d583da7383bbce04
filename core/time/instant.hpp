#pragma once
// Points in time as Java's Instant.parse reads them: an ISO-8601 date-time
// with seconds and a required zone (Z or an offset up to 18 hours).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarven::java {

struct Instant {
  std::int64_t epoch_seconds = 0;  // since 1970-01-01T00:00:00Z, negative before it
  std::uint32_t nanoseconds = 0;   // 0 to 999999999, added to the seconds

  friend bool operator==(const Instant&, const Instant&) = default;
};

// Reads yyyy-mm-dd'T'hh:mm:ss[.fraction](Z|+hh:mm[:ss]|-hh:mm[:ss]) with the
// date rules of parse_local_date, 'T' and 'Z' in either case, up to nine
// fraction digits, 24:00:00 as the next midnight and 23:59:60 as a leap second
// (read as :59). No result for anything else.
std::optional<Instant> parse_instant(std::string_view text);

// When two ASCII digits stand at `pos` in `units`, stores their value, moves
// `pos` past them and gives true; otherwise gives false and moves nothing.
bool parse_two_digits(std::size_t& pos, std::u16string_view units, std::int32_t& value);

}  // namespace tarven::java
