#pragma once
// Calendar dates as Java's LocalDate reads and prints them: yyyy-mm-dd in the
// proleptic Gregorian calendar, years from -999999999 to 999999999 when parsed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven::java {

struct LocalDate {
  std::int64_t year = 1970;  // astronomical: 0 is the year before 1, -1 the one before that
  std::int32_t month = 1;    // 1 to 12
  std::int32_t day = 1;      // 1 to the length of the month

  // True when this date is strictly earlier than `other`.
  bool is_before(const LocalDate& other) const;

  // Seconds from 1970-01-01T00:00:00Z to 00:00:00 UTC of this date. Years too
  // far out for 64-bit seconds (beyond about 292 billion) give the nearest
  // representable value, so the order of dates is kept.
  std::int64_t to_epoch_seconds() const;

  // The UTC date that holds second `seconds` since the epoch (-1 is 1969-12-31).
  static LocalDate from_epoch_seconds(std::int64_t seconds);

  friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

// Reads yyyy-mm-dd exactly as Java's LocalDate.parse does: four-digit years
// without a sign, 5 to 10 digits after '+', 4 to 10 non-zero digits after '-';
// the month and day must exist in that year. No result for anything else.
std::optional<LocalDate> parse_local_date(std::string_view text);

// Prints `date` as Java's LocalDate.toString does ("0042-01-09", "-0001-12-31",
// "+10000-01-01").
std::string format_local_date(const LocalDate& date);

}  // namespace tarven::java
