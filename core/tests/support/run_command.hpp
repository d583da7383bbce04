// Running a command line as a child process and waiting for its end.
#pragma once

#include <string>
#include <vector>

namespace tarven::test {

// Runs `args` (the first searched on PATH) and returns its exit code: -1 when
// it could not start, 128 + the signal when a signal ended it. `quiet` sends
// its output and errors to /dev/null.
int run_command(const std::vector<std::string>& args, bool quiet);

}  // namespace tarven::test
