// The host's process service on Linux: posix_spawn with an optional pipe that
// joins the child's standard output and standard error, waits that poll
// every 5 ms, and a detached reaper thread for children released while they
// still run. A handle must not be used from two threads at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include <tarven/host_services.h>

namespace tarven::host {

// A complete process-service record (struct size 56, null user).
tarven_process_service make_linux_process_service() noexcept;

namespace detail {

// What spawn hands the core; freed only by release.
struct ChildProcess {
    std::int32_t pid;
    // Read end of the output pipe; -1 when output is not captured.
    std::int32_t output;
    // waitpid has collected the child: its pid must not be used again.
    bool reaped;
    std::int32_t wait_status;
};

std::int32_t proc_spawn(void* user, const tarven_process_spec* spec, void** out_process);
std::int32_t proc_read(void* user, void* process, void* buffer, std::size_t capacity,
                       std::size_t* out_count);
std::int32_t proc_wait(void* user, void* process, std::int32_t timeout_ms,
                       std::int32_t* out_exited, std::int32_t* out_exit_code);
std::int32_t proc_kill(void* user, void* process, std::int32_t force);
void proc_release(void* user, void* process);

}  // namespace detail
}  // namespace tarven::host
