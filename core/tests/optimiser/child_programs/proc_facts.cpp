/*
 * Reads facts about processes and threads from their /proc stat files and polls for conditions,
 * for tests to compare against. stat_field_of does all the parsing; process_state, thread_policies
 * and children_of each pick one field from it, and thread_classes sorts the policies that
 * thread_policies returns. wait_until polls any condition, and wait_for_child_event polls waitid
 * for one child's stop or continue.
 */
#include "proc_facts.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tarven::test {

// The command name in parentheses may hold spaces or ')', so fields are split only after the last
// ')', where the first word is field 3. For "42 (a b) S 1 ..." field 3 is "S" and field 4 is "1";
// a missing file or too few fields give an empty string.
std::string stat_field_of(const std::string& stat_path, int field) {
    std::ifstream in(stat_path);
    std::string text;
    std::getline(in, text, '\0');  // the whole file: a stat file holds no NUL
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream rest(text.substr(close + 1));
    std::string word;
    for (int current = 3; rest >> word; ++current) {
        if (current == field) return word;
    }
    return {};
}

char process_state(pid_t pid) {
    const std::string state = stat_field_of("/proc/" + std::to_string(pid) + "/stat", 3);
    return state.empty() ? '?' : state[0];
}

std::vector<std::pair<pid_t, int>> thread_policies(pid_t pid) {
    std::vector<std::pair<pid_t, int>> policies;
    std::error_code error;
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    // The error_code overload yields no entries instead of throwing when the process is gone; a
    // thread that ends between listing and reading gives an empty field and is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string policy = stat_field_of(entry.path().string() + "/stat", 41);
        if (policy.empty()) continue;
        policies.emplace_back(std::stoi(entry.path().filename().string()), std::stoi(policy));
    }
    return policies;
}

std::vector<int> thread_classes(pid_t pid) {
    std::vector<int> classes;
    for (const auto& entry : thread_policies(pid)) classes.push_back(entry.second);
    // Sorted so the result does not depend on the order in which threads are listed.
    std::sort(classes.begin(), classes.end());
    return classes;
}

std::vector<pid_t> children_of(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only numeric entries of /proc are processes; field 4 is the parent id, compared as text.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (stat_field_of(entry.path().string() + "/stat", 4) == std::to_string(pid)) {
            children.push_back(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return children;
}

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // done is checked before the deadline, so a condition that holds at the last moment still
        // counts.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool wait_for_child_event(pid_t pid, int event, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        siginfo_t info{};
        // With WNOHANG, waitid returns 0 and leaves the zeroed si_pid at 0 when no event is
        // pending, so si_pid tells a taken event from none; a failed call, such as for a pid that
        // is not a child, gives false.
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, event | WNOHANG) != 0) return false;
        if (info.si_pid == pid) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace tarven::test
