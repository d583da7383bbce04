/*
 * Reads, compares, converts and prints calendar dates. parse_local_date reads the year with
 * read_year, then '-', two month digits, '-' and two day digits, all at positions counted from the
 * end of the year, and checks the date against days_in_month. The epoch conversions go through the
 * civil day functions with floor division. to_epoch_seconds clamps to the 64-bit limits instead of
 * overflowing.
 */
#include "time/local_date.hpp"

#include <limits>
#include <tuple>

#include "time/civil_days.hpp"

namespace tarven::java {
namespace {

constexpr std::int64_t max_parsed_year = 999'999'999;
constexpr std::int64_t seconds_per_day = 86'400;
// Beyond this the day count itself would leave exact 64-bit arithmetic; such
// years are far past the seconds range anyway.
constexpr std::int64_t max_countable_year = 1'000'000'000'000'000;

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly two ASCII digits at `pos`.
std::optional<std::int32_t> two_digits_at(std::string_view text, std::size_t pos) {
  // `pos + 2 > size` rejects digits that would run past the end.
  if (pos + 2 > text.size() || !is_ascii_digit(text[pos]) || !is_ascii_digit(text[pos + 1])) return std::nullopt;
  return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// The year with its sign rules; `pos` moves past it.
std::optional<std::int64_t> read_year(std::string_view text, std::size_t& pos) {
  // Empty text has no sign; no digits are read, and the count 0 is below the minimum of 4.
  const char sign = text.empty() ? '\0' : text.front();
  std::size_t min_digits = 4;
  std::size_t max_digits = 4;
  if (sign == '+') {
    min_digits = 5;
    max_digits = 10;
  } else if (sign == '-') {
    max_digits = 10;
  }
  std::size_t digits_start = (sign == '+' || sign == '-') ? 1 : 0;
  std::size_t end = digits_start;
  std::int64_t value = 0;
  // The digit limit stops the read. An extra digit stays in the text and fails the '-' test: with
  // "20245-01-01" the year is 2024 and '5' follows it.
  while (end < text.size() && is_ascii_digit(text[end]) && end - digits_start < max_digits) {
    value = value * 10 + (text[end] - '0');
    ++end;
  }
  const std::size_t count = end - digits_start;
  if (count < min_digits) return std::nullopt;
  // This rejects "-0000".
  if (sign == '-' && value == 0) return std::nullopt;
  // Ten digits can reach 9999999999, which is above the limit.
  if (value > max_parsed_year) return std::nullopt;
  pos = end;
  return sign == '-' ? -value : value;
}

}  // namespace

bool LocalDate::is_before(const LocalDate& other) const {
  // Compares year first, then month, then day.
  return std::tie(year, month, day) < std::tie(other.year, other.month, other.day);
}

std::int64_t LocalDate::to_epoch_seconds() const {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  // Years outside the countable range give the 64-bit bounds before any day arithmetic is done.
  if (year > max_countable_year) return max;
  if (year < -max_countable_year) return min;
  const std::int64_t days = civil::days_from_civil(year, month, day);
  std::int64_t seconds = 0;
  // When the product does not fit, the sign of days chooses which bound is returned.
  if (__builtin_mul_overflow(days, seconds_per_day, &seconds)) return days < 0 ? min : max;
  return seconds;
}

LocalDate LocalDate::from_epoch_seconds(std::int64_t seconds) {
  std::int64_t days = seconds / seconds_per_day;
  // C++ division truncates toward zero, so -1 / 86400 is 0. The negative remainder lowers the
  // result to day -1, which is 1969-12-31.
  if (seconds % seconds_per_day < 0) --days;
  const auto civil_date = civil::civil_from_days(days);
  return {civil_date.year, civil_date.month, civil_date.day};
}

std::optional<LocalDate> parse_local_date(std::string_view text) {
  std::size_t pos = 0;
  const auto year = read_year(text, pos);
  if (!year || pos >= text.size() || text[pos] != '-') return std::nullopt;
  const auto month = two_digits_at(text, pos + 1);
  // The month sits at pos + 1 and pos + 2; the second '-' must be at pos + 3.
  if (!month || pos + 3 >= text.size() || text[pos + 3] != '-') return std::nullopt;
  const auto day = two_digits_at(text, pos + 4);
  // The day sits at pos + 4 and pos + 5, and the text must end right after it.
  if (!day || pos + 6 != text.size()) return std::nullopt;
  if (*month < 1 || *month > 12) return std::nullopt;
  // 2023-02-29 is rejected and 2024-02-29 is accepted.
  if (*day < 1 || *day > civil::days_in_month(*year, *month)) return std::nullopt;
  return LocalDate{*year, *month, *day};
}

std::string format_local_date(const LocalDate& date) {
  std::string text;
  const std::int64_t year = date.year;
  // Years -999..999 are padded to four digits: 42 gives "0042" and -1 gives "-0001".
  if (year > -1000 && year < 1000) {
    if (year < 0) text += '-';
    const std::string digits = std::to_string(year < 0 ? -year : year);
    text.append(4 - digits.size(), '0').append(digits);
  } else {
    // Years 1000..9999 print bare. At or below -1000, std::to_string supplies the '-'.
    if (year > 9999) text += '+';
    text += std::to_string(year);
  }
  for (const std::int32_t field : {date.month, date.day}) {
    // Fields below 10 get a zero: month 9 gives "-09".
    text += field < 10 ? "-0" : "-";
    text += std::to_string(field);
  }
  return text;
}

}  // namespace tarven::java
