// What an operation's progress callback reported, for comparing with the
// phases and counts a test expects.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace tarven::test {

struct PhaseReport {
    std::uint32_t phase;
    std::uint64_t done;
    std::uint64_t total;
    bool operator==(const PhaseReport&) const = default;
    friend void PrintTo(const PhaseReport& report, std::ostream* out) {
        *out << "(" << report.phase << ": " << report.done << "/" << report.total << ")";
    }
};

// A tarven_progress_fn that appends to the std::vector<PhaseReport> at `user`.
void record_phase(void* user, std::uint32_t phase, std::uint64_t done, std::uint64_t total);

// The phases of `reports` in order, each run of one phase counted once.
std::vector<std::uint32_t> phases_of(const std::vector<PhaseReport>& reports);

}  // namespace tarven::test
