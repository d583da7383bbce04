/*
 * Supplies patterned test bytes and checks digests by writing the bytes to a temporary file and
 * reading a checksum tool's first output line.
 */
#include "support/tool_digest.hpp"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "support/temp_dir.hpp"

namespace tarven::test {

std::string patterned_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    // Byte i is (7i + i/251) mod 256, giving 0, 7, 14, … and 222 at i = 251; the i/251 term keeps
    // the pattern from repeating every 256 bytes.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

std::string digest_by_tool(std::string_view tool, std::string_view bytes) {
    TempDir dir;
    const std::string path = dir.write("input", bytes);
    const std::string command = std::string(tool) + " '" + path + "'";
    // pclose waits for the tool to exit; the pipe is destroyed before `dir`, so the file outlives
    // the command.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char line[256] = {};
    if (std::fgets(line, sizeof line, pipe.get()) == nullptr) {
        throw std::runtime_error(command + " printed nothing");
    }
    const std::string text(line);
    // The tool prints the digest, a space and the file name; only the part before the first space
    // is kept.
    return text.substr(0, text.find(' '));
}

}  // namespace tarven::test
