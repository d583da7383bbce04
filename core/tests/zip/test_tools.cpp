/*
 * Helpers for tests that run outside programs and handle whole files. Commands run through
 * std::system and fail the calling test on a non-zero status. Arguments are single-quoted for the
 * shell. File reads and writes throw std::runtime_error naming the path.
 */
#include "test_tools.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarven::ziptest {

void run_or_fail(const std::string& command) {
    const int status = std::system(command.c_str());
    // An ASSERT in a void helper returns only from the helper; callers go on unless they check for
    // a fatal failure.
    ASSERT_EQ(status, 0) << "command failed: " << command;
}

std::string shell_quote(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Each quote closes the quoting, adds an escaped quote and reopens it; e.g. it's becomes
        // 'it'\''s'.
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string tool_path(std::string_view name) {
    return shell_quote(std::string(TARVEN_SOURCE_DIR) + "/core/tests/zip/tools/" + std::string(name));
}

std::string python() {
    // The system's interpreter where there is one: version shims on PATH can
    // take seconds to start.
    return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace tarven::ziptest
