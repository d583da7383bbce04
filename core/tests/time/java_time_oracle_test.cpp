// Dates and instants against Java's own LocalDate and Instant, on the cases
// that matter and on many generated texts around their grammar.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "tests/text/oracle_run.hpp"
#include "text/utf.hpp"
#include "time/instant.hpp"
#include "time/local_date.hpp"

namespace tarven::java {
namespace {

using test::utf16_hex;

// Answers of the Java program, one a request line; skips the test when no JDK
// is present.
std::vector<std::string> ask_java(const std::vector<std::string>& requests) {
  // Each request becomes one line, and each output line is one answer, so answers pair with
  // requests by index; an empty result means that no JDK was found or the run failed.
  std::string input;
  for (const auto& request : requests) input += request + "\n";
  return test::java_program_lines(TARVEN_SOURCE_DIR "/core/tests/time/oracles/JavaTime.java", input);
}

// Gives the year, month and day fields followed by the formatted text, the same shape as the Java
// program's answer for a date.
std::string describe(const LocalDate& date) {
  return std::to_string(date.year) + " " + std::to_string(date.month) + " " + std::to_string(date.day) + " " +
         format_local_date(date);
}

std::string digits(std::mt19937_64& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
  return text;
}

// Gives a zero-padded value from 0 to max; limits above the legal ones (13 for months, 32 for
// days) yield both valid and invalid fields.
std::string two_digits_up_to(std::mt19937_64& random, int max) {
  // max + 1 is the number of values, so max 13 gives 14 values, 00 to 13.
  const int value = static_cast<int>(random() % static_cast<unsigned>(max + 1));
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::vector<std::string> date_texts(std::mt19937_64& random) {
  std::vector<std::string> texts = {
      "2024-02-29", "2023-02-29", "1900-02-29", "2000-02-29", "0000-02-29", "2024-1-01", "2024-01-1",
      "2024-00-10", "2024-13-01", "2024-04-31", "2024-01-00", "2024-01-01 ", " 2024-01-01", "2024/01/01",
      "20240101", "+2024-01-01", "-0000-01-01", "12024-01-01", "+12345678901-01-01", "+12024-01-01",
      "-2024-01-01", "+999999999-12-31", "+00000-01-01", "-0001-01-01", "+1000000000-01-01",
      "-999999999-01-01", "-1000000000-01-01", "+0999999999-02-28", "-0000000001-03-01",
  };
  // The empty sign is listed twice, so an unsigned year is twice as likely as each signed form.
  const char* signs[] = {"", "", "+", "-", "--"};
  for (int i = 0; i < 3000; ++i) {
    std::string text = signs[random() % 5];
    // Years of 0 to 11 digits cover years that are too short, four digits long and over-long.
    text += digits(random, static_cast<int>(random() % 12));
    text += "-" + two_digits_up_to(random, 13) + "-" + two_digits_up_to(random, 32);
    // One text in twenty gets an extra digit, which makes the day three digits long.
    if (random() % 20 == 0) text += "0";
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> instant_texts(std::mt19937_64& random) {
  std::vector<std::string> texts = {
      "1970-01-01T00:00:00Z", "2024-02-29t12:34:56.789+02:00", "2023-12-31T24:00:00Z",
      "2016-12-31T23:59:60Z", "1969-12-31T23:59:59.999999999Z", "2024-01-01T00:00:00.Z",
      "2024-01-01T00:00:00+18:00", "2024-01-01T00:00:00-18:00", "2024-01-01T00:00:00+05:30:15",
      "2024-01-01T00:00Z", "2024-01-01T00:00:00", "2024-01-01 00:00:00Z", "2024-01-01T24:00:01Z",
      "2024-01-01T24:00:00.1Z", "2024-01-01T24:00:00.000Z", "2024-01-01T12:59:60Z",
      "2024-01-01T00:00:00.1234567890Z", "2024-01-01T00:00:00+18:30", "2024-01-01T00:00:00+05",
      "2024-01-01T00:00:00+0530", "2024-01-01T00:00:00+18:00:01", "2024-01-01T00:00:00+19:00",
      "2024-01-01T00:00:00+00:60", "2024-01-01T00:00:00Z ", "2016-12-31T23:59:60.25+01:00",
      "+999999999-12-31T23:59:59.999999999-18:00", "-999999999-01-01T00:00:00+18:00",
      "+12024-06-01T10:00:00z", "-0001-12-31T24:00:00Z",
  };
  // The dates include a leap day, an invalid leap day, negative years and a five-digit year.
  const char* dates[] = {"2024-02-29", "2023-12-31", "1970-01-01", "0000-01-01", "-0044-03-15", "+10000-01-01", "2023-02-29"};
  // One separator in five is a space, which the instant grammar refuses.
  const char* separators[] = {"T", "t", "T", "T", " "};
  for (int i = 0; i < 3000; ++i) {
    std::string text = dates[random() % 7];
    text += separators[random() % 5];
    // Hours up to 25, and minutes and seconds up to 61, straddle the limits, including 24 and 60.
    text += two_digits_up_to(random, 25) + ":" + two_digits_up_to(random, 61) + ":" + two_digits_up_to(random, 61);
    // Fractions have 0 to 10 digits, so some cross the nine-digit limit.
    if (random() % 3 == 0) text += "." + digits(random, static_cast<int>(random() % 11));
    // Case 2 gives hh:mm offsets up to 19 hours, case 3 adds a seconds field, case 4 gives hours
    // only, and the default leaves the zone out.
    switch (random() % 6) {
      case 0: text += "Z"; break;
      case 1: text += "z"; break;
      case 2: text += (random() % 2 ? "+" : "-") + two_digits_up_to(random, 19) + ":" + two_digits_up_to(random, 61); break;
      case 3:
        text += (random() % 2 ? "+" : "-") + two_digits_up_to(random, 18) + ":" + two_digits_up_to(random, 60) + ":" +
                two_digits_up_to(random, 60);
        break;
      case 4: text += "+" + two_digits_up_to(random, 19); break;
      default: break;
    }
    texts.push_back(text);
  }
  return texts;
}

TEST(JavaTimeOracle, DatesInstantsAndDayCountsAgreeWithJava) {
  std::mt19937_64 random(20240229);
  const auto dates = date_texts(random);
  const auto instants = instant_texts(random);
  // The fixed values pin the day edges around the epoch and the ends of the year range:
  // 31556889832694399 is one second before 999999999-12-31 begins, and -31557014135596800 is the
  // start of -999999999-01-01.
  std::vector<std::int64_t> seconds = {0, -1, 86399, 86400, -86400, -86401, 31556889832694399, -31557014135596800};
  // Values within plus or minus 3×10^16 stay inside the span covered by years -999999999 to
  // 999999999.
  std::uniform_int_distribution<std::int64_t> span(-30'000'000'000'000'000, 30'000'000'000'000'000);
  for (int i = 0; i < 3000; ++i) seconds.push_back(span(random));

  std::vector<std::string> requests;
  for (const auto& text : dates) requests.push_back("date " + utf16_hex(utf8_to_utf16(text)));
  for (const auto& text : instants) requests.push_back("instant " + utf16_hex(utf8_to_utf16(text)));
  for (const auto value : seconds) requests.push_back("epoch " + std::to_string(value));
  // All requests go in one batch: dates, then instants, then epoch seconds. The answers are read
  // in that same order through next.
  const auto answers = ask_java(requests);
  if (answers.empty()) GTEST_SKIP() << "no JDK found (looked for Temurin 25 and JDK 17); install default-jdk-headless";
  // Equal counts keep every answer paired with its own request.
  ASSERT_EQ(answers.size(), requests.size());

  // Both sides of each grammar must be well represented for the comparison to mean much.
  std::size_t accepted_dates = 0;
  std::size_t accepted_instants = 0;
  std::size_t next = 0;
  for (const auto& text : dates) {
    // Any Java answer other than "refused" counts as an accepted text.
    accepted_dates += answers[next] != "refused";
    const auto date = parse_local_date(text);
    EXPECT_EQ(date ? describe(*date) : "refused", answers[next++]) << "LocalDate.parse of \"" << text << '"';
  }
  for (const auto& text : instants) {
    accepted_instants += answers[next] != "refused";
    const auto instant = parse_instant(text);
    const std::string ours =
        instant ? std::to_string(instant->epoch_seconds) + " " + std::to_string(instant->nanoseconds) : "refused";
    EXPECT_EQ(ours, answers[next++]) << "Instant.parse of \"" << text << '"';
  }
  for (const auto value : seconds) {
    const auto date = LocalDate::from_epoch_seconds(value);
    const std::int64_t day_start = date.to_epoch_seconds();
    // The Java line also holds the epoch day; for example, -1 seconds gives 1969-12-31 with
    // day_start -86400, and -86400 / 86400 gives day -1.
    EXPECT_EQ(describe(date) + " " + std::to_string(day_start / 86400), answers[next++]) << "seconds " << value;
    // The day found must contain the second: its start is at or before the value and less than a
    // day earlier, so negative seconds round down rather than toward zero.
    EXPECT_TRUE(day_start <= value && value - day_start < 86400) << "seconds " << value;
  }
  // Between a tenth and nine tenths of each kind of text must be accepted, so the generators keep
  // producing both outcomes.
  EXPECT_GT(accepted_dates, dates.size() / 10);
  EXPECT_LT(accepted_dates, dates.size() * 9 / 10);
  EXPECT_GT(accepted_instants, instants.size() / 10);
  EXPECT_LT(accepted_instants, instants.size() * 9 / 10);
}

}  // namespace
}  // namespace tarven::java
