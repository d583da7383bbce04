/*
 * Test helpers for install operations. They record progress callbacks into a vector and collapse
 * the recorded reports into runs of phases. They compute reference digests by running a system
 * tool on a temporary file through popen, and build deterministic test bytes. They also read a
 * finished operation's install result and past-commit value through the C interface, recording a
 * test failure whenever the call does not return TARVEN_OK.
 */
#include "install_op_support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "support/temp_dir.hpp"

namespace tarven::test {

void record_phase(void* user, std::uint32_t phase, std::uint64_t done, std::uint64_t total) {
    // `user` must point to a live std::vector<PhaseReport>; the cast is unchecked, so any other
    // pointer is undefined behaviour.
    static_cast<std::vector<PhaseReport>*>(user)->push_back({phase, done, total});
}

std::vector<std::uint32_t> phases_of(const std::vector<PhaseReport>& reports) {
    std::vector<std::uint32_t> phases;
    for (const PhaseReport& report : reports) {
        // Only adjacent repeats collapse: reports with phases 1,1,2,1 yield 1,2,1, not 1,2.
        if (phases.empty() || phases.back() != report.phase) phases.push_back(report.phase);
    }
    return phases;
}

std::string digest_by_tool(std::string_view tool, std::string_view bytes) {
    TempDir dir;
    const std::string path = dir.write("input", bytes);
    // The pipe is declared after `dir`, so pclose runs and waits for the tool before the temporary
    // directory is destroyed.
    const std::string command = std::string(tool) + " '" + path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char line[256] = {};
    if (std::fgets(line, sizeof line, pipe.get()) == nullptr) {
        throw std::runtime_error(command + " printed nothing");
    }
    const std::string text(line);
    // The tools print the digest, a space and the path, so everything before the first space is
    // the digest.
    return text.substr(0, text.find(' '));
}

std::string patterned_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    // Byte i is (7i + i/251) mod 256, so the pattern does not repeat every 256 bytes: i=251 gives
    // (1757+1)&0xFF = 222.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

std::string install_result_of(tarven_op* op) {
    tarven_buffer json{};
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_op_install_result(op, &json, &error);
    EXPECT_EQ(status, TARVEN_OK) << error.message;
    // On failure the EXPECT has already marked the test failed, and an empty string is returned so
    // the caller can go on.
    if (status != TARVEN_OK) return {};
    std::string text(json.data, json.length);
    tarven_buffer_free(&json);
    return text;
}

int past_commit_of(tarven_op* op) {
    std::int32_t past = -1;
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_op_past_commit(op, &past, &error), TARVEN_OK) << error.message;
    // Returns -1 when the call leaves `past` unwritten.
    return past;
}

}  // namespace tarven::test
