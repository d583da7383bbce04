// Reading the head of an HTTP response: only the six headers the operations
// act on are kept, and the head's size is counted so that a server cannot make
// the core hold an unbounded head.
#pragma once

#include <tarven/tarven.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

struct ResponseHead {
    std::int32_t status = 0;
    std::int64_t content_length = -1;  // -1: missing or unreadable
    bool range_valid = false;          // Content-Range readable and last >= first
    std::int64_t range_first = 0;
    std::int64_t range_last = 0;
    bool range_total_known = false;  // false for "*"
    std::int64_t range_total = 0;
    std::int64_t retry_after_ms = -1;  // delay-seconds form only, at most 300 s
    std::string etag;                  // first non-empty value
    std::string location;              // first non-empty value
    std::string content_encoding;      // first non-empty value, lower case
};

// The largest head accepted, counted as name + trimmed value + 4 per header.
inline constexpr std::uint64_t max_response_head_bytes = 65536;

struct ReadHead {
    ResponseHead head;
    std::uint64_t counted_bytes = 0;
};

// Reads the headers in order; names compare with ASCII case ignored.
ReadHead read_response_head(int status, const tarven_http_header* headers, std::size_t count);

// Drops leading tabs and spaces and trailing tabs, line feeds, carriage
// returns and spaces.
std::string_view trim_header_value(std::string_view value) noexcept;

}  // namespace tarven
