// What this program has done to other processes and must undo: the processes
// it stopped and those whose threads the focus mode slowed, each named by
// pid and start time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "optimiser/proc_stat.hpp"
#include "optimiser/thread_policies.hpp"

namespace tarven {

struct DemotedProcess {
    StartTime start_time = 0;
    Demotion demotion;
};

struct ControlRecord {
    // Stopped with SIGSTOP and not resumed yet: pid to start time.
    std::map<std::int64_t, StartTime> paused;
    // Slowed by the focus mode.
    std::map<std::int64_t, DemotedProcess> demoted;
    // When the focus mode began, while it is on: children that a slowed
    // process forks from then on inherit the batch class.
    std::optional<StartTime> focus_began;

    bool empty() const { return paused.empty() && demoted.empty(); }
};

// Sends SIGCONT to every process of `paused` that is still the same process
// and still stopped.
void resume_stopped(const std::map<std::int64_t, StartTime>& paused);

// Gives the normal class back to the slowed threads of every process of
// `demoted` that is still the same process, and to the batch threads of its
// descendants started since `focus_began` (with `focus_began` absent, of
// none). Failures are ignored.
void restore_demoted(const std::map<std::int64_t, DemotedProcess>& demoted,
                     const std::optional<StartTime>& focus_began);

}  // namespace tarven
