/*
 * Builds agent jars and zip packages in one scratch folder the first time any accessor is called,
 * then hands out their bytes, paths and release records by version for the rest of the test
 * program. set_folder and folder_files work as a pair: one replaces a server folder with a given
 * name-to-bytes map, the other reads it back in the same shape. The read-back swaps the
 * configuration's random token for a fixed marker, so folders from two runs can be compared with
 * ==.
 */
#include "agent_folder_fixture.hpp"

#include <filesystem>
#include <regex>

#include "package_fixture.hpp"
#include "support/folder_snapshot.hpp"

namespace tarven::agenttest {
namespace {

// scratch is declared first, so it is built before the paths under it are made and removed only
// after them.
struct Made {
    test::TempDir scratch;
    std::map<std::string, std::string> jars;
    std::map<std::string, std::string> packages;
    std::map<std::string, AgentRelease> releases;

    Made() {
        // Jars exist for five versions but packages and releases for three only, so
        // package_path("1.0.0") or release("1.1.0") throws std::out_of_range from map::at.
        jars = agent_jars_bytes(scratch.path(), {"1.0.0", "1.1.9", "1.2.0", "1.3.0", ""});
        for (const std::string version : {"1.1.9", "1.2.0", "1.3.0"}) {
            const std::string path = scratch / ("tarven-agent-" + version + ".zip");
            write_zip(scratch.path(), path, package_entries(version, jars.at(version)));
            packages[version] = path;
            releases[version] = release_of(path, version);
        }
    }
};

// A function-local static is built on the first call and kept until the program exits, so every
// test shares the same files.
const Made& made() {
    static const Made instance;
    return instance;
}

}  // namespace

const std::string& agent_jar(const std::string& version) { return made().jars.at(version); }
const std::string& package_path(const std::string& version) { return made().packages.at(version); }
const AgentRelease& release(const std::string& version) { return made().releases.at(version); }

AgentRelease release_with_wrong_digest() {
    AgentRelease wrong = release("1.3.0");
    // 64 characters is the length of a hex SHA-256, so the size still matches and only the digest
    // comparison can fail.
    wrong.sha256 = std::string(64, 'a');
    return wrong;
}

void set_folder(const test::TestHost& host, const std::string& folder, const Files& files) {
    // The folder is emptied first, so entries left by an earlier test do not survive.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        if (name.ends_with('/')) {
            std::filesystem::create_directories(folder + "/" + name);
        } else {
            // host.dir.write takes a path relative to the host folder, so the host prefix and its
            // separator are cut off: host "/tmp/h" and folder "/tmp/h/srv" write "srv/notes.txt".
            // The folder must therefore lie inside the host folder.
            host.dir.write(folder.substr(host.dir.path().size() + 1) + "/" + name, bytes);
        }
    }
}

Files folder_files(const std::string& folder) {
    // The token is matched as exactly 48 characters from the URL-safe base64 alphabet in the
    // configuration's JSON text.
    static const std::regex token("\"token\": \"[A-Za-z0-9_-]{48}\"");
    Files files;
    for (const auto& [name, what] : test::snapshot_of(folder)) {
        // Entries that are not files, such as folders, are kept as the snapshot describes them.
        if (!what.starts_with("file:")) {
            files[name] = what;
            continue;
        }
        // Drops the five-character "file:" prefix and keeps the file's bytes.
        std::string bytes = what.substr(5);
        if (name == "tarven-agent.json") bytes = std::regex_replace(bytes, token, "\"token\": \"<token>\"");
        files[name] = bytes;
    }
    return files;
}

}  // namespace tarven::agenttest
