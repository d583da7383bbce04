// The current user's processes, read afresh from /proc on every call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/proc_stat.hpp"

namespace tarven {

// One process of the current user.
struct ProcessInfo {
    std::int64_t pid = 0;
    // First line of /proc/<pid>/comm; empty when it cannot be read.
    std::string name;
    // Target of /proc/<pid>/exe; empty when the link cannot be read.
    std::string path;
    // Resident bytes from statm; absent when unreadable or zero.
    std::optional<std::uint64_t> rss;
    // Application key: app_key_of_path, else the path's last component.
    std::string app;
    bool is_protected = false;
    // The process's start time when it was listed; absent when unreadable.
    // Process control checks it again before touching the pid.
    std::optional<StartTime> start_time;
};

// The real user's processes in the order /proc yields them, protected ones
// included (flagged). Run with real uid 0 it lists nothing: every process of
// the machine would count as "the user's", and none of them is ours to stop.
// Unreadable parts stay empty; only an allocation failure escapes.
std::vector<ProcessInfo> list_user_processes();

// The same, read from another proc folder: for tests only.
std::vector<ProcessInfo> list_user_processes_in(const std::string& proc_root);

// The key `list_user_processes` gives a process with this executable path.
std::string listed_app_key(std::string_view path);

}  // namespace tarven
