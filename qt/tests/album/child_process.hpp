// A real child process for the tests: started with posix_spawn, killed and
// reaped on request or at the latest when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarven::qt::album::test {

class ChildProcess {
public:
    // With `pipeOutput`, the child's standard output is a pipe to this
    // process, read with `readByte`.
    explicit ChildProcess(const std::vector<std::string>& argv, bool pipeOutput = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Sends `signal` and waits; returns the wait status.
    int killAndWait(int signal);

    // Waits for the child to end by itself; returns the wait status.
    int wait();

    // The next byte of the child's output, or -1 at its end.
    int readByte();

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

}  // namespace tarven::qt::album::test
