/*
 * Builds python3 command lines for scripts under the source tree and captures a command's standard
 * output through popen, reading 4096-byte chunks until fread returns zero.
 */
#include "support/command_output.hpp"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tarven::bench {

std::string python_script_command(std::string_view script, std::string_view folder) {
    return "python3 '" + std::string(TARVEN_SOURCE_DIR) + "/" + std::string(script) + "' '" + std::string(folder) +
           "'";
}

std::string command_output(const std::string& command) {
    // pclose is the deleter, so the pipe closes on return or throw; the command's exit status is
    // discarded.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, got);
    return output;
}

}  // namespace tarven::bench
