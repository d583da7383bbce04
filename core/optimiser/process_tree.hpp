// Which of the user's processes descend from given processes: a child that
// a slowed program forks inherits its scheduling class.
#pragma once

#include <cstdint>
#include <vector>

#include "optimiser/proc_stat.hpp"

namespace tarven {

struct StartedProcess {
    std::int64_t pid = 0;
    StartTime start_time = 0;
};

// The real user's processes that descend from `ancestors` through processes
// that all started at `since` or later, each with its start time, parents
// before their children. An ancestor that is gone or now another process
// leads nowhere.
std::vector<StartedProcess> descendants_started_since(const std::vector<StartedProcess>& ancestors,
                                                      StartTime since);

}  // namespace tarven
