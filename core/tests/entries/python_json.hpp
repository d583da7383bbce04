// Python's json module as the oracle for the JSON texts the core hands out:
// Python reads the text and writes it back in a canonical form, which for
// the core's compact ASCII output must give the same bytes again.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tarven::test {

// Runs `python3 -c <script>` with `input` on standard input; its standard
// output, "python failed: ..." when it exits non-zero, or nothing when there
// is no Python on this machine.
inline std::optional<std::string> run_python_script(std::string_view script, std::string_view input) {
    if (access("/usr/bin/python3", X_OK) != 0) return std::nullopt;
    char input_path[] = "/tmp/tarven-entries-test-XXXXXX";
    const int fd = mkstemp(input_path);
    if (fd < 0) return std::nullopt;
    const bool written = write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
    close(fd);
    std::string output;
    if (written) {
        std::string quoted;
        for (const char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        const std::string command = "/usr/bin/python3 -c '" + quoted + "' < " + input_path;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
            if (pclose(pipe) != 0) output = "python failed: " + output;
        }
    }
    unlink(input_path);
    return output;
}

// The text as Python's json.loads reads it (strictly ASCII input) and
// json.dumps writes it back compactly with ASCII escapes and members in order.
inline std::string python_canonical_json(std::string_view text) {
    const auto output = run_python_script(
        "import json,sys\n"
        "t=sys.stdin.buffer.read().decode('ascii')\n"
        "sys.stdout.write(json.dumps(json.loads(t),separators=(',',':')))",
        text);
    if (!output) {
        ADD_FAILURE() << "python3 is needed as the JSON oracle";
        return {};
    }
    return *output;
}

// Expects `text` to be pure ASCII JSON that Python accepts and writes back
// unchanged (so no white space, and escapes in Python's lower-case form).
inline void expect_python_round_trip(std::string_view text) {
    EXPECT_EQ(python_canonical_json(text), text);
}

}  // namespace tarven::test
