/*
 * Moves the threads of one process between SCHED_OTHER and SCHED_BATCH by listing /proc/<pid>/task
 * and calling sched_setscheduler on each thread id. survey_threads records which threads are
 * already batch and is meant to run before demote_threads. restore_threads later returns batch
 * threads to SCHED_OTHER unless that record holds them. Every call lists the threads afresh.
 */
#include "optimiser/thread_policies.hpp"

#include <dirent.h>
#include <sched.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarven {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const noexcept { ::closedir(dir); }
};

std::optional<std::vector<pid_t>> thread_ids(std::int64_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return std::nullopt;
    std::vector<pid_t> ids;
    while (const dirent* entry = ::readdir(dir.get())) {
        // "." and ".." parse as 0 and are skipped.
        const long long tid = std::strtoll(entry->d_name, nullptr, 10);
        if (tid > 0) ids.push_back(static_cast<pid_t>(tid));
    }
    return ids;
}

// Keeps the reset-on-fork flag a thread asked for while changing its class.
bool set_class(pid_t tid, int policy, int old_policy) {
    const sched_param priority{0};
    // The old reset-on-fork bit is ORed into the new policy; priority 0 is the value that the
    // normal and batch classes take.
    return ::sched_setscheduler(tid, policy | (old_policy & SCHED_RESET_ON_FORK), &priority) == 0;
}

}  // namespace

std::optional<Demotion> survey_threads(std::int64_t pid) {
    const auto ids = thread_ids(pid);
    if (!ids) return std::nullopt;
    Demotion demotion;
    for (const pid_t tid : *ids) {
        const int policy = ::sched_getscheduler(tid);
        // The reset-on-fork bit is masked off so a batch thread carrying it still matches; a
        // failed read returns -1 and is passed over.
        if (policy >= 0 && (policy & ~SCHED_RESET_ON_FORK) == SCHED_BATCH) demotion.batch_before.insert(tid);
    }
    return demotion;
}

bool demote_threads(std::int64_t pid) {
    const auto ids = thread_ids(pid);
    if (!ids) return false;
    bool moved_any = false;
    for (const pid_t tid : *ids) {
        const int policy = ::sched_getscheduler(tid);
        if (policy >= 0 && (policy & ~SCHED_RESET_ON_FORK) == SCHED_OTHER && set_class(tid, SCHED_BATCH, policy)) {
            moved_any = true;
        }
    }
    return moved_any;
}

void restore_threads(std::int64_t pid, const Demotion& demotion) {
    const auto ids = thread_ids(pid);
    if (!ids) return;
    for (const pid_t tid : *ids) {
        // Threads that were batch before the demotion are left in the batch class.
        if (demotion.batch_before.contains(tid)) continue;
        const int policy = ::sched_getscheduler(tid);
        if (policy >= 0 && (policy & ~SCHED_RESET_ON_FORK) == SCHED_BATCH) {
            // The result is ignored, so a thread that cannot be changed stays in the batch class.
            set_class(tid, SCHED_OTHER, policy);
        }
    }
}

}  // namespace tarven
