// Running the machine's own tools (Python's hashlib, coreutils) as oracles.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "tests/text/oracle_run.hpp"

namespace tarven::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class ScratchFolder {
public:
    // The name joins two random_device draws, so concurrent runs are unlikely to share a folder.
    // create_directories also makes any missing parents.
    ScratchFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("tarven-hash-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload of remove_all keeps the destructor from throwing if removal fails.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is refused, since each copy's destructor would remove the same folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes in binary, replacing any file of that name. The stream is a temporary, so it closes
    // at the end of the statement and the bytes are on disk before the path is returned.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

using test::run_and_capture;
using test::shell_quoted;

// Asks the shell's `command -v` with all output discarded. The name counts as available when
// run_and_capture yields a value. The name is put into the command without quoting.
inline bool program_available(const std::string& name) {
    return run_and_capture("command -v " + name + " >/dev/null 2>&1").has_value();
}

// Each byte is the low 8 bits of one draw. Because the caller's engine is used, its later draws
// continue the same sequence.
inline std::string random_bytes(std::size_t count, std::mt19937_64& random) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

}  // namespace tarven::testing
