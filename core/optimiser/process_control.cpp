#include "optimiser/process_control.hpp"

#include <csignal>
#include <map>
#include <mutex>

#include "optimiser/checked_signal.hpp"
#include "optimiser/process_list.hpp"
#include "optimiser/thread_policies.hpp"

namespace tarven {

namespace {

struct DemotedProcess {
    StartTime start_time = 0;
    Demotion demotion;
};

struct ProcessRegistry {
    std::mutex lock;
    std::map<std::int64_t, StartTime> paused;
    std::map<std::int64_t, DemotedProcess> demoted;
    std::optional<std::int64_t> focus;
};

ProcessRegistry& registry() {
    static ProcessRegistry instance;
    return instance;
}

const ProcessInfo* find_listed(const std::vector<ProcessInfo>& processes, std::int64_t pid,
                               bool unprotected_only) {
    for (const ProcessInfo& info : processes) {
        if (info.pid != pid) continue;
        if (!unprotected_only || !info.is_protected) return &info;
    }
    return nullptr;
}

// With the registry's lock held. Processes that are gone or now another
// process keep their pid but get nothing.
void clear_focus(ProcessRegistry& state) {
    for (const auto& [pid, demoted] : state.demoted) {
        if (is_same_process(pid, demoted.start_time)) restore_threads(pid, demoted.demotion);
    }
    state.demoted.clear();
    state.focus.reset();
}

}  // namespace

ProcessControlResult pause_process(std::int64_t pid) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    const auto processes = list_user_processes();
    const ProcessInfo* target = find_listed(processes, pid, false);
    if (target == nullptr || target->is_protected || !target->start_time) return 3;
    const ProcessControlResult result = signal_checked(pid, *target->start_time, SIGSTOP);
    if (result == 0) state.paused[pid] = *target->start_time;
    return result;
}

ProcessControlResult resume_process(std::int64_t pid) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    const auto found = state.paused.find(pid);
    if (found == state.paused.end()) return 3;
    const StartTime start_time = found->second;
    state.paused.erase(found);
    return signal_checked(pid, start_time, SIGCONT);
}

ProcessControlResult focus_process(std::int64_t pid) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    clear_focus(state);
    if (pid < 0) return 0;

    const auto processes = list_user_processes();
    const ProcessInfo* focused = find_listed(processes, pid, true);
    if (focused == nullptr) return 3;
    for (const ProcessInfo& info : processes) {
        if (info.is_protected || info.app.empty() || info.app == focused->app || !info.start_time) {
            continue;
        }
        // The list is a moment old; only the process it saw is demoted.
        if (!is_same_process(info.pid, *info.start_time)) continue;
        if (auto demotion = demote_threads(info.pid)) {
            state.demoted[info.pid] = DemotedProcess{*info.start_time, std::move(*demotion)};
        }
    }
    state.focus = pid;
    return 0;
}

void resume_all_processes() {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    for (const auto& [pid, start_time] : state.paused) signal_checked(pid, start_time, SIGCONT);
    state.paused.clear();
    clear_focus(state);
}

std::vector<std::int64_t> paused_processes() {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    std::vector<std::int64_t> pids;
    pids.reserve(state.paused.size());
    for (const auto& entry : state.paused) pids.push_back(entry.first);
    return pids;
}

std::optional<std::int64_t> focus_state() {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    return state.focus;
}

std::optional<std::int64_t> front_process() { return std::nullopt; }

std::int32_t process_control_level() { return 2; }

}  // namespace tarven
