// Stand-ins for the host services that are not files: clocks that move only
// when a test says so, random bytes that repeat from run to run, a keyring in
// memory, and a log that keeps its lines. The random source and the keyring
// hand out their C records; the clock and the log are reached through the
// services record of `TestHost`. Each object must outlive the context.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tarven/host_services.h>

namespace tarven::test {

class FakeClock {
public:
    // Wall clock: seconds since 1970; `wall_known` false makes it report that
    // the time is unknown.
    std::int64_t wall_seconds = 1767225600;  // 2026-01-01T00:00:00Z
    bool wall_known = true;
    // Monotonic clock in milliseconds.
    std::uint64_t monotonic_ms = 0;

    void advance_ms(std::uint64_t milliseconds) {
        monotonic_ms += milliseconds;
        wall_seconds += static_cast<std::int64_t>(milliseconds / 1000);
    }
};

// Byte i of the whole stream is (first_byte + i) mod 256; `fail` makes every
// call answer an input/output error.
class DeterministicRandom {
public:
    std::uint8_t next_byte = 0;
    bool fail = false;
    int calls = 0;

    tarven_crypto_service record();
};

// The keyring contract in memory: length first, buffer too small with the
// length set, not found when nothing is stored. `fail` makes every member
// answer an input/output error, as a locked keyring would.
class MemorySecrets {
public:
    std::map<std::pair<std::string, std::string>, std::string> values;
    bool fail = false;

    tarven_secret_service record();
};

struct LogLine {
    int level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

struct LogCapture {
    std::vector<LogLine> lines;
};

}  // namespace tarven::test
