/*
 * Parses an instant from UTF-8 text. The text is decoded leniently and split at the first 'T' or
 * 't'. The part before it must be ASCII and goes to parse_local_date. The rest is read with one
 * moving position: the time, then the zone offset, and the position must end exactly at the end.
 * Hour 24 and second 60 are mapped onto ordinary values before the day count from days_from_civil
 * becomes epoch seconds, less the offset.
 */
#include "time/instant.hpp"

#include <string>

#include "text/utf.hpp"
#include "time/civil_days.hpp"
#include "time/local_date.hpp"

namespace tarven::java {
namespace {

// Eighteen hours is 64800 seconds.
constexpr std::int32_t max_offset_seconds = 18 * 3600;
constexpr int fraction_digits = 9;

bool is_ascii_digit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// pos moves only on a match, so a failed try leaves it in place for the next alternative.
bool take(std::size_t& pos, std::u16string_view units, char16_t expected) {
  if (pos >= units.size() || units[pos] != expected) return false;
  ++pos;
  return true;
}

// The fields hold raw digit values; range checks happen in parse_instant, so 24 and 60 can reach
// it.
struct TimeOfDay {
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  std::uint32_t nanoseconds = 0;
};

std::optional<TimeOfDay> read_time(std::size_t& pos, std::u16string_view units) {
  TimeOfDay time;
  if (!parse_two_digits(pos, units, time.hour) || !take(pos, units, u':') ||
      !parse_two_digits(pos, units, time.minute) || !take(pos, units, u':') ||
      !parse_two_digits(pos, units, time.second)) {
    return std::nullopt;
  }
  if (take(pos, units, u'.')) {
    int digits = 0;
    while (pos < units.size() && is_ascii_digit(units[pos])) {
      // A tenth fraction digit rejects the whole text; it is not truncated.
      if (digits == fraction_digits) return std::nullopt;
      time.nanoseconds = time.nanoseconds * 10 + static_cast<std::uint32_t>(units[pos] - u'0');
      ++digits;
      ++pos;
    }
    // Scales the fraction to nanoseconds: ".5" reads 5 and is then multiplied by ten eight times,
    // giving 500000000.
    for (int fill = digits; fill < fraction_digits; ++fill) time.nanoseconds *= 10;
  }
  return time;
}

// The zone as seconds east of UTC: Z, or +hh:mm, or +hh:mm:ss (or '-').
std::optional<std::int32_t> read_offset(std::size_t& pos, std::u16string_view units) {
  if (take(pos, units, u'Z') || take(pos, units, u'z')) return 0;
  std::int32_t sign = 1;
  if (take(pos, units, u'-')) {
    sign = -1;
  } else if (!take(pos, units, u'+')) {
    return std::nullopt;
  }
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  if (!parse_two_digits(pos, units, hours) || !take(pos, units, u':') || !parse_two_digits(pos, units, minutes)) {
    return std::nullopt;
  }
  // The seconds field is optional, but a ':' with no two digits after it rejects the text.
  if (take(pos, units, u':') && !parse_two_digits(pos, units, seconds)) return std::nullopt;
  if (hours > 18 || minutes > 59 || seconds > 59) return std::nullopt;
  const std::int32_t total = hours * 3600 + minutes * 60 + seconds;
  // Hours may be 18 only with nothing else added: 18:30 gives 66600, which is above 64800 and is
  // rejected.
  if (total > max_offset_seconds) return std::nullopt;
  return sign * total;
}

}  // namespace

bool parse_two_digits(std::size_t& pos, std::u16string_view units, std::int32_t& value) {
  // Testing pos against the size first keeps size - pos from wrapping around.
  if (pos > units.size() || units.size() - pos < 2) return false;
  if (!is_ascii_digit(units[pos]) || !is_ascii_digit(units[pos + 1])) return false;
  value = (units[pos] - u'0') * 10 + (units[pos + 1] - u'0');
  pos += 2;
  return true;
}

std::optional<Instant> parse_instant(std::string_view text) {
  const std::u16string units = utf8_to_utf16(text);
  const auto separator = units.find_first_of(u"Tt");
  if (separator == std::u16string::npos) return std::nullopt;

  std::string date_text;
  date_text.reserve(separator);
  for (std::size_t i = 0; i < separator; ++i) {
    // Units above 0x7F reject the text, so each unit that is kept narrows to a char of the same
    // value.
    if (units[i] > 0x7F) return std::nullopt;
    date_text += static_cast<char>(units[i]);
  }
  const auto date = parse_local_date(date_text);
  if (!date) return std::nullopt;

  std::size_t pos = separator + 1;
  auto time = read_time(pos, units);
  if (!time) return std::nullopt;
  const auto offset = read_offset(pos, units);
  // Anything left after the offset rejects the text.
  if (!offset || pos != units.size()) return std::nullopt;

  std::int64_t extra_days = 0;
  if (time->hour == 24) {
    // Only midnight at the end of the day; it is the start of the next one.
    if (time->minute != 0 || time->second != 0 || time->nanoseconds != 0) return std::nullopt;
    time->hour = 0;
    extra_days = 1;
  } else if (time->hour == 23 && time->minute == 59 && time->second == 60) {
    time->second = 59;  // a leap second is read as the last second of the minute
  } else if (time->hour > 23 || time->minute > 59 || time->second > 59) {
    return std::nullopt;
  }

  // 1969-12-31T24:00:00Z gives -1 + 1 = day 0, and so second 0.
  const std::int64_t days = civil::days_from_civil(date->year, date->month, date->day) + extra_days;
  // The offset is subtracted because local time east of UTC runs ahead. For example,
  // 1970-01-02T01:00:00+01:00 gives 86400 + 3600 - 3600 = 86400.
  const std::int64_t seconds = days * 86'400 + time->hour * 3600 + time->minute * 60 + time->second - *offset;
  return Instant{seconds, time->nanoseconds};
}

}  // namespace tarven::java
