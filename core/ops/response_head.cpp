/*
 * Reads a response head into a ResponseHead, keeping only Content-Length, Content-Range,
 * Retry-After, ETag, Location and Content-Encoding. Each value is trimmed before it is counted and
 * parsed, and the head's size is tallied in counted_bytes. Unreadable values leave a field at its
 * default instead of failing the head.
 */
#include "ops/response_head.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "text/trim.hpp"

namespace tarven {
namespace {

constexpr auto int64_max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

std::string_view text_of(const tarven_view& view) {
    if (view.data == nullptr) return {};
    return {view.data, static_cast<std::size_t>(view.length)};
}

// 1 to 19 ASCII digits and nothing else.
std::optional<std::uint64_t> read_digits(std::string_view text) {
    // Nineteen digits at most keeps the loop below inside uint64: 9999999999999999999 is under
    // 18446744073709551615, so the multiply-and-add never wraps.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::optional<std::int64_t> read_count(std::string_view text) {
    const auto value = read_digits(text);
    // A 19-digit value above 9223372036854775807 does not fit int64_t and is refused.
    if (!value || *value > int64_max) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

// "bytes <first>-<last>/<total or *>"; false when unreadable.
bool read_content_range(std::string_view value, ResponseHead& head) {
    constexpr std::string_view unit = "bytes ";
    if (value.size() <= unit.size() || value.substr(0, unit.size()) != unit) return false;
    const std::string_view rest = value.substr(unit.size());
    const std::size_t dash = rest.find('-');
    const std::size_t slash = rest.find('/');
    // A dash after the slash, as in "bytes 5/10-20", is refused.
    if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash) {
        return false;
    }
    const auto first = read_count(trim_header_value(rest.substr(0, dash)));
    const auto last = read_count(trim_header_value(rest.substr(dash + 1, slash - dash - 1)));
    const std::string_view total = trim_header_value(rest.substr(slash + 1));
    if (!first || !last) return false;
    if (total == "*") {
        head.range_total_known = false;
        head.range_total = 0;
    } else {
        const auto known = read_count(total);
        if (!known) return false;
        head.range_total_known = true;
        head.range_total = *known;
    }
    // A last byte at the top of the count leaves no length one past it: no
    // file of ours ends there, so such a range is malformed.
    if (*last == std::numeric_limits<std::int64_t>::max()) return false;
    head.range_first = *first;
    head.range_last = *last;
    return true;
}

void keep_first(std::string& slot, std::string_view value) {
    if (slot.empty()) slot.assign(value);
}

void read_header(std::string_view name, std::string_view value, ResponseHead& head) {
    using java::equals_ignore_case;
    if (equals_ignore_case(name, "content-length")) {
        if (const auto length = read_count(value)) head.content_length = *length;
    } else if (equals_ignore_case(name, "content-range")) {
        // A range whose last byte comes before its first, such as "bytes 9-3/10", is marked
        // invalid even though it reads.
        head.range_valid = read_content_range(value, head) && head.range_last >= head.range_first;
    } else if (equals_ignore_case(name, "retry-after")) {
        // Only the delay-seconds form counts, so a date leaves -1. The wait is capped at 300 s, so
        // "600" gives 300000 ms.
        if (const auto seconds = read_digits(value)) {
            const auto capped = std::min<std::uint64_t>(*seconds, 300);
            head.retry_after_ms = static_cast<std::int64_t>(capped) * 1000;
        }
    } else if (equals_ignore_case(name, "etag")) {
        keep_first(head.etag, value);
    } else if (equals_ignore_case(name, "location")) {
        keep_first(head.location, value);
    } else if (equals_ignore_case(name, "content-encoding")) {
        // Stored in lower case so that later comparisons need not ignore case.
        if (head.content_encoding.empty()) head.content_encoding = java::ascii_lower(value);
    }
}

}  // namespace

std::string_view trim_header_value(std::string_view value) noexcept {
    const std::size_t begin = value.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    // A value of " \r\n" finds its begin at the '\r' but has no end, so it trims to empty.
    const std::size_t end = value.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos || end < begin) return {};
    return value.substr(begin, end + 1 - begin);
}

ReadHead read_response_head(int status, const tarven_http_header* headers, std::size_t count) {
    ReadHead result;
    result.head.status = status;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view name = text_of(headers[i].name);
        const std::string_view value = trim_header_value(text_of(headers[i].value));
        // Only the name and the trimmed value are counted, plus 4 per header: "ETag: x" counts 4 +
        // 1 + 4 = 9.
        result.counted_bytes += name.size() + value.size() + 4;
        read_header(name, value, result.head);
    }
    return result;
}

}  // namespace tarven
