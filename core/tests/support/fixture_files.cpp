/*
 * Runs a Python fixture script on a temporary folder, parses the lines it prints, and loads each
 * listed file's bytes into a map keyed by name. Lookups then return the stored file by name. All
 * reading happens inside the constructor, while `dir` is still in scope.
 */
#include "support/fixture_files.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.hpp"

namespace tarven::test {
namespace {

std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

FixtureFiles::FixtureFiles(std::string_view script) {
    const TempDir dir;
    // Version shims on PATH can take seconds to start.
    const std::string python = ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    // Both the script path and the folder are wrapped in single quotes, so spaces in either reach
    // the script as one argument each, e.g. python3 'gen.py' '/tmp/x'.
    const std::string command = python + " '" + std::string(script) + "' '" + dir.path() + "'";
    // With pclose as the deleter, the pipe is closed and the script waited for whenever `pipe`
    // leaves scope, including when a later line throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string listing;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) listing.append(buffer, got);
    std::istringstream lines(listing);
    std::string name;
    FixtureFile file;
    // Each entry takes four whitespace-separated fields, and the loop stops at the first entry
    // that does not parse. Reusing `file` is harmless because every field, bytes included, is
    // overwritten before it is stored.
    while (lines >> name >> file.size >> file.sha256 >> file.sha512) {
        file.bytes = read_whole(std::filesystem::path(dir.path()) / name);
        files_[name] = file;
    }
    // This catches a script that printed nothing, or whose first entry did not parse.
    if (files_.empty()) throw std::runtime_error("no fixtures from " + command);
}

// The transparent comparator lets find take the string_view directly, without building a
// std::string.
const FixtureFile& FixtureFiles::at(std::string_view name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) throw std::runtime_error("no fixture " + std::string(name));
    return found->second;
}

}  // namespace tarven::test
