// How a response head is read: which values count, which are ignored, and how
// the head's size is counted.
#include "ops/response_head.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarven {
namespace {

// Each header view points into the strings of `lines`, which lives until this call returns, so the
// views stay valid while read_response_head reads them; the status is always 200.
ReadHead read(std::vector<std::pair<std::string, std::string>> lines) {
    std::vector<tarven_http_header> headers;
    for (const auto& [name, value] : lines) {
        headers.push_back({{name.data(), name.size()}, {value.data(), value.size()}});
    }
    return read_response_head(200, headers.data(), headers.size());
}

// The name matches in any case. Spaces and a trailing CR LF around the digits are dropped ("
// 12\r\n" gives 12), but a sign, an inner space or no digits give -1. 9223372036854775807 is the
// largest int64_t and is kept; the 20-digit value and 9999999999999999999 overflow and give -1.
TEST(ResponseHeadTest, ContentLengthNeedsPlainDigitsThatFit) {
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"5000", 5000},
        {" 12\r\n", 12},
        {"0", 0},
        {"+5", -1},
        {"-5", -1},
        {"1 2", -1},
        {"", -1},
        {"12345678901234567890", -1},
        {"9223372036854775807", 9223372036854775807},
        {"9999999999999999999", -1},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(read({{"content-LENGTH", value}}).head.content_length, expected) << value;
    }
    // A later Content-Length that does not parse leaves the earlier 7 in place.
    EXPECT_EQ(read({{"Content-Length", "7"}, {"Content-Length", "x"}}).head.content_length, 7);
    // A later one that parses replaces it, so the last valid value wins.
    EXPECT_EQ(read({{"Content-Length", "7"}, {"Content-Length", "8"}}).head.content_length, 8);
}

TEST(ResponseHeadTest, ContentRangeIsReadStrictly) {
    const ResponseHead full = read({{"Content-Range", "bytes 1000-4999/5000"}}).head;
    EXPECT_TRUE(full.range_valid);
    EXPECT_EQ(full.range_first, 1000);
    EXPECT_EQ(full.range_last, 4999);
    EXPECT_TRUE(full.range_total_known);
    EXPECT_EQ(full.range_total, 5000);

    // Spaces around '-' and '/' are accepted, and a '*' total marks the total as unknown.
    const ResponseHead unknown = read({{"Content-Range", "bytes 0 - 9 / *"}}).head;
    EXPECT_TRUE(unknown.range_valid);
    EXPECT_FALSE(unknown.range_total_known);

    // Refused: a first byte above the last, the unit in another case, parts out of order or
    // missing, non-digits, and a last byte of 9223372036854775807 with or without a known total.
    for (const char* value : {"bytes 9-0/10", "Bytes 0-9/10", "bytes 0/9-10", "bytes ", "bytes 0-9",
                              "bytes a-9/10", "bytes 0-9/x", "bytes 0-9223372036854775807/*",
                              "bytes 5-9223372036854775807/9223372036854775807"}) {
        EXPECT_FALSE(read({{"Content-Range", value}}).head.range_valid) << value;
    }
    // Unlike Content-Length, a later malformed Content-Range makes the range invalid even after a
    // good one.
    EXPECT_FALSE(
        read({{"Content-Range", "bytes 0-9/10"}, {"Content-Range", "junk"}}).head.range_valid);
}

TEST(ResponseHeadTest, RetryAfterInSecondsIsCappedAtFiveMinutes) {
    EXPECT_EQ(read({{"Retry-After", "120"}}).head.retry_after_ms, 120000);
    // Seconds become milliseconds, so 1000 s is 1,000,000 ms, which is cut to 300000.
    EXPECT_EQ(read({{"Retry-After", "1000"}}).head.retry_after_ms, 300000);
    EXPECT_EQ(read({{"Retry-After", "0"}}).head.retry_after_ms, 0);
    // A date is not read as a delay and leaves -1.
    EXPECT_EQ(read({{"Retry-After", "Wed, 21 Oct 2026 07:28:00 GMT"}}).head.retry_after_ms, -1);
}

TEST(ResponseHeadTest, TheFirstNonEmptyValueOfEtagLocationAndEncodingIsKept) {
    const ResponseHead head = read({{"ETag", ""},
                                    {"etag", "\"v2\""},
                                    {"ETag", "\"v3\""},
                                    {"Location", "/a"},
                                    {"LOCATION", "/b"},
                                    {"Content-Encoding", " GZip "},
                                    {"Content-Encoding", "identity"}})
                                  .head;
    // The empty first ETag is skipped, so "v2" wins over the later "v3"; names match in any case.
    EXPECT_EQ(head.etag, "\"v2\"");
    EXPECT_EQ(head.location, "/a");
    // The encoding is trimmed and lowercased: " GZip " becomes "gzip".
    EXPECT_EQ(head.content_encoding, "gzip");
}

TEST(ResponseHeadTest, EveryHeaderCountsItsNameTrimmedValueAndFourBytes) {
    EXPECT_EQ(read({}).counted_bytes, 0u);
    // "X-A" (3) plus "value" trimmed (5) plus 4, then "Server" (6) plus an empty value plus 4: 22
    // bytes.
    EXPECT_EQ(read({{"X-A", "  value \r\n"}, {"Server", ""}}).counted_bytes, 3u + 5 + 4 + 6 + 4);
    EXPECT_EQ(trim_header_value(" \tv a\t \r\n"), "v a");
    // Only spaces and tabs go at the front, so a leading CR LF is kept; at the end spaces, tabs,
    // CR and LF all go.
    EXPECT_EQ(trim_header_value("\r\nv"), "\r\nv");
    EXPECT_EQ(trim_header_value("  \r"), "");
}

}  // namespace
}  // namespace tarven
