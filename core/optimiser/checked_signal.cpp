#include "optimiser/checked_signal.hpp"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "optimiser/control_seams.hpp"
#include "fs/unique_fd.hpp"

namespace tarven {

bool is_same_process(std::int64_t pid, StartTime start_time) {
    struct stat status {};
    const std::string folder = "/proc/" + std::to_string(pid);
    if (::stat(folder.c_str(), &status) != 0 || status.st_uid != ::getuid()) return false;
    return current_start_time(pid) == start_time;
}

int signal_checked(std::int64_t pid, StartTime start_time, int signal) {
    if (pid < 1) return 3;
    UniqueFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U)));
    if (!pidfd) return 3;
    // The pidfd names whatever held the pid when it was opened; if the pid
    // still shows the remembered start time now, that was our process.
    if (!is_same_process(pid, start_time)) return 3;
    if (send_signal_through_pidfd(pidfd.get(), signal) == 0) return 0;
    return errno == EPERM ? 1 : 3;
}

}  // namespace tarven
