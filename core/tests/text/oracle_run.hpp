// Runs a reference program (Python, a JDK) kept in the test tree and captures
// what it prints, so that tests can compare the core with a real peer.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tarven::test {

// `text` single-quoted for the shell.
inline std::string shell_quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Standard output of `command` when it exits with status 0, else nothing.
inline std::optional<std::string> run_and_capture(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    std::array<char, 1 << 16> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

inline bool is_executable(const std::filesystem::path& path) { return ::access(path.c_str(), X_OK) == 0; }

// The Temurin JDK 25 launcher when this machine carries it.
inline std::optional<std::string> find_jdk25_java() {
    for (const char* candidate : {"/usr/lib/jvm/temurin-25-jdk-amd64/bin/java", "/usr/lib/jvm/temurin-25-jdk/bin/java"}) {
        if (is_executable(candidate)) return std::string(candidate);
    }
    return std::nullopt;
}

// A JDK 17 launcher (Debian's default JDK).
inline std::optional<std::string> find_jdk17_java() {
    for (const char* candidate :
         {"/usr/lib/jvm/java-17-openjdk-amd64/bin/java", "/usr/lib/jvm/default-java/bin/java", "/usr/bin/java"}) {
        if (is_executable(candidate)) return std::string(candidate);
    }
    return std::nullopt;
}

inline std::optional<std::string> find_python3() {
    for (const char* candidate : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
        if (is_executable(candidate)) return std::string(candidate);
    }
    if (run_and_capture("command -v python3 >/dev/null 2>&1")) return std::string("python3");
    return std::nullopt;
}

// A scratch file removed when the object goes.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& contents) {
        std::string name = (std::filesystem::temp_directory_path() / "tarven-oracle-XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd >= 0) ::close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << contents;
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The lines that the Java program at `program` prints when given `input` in
// a file named on its command line, run by the JDK 25 launcher or else JDK
// 17; nothing when there is no JDK or the program fails.
inline std::vector<std::string> java_program_lines(const std::string& program, const std::string& input) {
    auto java = find_jdk25_java();
    if (!java) java = find_jdk17_java();
    if (!java) return {};
    const ScratchFile file(input);
    const auto output = run_and_capture(*java + " " + shell_quoted(program) + " " + shell_quoted(file.path().string()));
    if (!output) return {};
    std::vector<std::string> lines;
    std::istringstream text(*output);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// The path of a reference program, quoted for the shell.
inline std::string oracle_path(const char* name) {
    return shell_quoted(std::string(TARVEN_SOURCE_DIR) + "/core/tests/text/oracles/" + name);
}

// Runs `python3 -c <script>` with `input` on standard input; its standard
// output, "python failed: ..." when it exits non-zero, or nothing when there
// is no Python on this machine.
inline std::optional<std::string> run_python_script(std::string_view script, std::string_view input) {
    const auto python = find_python3();
    if (!python) return std::nullopt;
    const ScratchFile input_file{std::string(input)};
    // The shell adds a line break and Python's exit status after its output.
    const std::string command = *python + " -c " + shell_quoted(script) + " < " +
                                shell_quoted(input_file.path().string()) + "; printf '\\n%d' $?";
    auto output = run_and_capture(command);
    if (!output) return std::string("python failed: could not run it");
    const std::size_t break_before_status = output->rfind('\n');
    const bool failed = output->compare(break_before_status + 1, std::string::npos, "0") != 0;
    output->erase(break_before_status);
    return failed ? "python failed: " + *output : *output;
}

}  // namespace tarven::test
