#include "qt/host/unknown_owner.hpp"

#include <fcntl.h>

#include <charconv>
#include <cstdint>

#include "qt/host/bounded_file.hpp"

namespace tarven::host {
namespace detail {
namespace {

// One unsigned decimal number at the front of `text` after blanks; `text`
// goes on behind it.
std::optional<std::uint64_t> take_number(std::string_view& text) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace

std::optional<uid_t> overflow_uid_in(std::string_view text) noexcept {
    const std::optional<std::uint64_t> value = take_number(text);
    if (!value || *value >= 0xFFFFFFFFu || (!text.empty() && text != "\n")) return std::nullopt;
    return static_cast<uid_t>(*value);
}

bool maps_every_uid(std::string_view uid_map) noexcept {
    // The kernel refuses overlapping ranges, so the lengths add up to the
    // number of ids mapped; 4294967295 is all of them (the last id is no
    // user's).
    std::uint64_t mapped = 0;
    while (!uid_map.empty()) {
        const std::size_t end = uid_map.find('\n');
        std::string_view line = uid_map.substr(0, end);
        uid_map.remove_prefix(end == std::string_view::npos ? uid_map.size() : end + 1);
        const auto inside = take_number(line);
        const auto outside = take_number(line);
        const auto length = take_number(line);
        if (!inside || !outside || !length || !line.empty()) return false;
        mapped += *length;
    }
    return mapped >= 0xFFFFFFFFu;
}

}  // namespace detail

namespace {

// The text of a small kernel file; empty when it cannot be read.
std::string_view read_small(const char* path, char (&buffer)[4096]) noexcept {
    std::size_t size = 0;
    if (read_regular_file_into(AT_FDCWD, path, reinterpret_cast<unsigned char*>(buffer), sizeof buffer, size) !=
        BoundedRead::read)
        return {};
    return {buffer, size};
}

}  // namespace

bool is_unknown_owner(uid_t owner) noexcept {
    // The kernel's default, for when its setting cannot be read.
    constexpr uid_t default_overflow_uid = 65534;
    char buffer[4096];
    const uid_t overflow = detail::overflow_uid_in(read_small("/proc/sys/kernel/overflowuid", buffer))
                               .value_or(default_overflow_uid);
    if (owner != overflow) return false;
    // A namespace with a map longer than the buffer maps only parts.
    return !detail::maps_every_uid(read_small("/proc/self/uid_map", buffer));
}

}  // namespace tarven::host
