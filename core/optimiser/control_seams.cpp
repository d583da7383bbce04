/*
 * Routes the pidfd signal and the start-time read through atomically stored function pointers, so
 * tests can swap either one; a null pointer falls back to the real call.
 */
#include "optimiser/control_seams.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace tarven {

namespace {

int real_send_signal(int pidfd, int signal) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0U));
}

std::atomic<int (*)(int, int)> signal_seam{nullptr};
std::atomic<std::optional<StartTime> (*)(std::int64_t)> start_time_seam{nullptr};

}  // namespace

void set_control_seams_for_testing(const ControlSeams& seams) noexcept {
    signal_seam.store(seams.send_signal);
    start_time_seam.store(seams.start_time_of);
}

int send_signal_through_pidfd(int pidfd, int signal) noexcept {
    // Loaded once so that the null check and the call use the same pointer even if a test swaps
    // the seam meanwhile.
    const auto seam = signal_seam.load();
    return seam != nullptr ? seam(pidfd, signal) : real_send_signal(pidfd, signal);
}

std::optional<StartTime> current_start_time(std::int64_t pid) {
    const auto seam = start_time_seam.load();
    return seam != nullptr ? seam(pid) : read_start_time(pid);
}

}  // namespace tarven
