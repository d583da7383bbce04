/*
 * Builds archives in the host's folder through the shell: python_zip runs zip_cases.py with the
 * quoted output path and returns that path, and run_here puts a cd into the folder before each
 * command.
 */
#include "zip_test_host.hpp"

#include "test_tools.hpp"

namespace tarven::ziptest {

std::string ZipTestHost::python_zip(std::string_view case_name, std::string_view zip_name,
                                    std::string_view arguments) {
    const std::string out = path(zip_name);
    run_here(python() + " " + tool_path("zip_cases.py") + " " + std::string(case_name) + " " + shell_quote(out) + " " +
             std::string(arguments));
    return out;
}

void ZipTestHost::run_here(const std::string& command) const {
    run_or_fail("cd " + shell_quote(dir.path()) + " && " + command);
}

}  // namespace tarven::ziptest
