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
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/proc_stat.hpp"

namespace tarven {

using ProcessControlResult = std::int32_t;

// SIGSTOP to a listed, unprotected process of the user; remembered as paused.
// With `shown_start_time`, only when the pid still names the process that
// was shown with that start time.
ProcessControlResult pause_process(std::int64_t pid, std::optional<StartTime> shown_start_time = std::nullopt);

// SIGCONT to a process this program paused; it is forgotten whatever happens.
ProcessControlResult resume_process(std::int64_t pid);

// Ends any focus, then (for pid >= 0) moves the normal-class threads of every
// other application's processes to the batch class. A negative pid only ends
// the focus.
ProcessControlResult focus_process(std::int64_t pid);

// Resumes everything paused and ends the focus.
void resume_all_processes();

// From now on every change of what is paused or slowed is written to this
// run's journal in `folder` before it takes effect (see control_journal.hpp).
// False when `folder` is not a folder of the user.
bool keep_control_journal(const std::string& folder);

// Undoes what the journal `text` of an earlier run lists: resumes the
// processes still stopped and gives the threads it slowed their normal class
// back, each only while its pid still has the recorded start time. 3 when the
// run that wrote it is still running (nothing is touched), else 0.
ProcessControlResult restore_from_journal(std::string_view text);

// The paused pids in ascending order.
std::vector<std::int64_t> paused_processes();

// The focused pid; absent while the focus mode is off.
std::optional<std::int64_t> focus_state();

// The front-most application is not determined on this platform: absent.
std::optional<std::int64_t> front_process();

// The level of process control the platform offers: 2.
std::int32_t process_control_level();

}  // namespace tarven
