#include "optimiser/process_control.hpp"

#include <unistd.h>

#include <csignal>
#include <mutex>

#include "optimiser/checked_signal.hpp"
#include "optimiser/control_journal.hpp"
#include "optimiser/control_record.hpp"
#include "optimiser/process_list.hpp"
#include "optimiser/thread_policies.hpp"

namespace tarven {

namespace {

struct ProcessRegistry {
    std::mutex lock;
    ControlRecord record;
    std::optional<std::int64_t> focus;
    // Written before a process is stopped or slowed and after it is given
    // back, so that the file always names at least what needs undoing.
    JournalFile journal;
};

ProcessRegistry& registry() {
    // Never destroyed: a host's hook at exit gives everything back through
    // it, after the destructors of statics made later have run.
    static ProcessRegistry& instance = *new ProcessRegistry;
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
    restore_demoted(state.record.demoted, state.record.focus_began);
    state.record.demoted.clear();
    state.record.focus_began.reset();
    state.focus.reset();
    state.journal.save(state.record);
}

}  // namespace

ProcessControlResult pause_process(std::int64_t pid, std::optional<StartTime> shown_start_time) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    const auto processes = list_user_processes();
    const ProcessInfo* target = find_listed(processes, pid, false);
    if (target == nullptr || target->is_protected || !target->start_time) return 3;
    // The pid was shown for a process that has ended; another one has it now.
    if (shown_start_time && *shown_start_time != *target->start_time) return 3;

    auto& paused = state.record.paused;
    const auto known = paused.find(pid);
    const auto before = known == paused.end() ? std::nullopt : std::optional<StartTime>(known->second);
    // On record before the signal, so that a crash right after it still
    // leaves the journal naming the process.
    paused[pid] = *target->start_time;
    state.journal.save(state.record);
    const ProcessControlResult result = signal_checked(pid, *target->start_time, SIGSTOP);
    if (result != 0) {
        if (before) {
            paused[pid] = *before;
        } else {
            paused.erase(pid);
        }
        state.journal.save(state.record);
    }
    return result;
}

ProcessControlResult resume_process(std::int64_t pid) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    const auto found = state.record.paused.find(pid);
    if (found == state.record.paused.end()) return 3;
    const StartTime start_time = found->second;
    state.record.paused.erase(found);
    const ProcessControlResult result = signal_checked(pid, start_time, SIGCONT);
    state.journal.save(state.record);
    return result;
}

ProcessControlResult focus_process(std::int64_t pid) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    clear_focus(state);
    if (pid < 0) return 0;

    const auto processes = list_user_processes();
    const ProcessInfo* focused = find_listed(processes, pid, true);
    if (focused == nullptr) return 3;
    auto& demoted = state.record.demoted;
    state.record.focus_began = start_time_now();
    for (const ProcessInfo& info : processes) {
        if (info.is_protected || info.app.empty() || info.app == focused->app || !info.start_time) {
            continue;
        }
        // The list is a moment old; only the process it saw is demoted.
        if (!is_same_process(info.pid, *info.start_time)) continue;
        if (auto survey = survey_threads(info.pid)) {
            demoted[info.pid] = DemotedProcess{*info.start_time, std::move(*survey)};
        }
    }
    // Every candidate is on record before a thread is slowed; afterwards only
    // those that were slowed stay.
    state.journal.save(state.record);
    std::erase_if(demoted, [](const auto& entry) { return !demote_threads(entry.first); });
    state.journal.save(state.record);
    state.focus = pid;
    return 0;
}

void resume_all_processes() {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    for (const auto& [pid, start_time] : state.record.paused) signal_checked(pid, start_time, SIGCONT);
    state.record.paused.clear();
    clear_focus(state);
}

bool keep_control_journal(const std::string& folder) {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    if (!state.journal.keep_in(folder)) return false;
    state.journal.save(state.record);
    return true;
}

ProcessControlResult restore_from_journal(std::string_view text) {
    const Journal journal = parse_journal(text);
    // Start times count from boot: those of another boot name nothing now.
    if (journal.boot_id.empty() || journal.boot_id != current_boot_id()) return 0;
    // Its run is still going: what it lists is still its to undo.
    if (journal.owner && is_same_process(journal.owner->pid, journal.owner->start_time)) return 3;
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    resume_stopped(journal.record.paused);
    restore_demoted(journal.record.demoted, journal.record.focus_began);
    return 0;
}

std::vector<std::int64_t> paused_processes() {
    ProcessRegistry& state = registry();
    const std::lock_guard guard(state.lock);
    std::vector<std::int64_t> pids;
    pids.reserve(state.record.paused.size());
    for (const auto& entry : state.record.paused) pids.push_back(entry.first);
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
