// Pausing, resuming and focusing the user's processes, with one process-wide
// registry of what this program did, so that all of it can be undone.
//
// Results (ProcessControlResult): 0 done, 1 the kernel refused the signal
// (EPERM), 3 not done (not a listed, unprotected process of the user, not
// paused by us, or gone since). Every remembered pid is kept with its start
// time and checked before it is touched again, so a reused pid is never hit.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tarven {

using ProcessControlResult = std::int32_t;

// SIGSTOP to a listed, unprotected process of the user; remembered as paused.
ProcessControlResult pause_process(std::int64_t pid);

// SIGCONT to a process this program paused; it is forgotten whatever happens.
ProcessControlResult resume_process(std::int64_t pid);

// Ends any focus, then (for pid >= 0) moves the normal-class threads of every
// other application's processes to the batch class. A negative pid only ends
// the focus.
ProcessControlResult focus_process(std::int64_t pid);

// Resumes everything paused and ends the focus.
void resume_all_processes();

// The paused pids in ascending order.
std::vector<std::int64_t> paused_processes();

// The focused pid; absent while the focus mode is off.
std::optional<std::int64_t> focus_state();

// The front-most application is not determined on this platform: absent.
std::optional<std::int64_t> front_process();

// The level of process control the platform offers: 2.
std::int32_t process_control_level();

}  // namespace tarven
