/*
 * Checks parse_instant on fixed texts: accepted ones must give exact epoch seconds and
 * nanoseconds, and every other form must be refused. It also checks parse_two_digits, which reads
 * two ASCII digits at a position in UTF-16 units and moves the position past them only when it
 * succeeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "time/instant.hpp"

namespace tarven::java {
namespace {

TEST(ParseInstant, ReadsIsoDateTimesWithTheirZone) {
  // The accepted cases show the rules: lowercase t and z are allowed, 24:00:00 means the next
  // midnight, second 60 becomes second 59 of that minute, and the offset is subtracted (+18:00
  // gives 1704067200 - 64800 = 1704002400). A bare dot takes no fraction, and offsets may carry
  // seconds.
  const std::pair<std::string, Instant> cases[] = {
      {"1970-01-01T00:00:00Z", {0, 0}},
      {"2024-02-29t12:34:56.789+02:00", {1709202896, 789000000}},
      {"2023-12-31T24:00:00Z", {1704067200, 0}},
      {"2023-12-31T24:00:00.000Z", {1704067200, 0}},
      {"2016-12-31T23:59:60Z", {1483228799, 0}},
      {"2016-12-31T23:59:60.5-01:00", {1483232399, 500000000}},
      {"1969-12-31T23:59:59.999999999Z", {-1, 999999999}},
      {"2024-01-01T00:00:00.Z", {1704067200, 0}},
      {"2024-01-01T00:00:00.5z", {1704067200, 500000000}},
      {"2024-01-01T00:00:00.000000001Z", {1704067200, 1}},
      {"2024-01-01T00:00:00+18:00", {1704002400, 0}},
      {"2024-01-01T00:00:00-18:00", {1704132000, 0}},
      {"2024-01-01T00:00:00+05:30:15", {1704047385, 0}},
      {"-0001-12-31T23:59:59Z", {-62167219201, 0}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto instant = parse_instant(text);
    ASSERT_TRUE(instant.has_value());
    EXPECT_EQ(*instant, expected);
  }
}

TEST(ParseInstant, RefusesOtherForms) {
  // Refused forms include a missing seconds field or zone, 24:00 with anything after it, second 60
  // outside 23:59, more than nine fraction digits, offsets beyond 18:00 or not in hh:mm form,
  // trailing text and invalid dates.
  for (const std::string text : {
           "2024-01-01T00:00Z", "2024-01-01T00:00:00", "2024-01-01 00:00:00Z", "2024-01-01T24:00:01Z",
           "2024-01-01T24:00:00.1Z", "2024-01-01T12:59:60Z", "2024-01-01T23:58:60Z", "2024-01-01T00:00:00.1234567890Z",
           "2024-01-01T00:00:00+18:30", "2024-01-01T00:00:00+05", "2024-01-01T00:00:00+0530",
           "2024-01-01T00:00:00+18:00:01", "2024-01-01T00:00:00+19:00", "2024-01-01T00:00:00+00:60",
           "2024-01-01T00:00:00+01:00:", "2024-01-01T00:00:00Z ", "2024-01-01T25:00:00Z", "2024-01-01T00:60:00Z",
           "2024-02-30T00:00:00Z", "T00:00:00Z", "2024-01-01", "", "2024-01-01T1:00:00Z", "2024-01-01TT00:00:00Z",
           "2024-01-01T00:00:00ZZ", "2024-01-01T00:00:00.+01:00x", "\xEF\xBC\x92" "024-01-01T00:00:00Z",
           "2024-01-01T\xEF\xBC\x90" "0:00:00Z",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_instant(text).has_value());
  }
}

TEST(ParseTwoDigits, ReadsOnlyTwoAsciiDigits) {
  const std::u16string units = u"a07\uFF19\uFF19";
  std::size_t pos = 1;
  std::int32_t value = -1;
  // Reads "07" at units 1 and 2, giving 7 and moving pos to 3.
  EXPECT_TRUE(parse_two_digits(pos, units, value));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(pos, 3u);
  EXPECT_FALSE(parse_two_digits(pos, units, value));  // full-width digits
  // The failed read leaves pos where it was.
  EXPECT_EQ(pos, 3u);
  pos = 2;
  EXPECT_FALSE(parse_two_digits(pos, units, value));  // '7' and a full-width digit
  pos = 5;
  EXPECT_FALSE(parse_two_digits(pos, units, value));  // at the end
  // Failed reads leave value unchanged, still 7 from the first call.
  EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace tarven::java
