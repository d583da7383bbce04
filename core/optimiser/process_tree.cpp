/*
 * Finds the real user's processes that descend from given ancestors with one pass over /proc.
 * recent_children first builds a parent-to-children multimap of processes started at `since` or
 * later. descendants_started_since then walks that map breadth first, starting from the ancestors
 * that pass is_same_process. The map is read before the walk begins, so descendants come only from
 * processes listed in that one pass.
 */
#include "optimiser/process_tree.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "optimiser/checked_signal.hpp"

namespace tarven {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const noexcept { ::closedir(dir); }
};

// The user's processes that started at `since` or later, by parent.
std::multimap<std::int64_t, StartedProcess> recent_children(StartTime since) {
    std::multimap<std::int64_t, StartedProcess> children;
    const uid_t uid = ::getuid();
    std::unique_ptr<DIR, DirCloser> dir(::opendir("/proc"));
    if (!dir) return children;
    while (const dirent* entry = ::readdir(dir.get())) {
        // Entries that are not numbers, such as "self", ".", and "..", parse as 0 and are skipped.
        const long long pid = std::strtoll(entry->d_name, nullptr, 10);
        if (pid < 1) continue;
        const std::string folder = std::string("/proc/") + entry->d_name;
        struct stat status {};
        // The owner of /proc/<pid> is compared with the real uid, so other users' processes never
        // enter the map.
        if (::stat(folder.c_str(), &status) != 0 || status.st_uid != uid) continue;
        const auto start_time = read_start_time_at(folder);
        const auto parent = read_parent_at(folder);
        // Leaving out processes started before `since` cuts every chain at an older process, so
        // the walk never passes through one.
        if (!start_time || !parent || *start_time < since) continue;
        children.emplace(*parent, StartedProcess{pid, *start_time});
    }
    return children;
}

}  // namespace

std::vector<StartedProcess> descendants_started_since(const std::vector<StartedProcess>& ancestors,
                                                      StartTime since) {
    std::vector<StartedProcess> found;
    if (ancestors.empty()) return found;
    const auto children = recent_children(since);
    std::vector<std::int64_t> parents;
    for (const StartedProcess& ancestor : ancestors) {
        // Only ancestors that pass is_same_process seed the walk; the rest add no descendants.
        if (is_same_process(ancestor.pid, ancestor.start_time)) parents.push_back(ancestor.pid);
    }
    // Breadth first. The readings are not one snapshot, so a pid that moved
    // on during the walk is taken once at most.
    std::set<std::int64_t> seen(parents.begin(), parents.end());
    // `parents` is read by index while it grows, so it serves as the queue. For ancestor 100 with
    // child 200 and grandchild 300, 200 is found at next=0 and appended, and 300 is then found at
    // next=1.
    for (std::size_t next = 0; next < parents.size(); ++next) {
        const auto [first, last] = children.equal_range(parents[next]);
        for (auto child = first; child != last; ++child) {
            if (!seen.insert(child->second.pid).second) continue;
            found.push_back(child->second);
            parents.push_back(child->second.pid);
        }
    }
    return found;
}

}  // namespace tarven
