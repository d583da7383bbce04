// Moving the threads of a process between the normal and the batch
// scheduling classes, without touching threads of any other class.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

namespace tarven {

// What the focus mode did to one process: the threads that were already in
// the batch class before (they stay there at the end).
struct Demotion {
    std::set<std::int64_t> batch_before;
};

// What the focus mode will do to `pid`, looked at before it is done: the
// threads in the batch class now. Absent when /proc/<pid>/task cannot be
// read.
std::optional<Demotion> survey_threads(std::int64_t pid);

// Moves every SCHED_OTHER thread of `pid` to SCHED_BATCH (priority 0).
// Real-time, idle and batch threads are left as they are. False when no
// thread could be moved (or /proc/<pid>/task cannot be read).
bool demote_threads(std::int64_t pid);

// Gives SCHED_OTHER back to every thread of `pid` that is SCHED_BATCH now and
// was not before the demotion, threads born since included. Failures are
// ignored.
void restore_threads(std::int64_t pid, const Demotion& demotion);

}  // namespace tarven
