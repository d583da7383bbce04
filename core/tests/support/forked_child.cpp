/*
 * Forks and runs a body in the child, turning how the child ended into an outcome. A flag is set
 * in the child only, so fault injectors know they may end the process there.
 */
#include "support/forked_child.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace tarven::test {
namespace {

// Set only in the child's copy of the process after fork; the parent's copy stays false.
bool forked_child = false;

}  // namespace

bool in_forked_child() noexcept { return forked_child; }

ChildOutcome run_in_child(const std::function<void()>& body) {
    std::fflush(nullptr);  // no buffered output is written twice
    const pid_t pid = ::fork();
    if (pid == -1) throw std::runtime_error("fork failed");
    if (pid == 0) {
        forked_child = true;
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    // Keeps retrying until waitpid reports the child's end.
    while (::waitpid(pid, &status, 0) == -1) {
    }
    ChildOutcome outcome;
    if (WIFEXITED(status)) {
        outcome.exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // Negated so a signal cannot be taken for an exit code, e.g. SIGKILL gives -9.
        outcome.exit_code = -WTERMSIG(status);
    }
    outcome.crashed = outcome.exit_code == crash_exit_code;
    outcome.completed = outcome.exit_code == 0;
    return outcome;
}

}  // namespace tarven::test
