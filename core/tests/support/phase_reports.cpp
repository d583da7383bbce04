/*
 * Collects progress callbacks into the vector behind the user pointer and collapses them into the
 * phases visited.
 */
#include "support/phase_reports.hpp"

namespace tarven::test {

void record_phase(void* user, std::uint32_t phase, std::uint64_t done, std::uint64_t total) {
    static_cast<std::vector<PhaseReport>*>(user)->push_back({phase, done, total});
}

std::vector<std::uint32_t> phases_of(const std::vector<PhaseReport>& reports) {
    std::vector<std::uint32_t> phases;
    for (const PhaseReport& report : reports) {
        // Only adjacent repeats merge: phases 1,1,2,1 give 1,2,1.
        if (phases.empty() || phases.back() != report.phase) phases.push_back(report.phase);
    }
    return phases;
}

}  // namespace tarven::test
