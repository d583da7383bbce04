// The small Linux members: random bytes, the log line and the two clocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include <tarven/host_services.h>

namespace tarven::host {

// A complete crypto record (struct size 24, null user) over getentropy.
tarven_crypto_service make_linux_crypto_service() noexcept;

namespace detail {

// Fills `count` bytes with getentropy, 256 bytes at a time (its limit per
// call). A NULL buffer with a non-zero count, or any failure, gives 5.
std::int32_t random_bytes(void* user, void* buffer, std::size_t count);

// Levels above 2 print "[tarven] " and the text as one line on standard
// error; levels 0 to 2 print nothing.
void log_line(void* user, std::int32_t level, const char* text, std::size_t length);

// Whole seconds since 1970-01-01T00:00:00Z; *ok is set to 1.
std::int64_t wall_clock(void* user, std::int32_t* ok);

// Whole milliseconds of the steady clock.
std::uint64_t monotonic_ms(void* user);

}  // namespace detail
}  // namespace tarven::host
