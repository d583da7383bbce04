#pragma once

// Builds test jars with the real tools: Python's zipfile for most cases and
// the JDK's jar (which writes data descriptors) where it is installed.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarven::modstest {

// Output of a shell command; fails the calling test when it exits non-zero.
std::string run_capturing(const std::string& command);

std::string shell_quote(std::string_view text);

// The path of a program kept in core/tests/mods/tools, quoted for the shell.
std::string tool(std::string_view name);

std::string python();

using JarEntries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Collects jars and writes them all with one run of Python's zipfile.
class PythonJars {
public:
    explicit PythonJars(std::string scratch_folder) : scratch_(std::move(scratch_folder)) {}
    void add(std::string path, JarEntries entries, bool deflated = true);
    // A jar with one entry: `bytes` padded with spaces to `length` bytes.
    void add_padded(std::string path, std::string name, std::string_view bytes, std::size_t length);
    void build();

private:
    std::string scratch_;
    std::string plan_;
};

// The JDK's jar tool, or "" when none is installed.
std::string jar_tool();

// Writes each jar with the jar tool from a folder holding one fabric.mod.json,
// all at once. Needs jar_tool() to be non-empty.
void build_with_jar_tool(const std::string& scratch_folder,
                         const std::vector<std::pair<std::string, std::string>>& jar_and_metadata);

}  // namespace tarven::modstest
