// Signalling a remembered process without ever reaching a stranger that
// inherited its pid.
#pragma once

#include <cstdint>

#include "optimiser/proc_stat.hpp"

namespace tarven {

// Sends `signal` to `pid` only when the process there is still the user's and
// still has `start_time`: a pidfd pins the process first, then its owner and
// start time are checked, then the signal goes through the pidfd. Returns the
// process-control result: 0 sent, 1 refused by the kernel (EPERM), 3 not sent
// (gone, another process now, or another failure).
int signal_checked(std::int64_t pid, StartTime start_time, int signal);

// True while the process at `pid` is the user's and has `start_time`.
bool is_same_process(std::int64_t pid, StartTime start_time);

}  // namespace tarven
