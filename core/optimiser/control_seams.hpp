// Test-only seams over the two calls of process control that a test cannot
// steer through real processes: the signal itself (to see a refusal) and the
// start-time reading (to see a pid that now names another process).
#pragma once

#include <cstdint>
#include <optional>

#include "optimiser/proc_stat.hpp"

namespace tarven {

struct ControlSeams {
    // Sends `signal` to the process behind `pidfd`: 0, or -1 with errno set.
    int (*send_signal)(int pidfd, int signal) = nullptr;
    // The start time of the process `pid`, absent when it cannot be read.
    std::optional<StartTime> (*start_time_of)(std::int64_t pid) = nullptr;
};

// Replaces the seams; a null member restores the real call. For tests only.
void set_control_seams_for_testing(const ControlSeams& seams) noexcept;

// The calls process control makes, through the seams.
int send_signal_through_pidfd(int pidfd, int signal) noexcept;
std::optional<StartTime> current_start_time(std::int64_t pid);

}  // namespace tarven
