/*
 * Tests LocalDate parsing, formatting, conversion to and from epoch seconds, and ordering against
 * fixed cases. Formatted texts are parsed back, and each conversion is checked in both directions,
 * with any second inside a day mapping to that day's date. A last test builds years far beyond any
 * parsed range to check that to_epoch_seconds clamps to the int64 limits and that
 * from_epoch_seconds handles those limits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "time/local_date.hpp"

namespace tarven::java {
namespace {

TEST(ParseLocalDate, AcceptsJavaDateTexts) {
  // Years longer than four digits carry a leading plus, a signed year may have extra leading
  // zeros, and years 0 and -4 are leap years.
  const std::pair<std::string, LocalDate> cases[] = {
      {"2024-02-29", {2024, 2, 29}},          {"2000-02-29", {2000, 2, 29}},
      {"0000-02-29", {0, 2, 29}},             {"+12024-01-01", {12024, 1, 1}},
      {"-2024-01-01", {-2024, 1, 1}},         {"+999999999-12-31", {999999999, 12, 31}},
      {"-999999999-01-01", {-999999999, 1, 1}}, {"+00000-01-01", {0, 1, 1}},
      {"-0001-12-31", {-1, 12, 31}},          {"+0000000042-06-30", {42, 6, 30}},
      {"-0004-02-29", {-4, 2, 29}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto date = parse_local_date(text);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, expected);
  }
}

TEST(ParseLocalDate, RefusesEverythingElse) {
  // Refused forms include a four-digit year with a plus, minus zero, five digits without a sign,
  // years too long, short years, one-digit months or days, out-of-range fields, a non-leap -100
  // leap day and any surrounding text.
  for (const std::string text : {
           "2023-02-29", "1900-02-29", "-0100-02-29", "2024-1-01", "2024-01-1", "2024-00-10", "2024-13-01",
           "2024-04-31", "2024-01-00", "2024-01-01 ", " 2024-01-01", "2024/01/01", "20240101", "+2024-01-01",
           "-0000-01-01", "12024-01-01", "+12345678901-01-01", "+1000000000-01-01", "-1000000000-01-01",
           "-024-01-01", "", "-", "+", "2024", "2024-", "2024-01-", "2024-01-011", "\xEF\xBC\x92" "024-01-01",
           "2024-01-01\n", "2024-0a-01",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_local_date(text).has_value());
  }
}

TEST(FormatLocalDate, PrintsJavaForms) {
  const std::pair<LocalDate, std::string> cases[] = {
      {{0, 1, 1}, "0000-01-01"},         {{-1, 1, 1}, "-0001-01-01"},     {{42, 1, 1}, "0042-01-01"},
      {{10000, 1, 1}, "+10000-01-01"},   {{-1000, 1, 1}, "-1000-01-01"},  {{-999, 1, 1}, "-0999-01-01"},
      {{-12345, 1, 1}, "-12345-01-01"},  {{9999, 12, 31}, "9999-12-31"},  {{2024, 3, 9}, "2024-03-09"},
      {{999999999, 10, 10}, "+999999999-10-10"},
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(format_local_date(date), expected);
    const auto reparsed = parse_local_date(expected);
    ASSERT_TRUE(reparsed.has_value()) << expected;
    EXPECT_EQ(*reparsed, date);
  }
}

TEST(LocalDateEpoch, ConvertsBothWays) {
  const std::pair<LocalDate, std::int64_t> cases[] = {
      {{1970, 1, 1}, 0},
      {{2024, 1, 1}, 1704067200},
      {{0, 1, 1}, -62167219200},
      {{2024, 2, 29}, 1709164800},
      {{1969, 12, 31}, -86400},
      {{999999999, 12, 31}, 31556889832694400},
      {{-999999999, 1, 1}, -31557014135596800},
  };
  for (const auto& [date, seconds] : cases) {
    SCOPED_TRACE(format_local_date(date));
    EXPECT_EQ(date.to_epoch_seconds(), seconds);
    EXPECT_EQ(LocalDate::from_epoch_seconds(seconds), date);
    // The last second of each day must still map to that day.
    EXPECT_EQ(LocalDate::from_epoch_seconds(seconds + 86399), date);
  }
  // One second before the epoch falls on the previous day, so negative seconds round down rather
  // than toward zero.
  EXPECT_EQ(LocalDate::from_epoch_seconds(-1), (LocalDate{1969, 12, 31}));
}

// Hand-built dates far beyond any parsed year keep their order instead of
// wrapping around.
TEST(LocalDateEpoch, SaturatesForYearsBeyondSixtyFourBitSeconds) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  // Years this large lie far beyond the int64 seconds range, and to_epoch_seconds returns the
  // limit on the matching side.
  EXPECT_EQ((LocalDate{max, 12, 31}.to_epoch_seconds()), max);
  EXPECT_EQ((LocalDate{min, 1, 1}.to_epoch_seconds()), min);
  EXPECT_EQ((LocalDate{400'000'000'000, 1, 1}.to_epoch_seconds()), max);
  EXPECT_EQ((LocalDate{-400'000'000'000, 1, 1}.to_epoch_seconds()), min);
  // The int64 limits themselves convert to dates about 292 billion years from the epoch, one on
  // each side.
  EXPECT_EQ(LocalDate::from_epoch_seconds(max), (LocalDate{292277026596, 12, 4}));
  EXPECT_EQ(LocalDate::from_epoch_seconds(min), (LocalDate{-292277022657, 1, 27}));
}

TEST(LocalDate, IsBeforeComparesYearMonthDay) {
  const LocalDate day{2024, 1, 1};
  // A date is not before itself, so is_before is a strict comparison.
  EXPECT_FALSE(day.is_before(day));
  EXPECT_TRUE((LocalDate{2023, 12, 31}.is_before(day)));
  EXPECT_FALSE(day.is_before(LocalDate{2023, 12, 31}));
  // Negative years order below year 0.
  EXPECT_TRUE((LocalDate{-1, 12, 31}.is_before(LocalDate{0, 1, 1})));
  EXPECT_TRUE((LocalDate{2024, 1, 31}.is_before(LocalDate{2024, 2, 1})));
}

}  // namespace
}  // namespace tarven::java
