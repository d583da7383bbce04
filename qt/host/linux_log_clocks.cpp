/*
 * Supplies the host's logging line, wall-clock seconds and monotonic milliseconds.
 */
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>

#include "qt/host/linux_basic_services.hpp"

namespace tarven::host::detail {

void log_line(void*, std::int32_t level, const char* text, std::size_t length) {
    // Only levels above 2 are written; 2 and below are dropped.
    if (level <= 2) return;
    // The precision is an int; a longer text is cut rather than misread.
    const int shown = length > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
    // A null text prints as an empty line rather than being read.
    std::fprintf(stderr, "[tarven] %.*s\n", shown, text == nullptr ? "" : text);
}

std::int64_t wall_clock(void*, std::int32_t* ok) {
    *ok = 1;
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::uint64_t monotonic_ms(void*) {
    // The steady clock's origin is arbitrary, so only differences between two readings mean
    // anything.
    const auto since_origin = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since_origin).count() / 1'000'000);
}

}  // namespace tarven::host::detail
