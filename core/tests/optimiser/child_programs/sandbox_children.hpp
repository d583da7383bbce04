// The children a sandboxed optimiser test works on, started in the private
// /tmp and killed and reaped at the end:
//   worker_a1, worker_a2  copies of sleep named worker-a in two folders
//   worker_b              a copy named worker-b
//   worker_c              a copy named worker-c, started in the batch class
//   shell                 a copy named gnome-shell (protected by its name)
//   threads               the three-thread child: classes normal, batch, idle
//   zombie                a child that ended and was not reaped
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarven::test {

class SandboxChildren {
public:
    SandboxChildren();
    ~SandboxChildren();
    SandboxChildren(const SandboxChildren&) = delete;
    SandboxChildren& operator=(const SandboxChildren&) = delete;

    pid_t worker_a1 = 0;
    pid_t worker_a2 = 0;
    pid_t worker_b = 0;
    pid_t worker_c = 0;
    pid_t shell = 0;
    pid_t threads = 0;
    pid_t zombie = 0;

    // Every child that runs (not the zombie).
    std::vector<pid_t> running() const;

    // The path of the copy a child runs.
    static std::string copy_path(std::string_view name);

private:
    pid_t start(const std::vector<std::string>& argv);
    std::vector<pid_t> started_;
};

}  // namespace tarven::test
