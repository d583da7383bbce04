// What a test reads of a process straight from /proc, to hold the
// optimiser's answers against.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tarven::test {

// Field `field` of /proc/<pid>/stat (or of a task's stat), counted as proc(5)
// does; empty when unreadable.
std::string stat_field_of(const std::string& stat_path, int field);

// The state letter (field 3): 'S', 'T', 'Z', ...; '?' when gone.
char process_state(pid_t pid);

// The scheduling policy (field 41) of every thread of `pid`, by thread id.
std::vector<std::pair<pid_t, int>> thread_policies(pid_t pid);

// The policies of all threads of `pid`, sorted: {0, 3, 5} is one thread
// each in the normal, batch and idle classes.
std::vector<int> thread_classes(pid_t pid);

// The processes whose parent is `pid`.
std::vector<pid_t> children_of(pid_t pid);

// Polls `done` every millisecond until it holds or `limit` passes. The
// default only bounds a hang: minutes, so a busy machine is never taken for
// a fault.
bool wait_until(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::minutes(2));

// Waits until the kernel reports that the child `pid` of this process stopped
// (`event` WSTOPPED) or was continued after a stop (WCONTINUED), and takes
// that report. `bound` only ends a hang, should the event never come.
bool wait_for_child_event(pid_t pid, int event, std::chrono::milliseconds bound = std::chrono::seconds(60));

}  // namespace tarven::test
