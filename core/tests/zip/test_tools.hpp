#pragma once

// Small helpers of the zip tests: a scratch folder and the outside programs
// (zip, jar, Python) that build test archives and reference streams.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::ziptest {

// A fresh folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Runs a shell command; fails the calling test (with the command) when it exits non-zero.
void run_or_fail(const std::string& command);

// Quotes a text for the shell.
std::string shell_quote(std::string_view text);

// Path of a program kept in core/tests/zip/tools.
std::string tool_path(std::string_view name);

// The Python interpreter for the oracle programs.
std::string python();

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarven::ziptest
