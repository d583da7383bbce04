/*
 * Undoes what a control record lists: SIGCONT to processes still stopped, and the normal class
 * back for the slowed threads of processes still alive and of their children forked since the
 * focus began.
 */
#include "optimiser/control_record.hpp"

#include <csignal>
#include <vector>

#include "optimiser/checked_signal.hpp"
#include "optimiser/process_tree.hpp"

namespace tarven {

void resume_stopped(const std::map<std::int64_t, StartTime>& paused) {
    for (const auto& [pid, start_time] : paused) {
        // An absent state, from a process that is gone or unreadable, compares unequal to 'T', so
        // it is skipped.
        if (read_state(pid) == 'T') signal_checked(pid, start_time, SIGCONT);
    }
}

void restore_demoted(const std::map<std::int64_t, DemotedProcess>& demoted,
                     const std::optional<StartTime>& focus_began) {
    std::vector<StartedProcess> restored;
    for (const auto& [pid, process] : demoted) {
        if (!is_same_process(pid, process.start_time)) continue;
        restore_threads(pid, process.demotion);
        restored.push_back(StartedProcess{pid, process.start_time});
    }
    if (!focus_began) return;
    // Forked during the focus: every batch thread there came from it.
    for (const StartedProcess& child : descendants_started_since(restored, *focus_began)) {
        if (is_same_process(child.pid, child.start_time)) restore_threads(child.pid, Demotion{});
    }
}

}  // namespace tarven
