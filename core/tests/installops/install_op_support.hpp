// What the tests of the install operations share: views of test texts, a
// progress recorder, digests from the system's own tools and the results of
// a finished operation read through the C interface.
#pragma once

#include <tarven/tarven.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::test {

inline tarven_view view_of(std::string_view text) {
    return {text.data(), static_cast<std::uint64_t>(text.size())};
}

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

// The digest that `tool` (sha256sum or sha512sum) prints for the bytes.
std::string digest_by_tool(std::string_view tool, std::string_view bytes);

// `size` bytes that differ from offset to offset.
std::string patterned_bytes(std::size_t size);

// The install result JSON of `op`; fails the test when there is none.
std::string install_result_of(tarven_op* op);

// tarven_op_past_commit of `op`.
int past_commit_of(tarven_op* op);

}  // namespace tarven::test
