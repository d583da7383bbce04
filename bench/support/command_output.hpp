// Running the Python scripts that make a benchmark's data.
#pragma once

#include <string>
#include <string_view>

namespace tarven::bench {

// The shell command that runs `script` (a path below the source tree) with
// python3, giving it `folder` as its one argument.
std::string python_script_command(std::string_view script, std::string_view folder);

// Runs `command` through the shell and returns what it printed; throws
// std::runtime_error when the command cannot be started.
std::string command_output(const std::string& command);

}  // namespace tarven::bench
