/*
 * Builds test zips by writing a hex-encoded spec file and running tools/make_zip.py on it through
 * a shell pipe, then parses the script's reply into BuiltZip records. Each archive is announced in
 * the spec by "@ <hex path>" followed by one "<hex name> <hex bytes>" line per item. The reply
 * gives "@ <sha256>" per archive, then one "<hex name> <size> <crc>" line per entry.
 * jar_with_mod_id builds its jars the same way on first use and keeps their bytes in a static map
 * for the rest of the program.
 */
#include "pack_fixtures.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/hex_text.hpp"
#include "support/temp_dir.hpp"

namespace tarven::packtest {
namespace {

using test::hex_of;

// Reads two hex digits at a time, so a trailing odd digit is ignored, and a pair that is not hex
// makes std::stoi throw.
std::string from_hex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

// If reading throws, the unique_ptr closes the pipe. On the normal path, release() hands the pipe
// to an explicit pclose so its exit status can be checked, and a nonzero status throws.
std::string run_command(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, got);
    if (::pclose(pipe.release()) != 0) throw std::runtime_error("failed: " + command);
    return output;
}

std::vector<BuiltZip> make_zips(const std::vector<std::pair<std::string, std::vector<ZipItem>>>& zips) {
    const test::TempDir scratch;
    std::string spec;
    for (const auto& [path, items] : zips) {
        // Paths, names and bytes are sent as hex so that spaces, newlines and any byte value pass
        // through the line-based spec unchanged.
        spec += "@ " + hex_of(path) + "\n";
        for (const ZipItem& item : items) spec += hex_of(item.name) + " " + hex_of(item.bytes) + "\n";
    }
    const std::string spec_path = scratch.write("spec.txt", spec);
    const std::string output = run_command("python3 '" + std::string(TARVEN_SOURCE_DIR) +
                                           "/core/tests/pack/tools/make_zip.py' < '" + spec_path + "'");
    std::vector<BuiltZip> built;
    std::istringstream lines(output);
    std::string word;
    while (lines >> word) {
        // Each "@" starts the next archive in request order; its path is taken from the request,
        // not from the reply, and a surplus "@" throws.
        if (word == "@") {
            if (built.size() == zips.size()) throw std::runtime_error("unexpected output of make_zip.py");
            built.push_back(BuiltZip{zips[built.size()].first, {}, {}});
            lines >> built.back().sha256;
            continue;
        }
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
        lines >> size >> crc;
        // Keys are decoded back to raw names so tests can look entries up by the name they passed
        // in.
        built.back().entries[from_hex(word)] = {size, crc};
    }
    if (built.size() != zips.size()) throw std::runtime_error("make_zip.py built too few archives");
    return built;
}

BuiltZip make_zip(const std::string& path, const std::vector<ZipItem>& items) {
    return make_zips({{path, items}}).front();
}

// The map is built once, on the first call. Ids with spaces and capitals stay verbatim as keys, so
// callers must pass the exact string, e.g. " Tamsel " rather than "Tamsel". The jars are written
// only into the scratch folder, so their bytes are copied into the map while that folder still
// exists.
const std::string& jar_with_mod_id(std::string_view mod_id) {
    static const std::map<std::string, std::string, std::less<>> jars = [] {
        const test::TempDir scratch;
        const std::vector<std::string> ids = {"merrin", " MERRIN ", "vobble", "plumet", "other",
                                              " Tamsel ", "Zenth", "lib", "varro-core"};
        std::vector<std::pair<std::string, std::vector<ZipItem>>> specs;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string json = R"({"schemaVersion":1,"id":")" + ids[i] + R"(","version":"1.0"})";
            specs.push_back({scratch / (std::to_string(i) + ".jar"), {{"fabric.mod.json", json}}});
        }
        make_zips(specs);
        std::map<std::string, std::string, std::less<>> built;
        for (std::size_t i = 0; i < ids.size(); ++i) built[ids[i]] = read_whole(specs[i].first);
        return built;
    }();
    const auto found = jars.find(mod_id);
    // An unknown id throws rather than returning an empty jar.
    if (found == jars.end()) throw std::runtime_error("no fixture jar for " + std::string(mod_id));
    return found->second;
}

}  // namespace tarven::packtest
