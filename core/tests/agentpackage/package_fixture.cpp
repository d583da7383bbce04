/*
 * Builds the zips, agent jars and release descriptions that the agent-package tests use, through
 * PythonJars and the sha256sum command. agent_jars_bytes creates every requested jar in one build,
 * then reads each back into memory and deletes it, so tests hold jar bytes rather than files.
 * release_of fills an AgentRelease from a package file that already exists.
 */
#include "package_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mods/jar_tools.hpp"

namespace tarven::agenttest {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // Copies the whole file through its stream buffer; binary mode keeps line-end bytes as they
    // are.
    bytes << in.rdbuf();
    return bytes.str();
}

void write_zip(const std::string& scratch, const std::string& path, const Entries& entries) {
    modstest::PythonJars zips(scratch);
    zips.add(path, entries);
    zips.build();
}

std::map<std::string, std::string> agent_jars_bytes(const std::string& scratch,
                                                    const std::vector<std::string>& versions) {
    modstest::PythonJars zips(scratch);
    for (const std::string& version : versions) {
        std::string manifest = "Manifest-Version: 1.0\r\n";
        // An empty version leaves out the Implementation-Version line. Either way the manifest
        // ends with the blank line that closes its main section.
        if (!version.empty()) manifest += "Implementation-Version: " + version + "\r\n";
        manifest += "\r\n";
        // Each jar's path is named after its version, so an empty version gives agent-.jar.
        zips.add(scratch + "/agent-" + version + ".jar",
                 {{"META-INF/MANIFEST.MF", manifest}, {"net/tarven/Agent.class", "agent " + version}});
    }
    // One build makes every jar, however many versions were asked for.
    zips.build();
    std::map<std::string, std::string> jars;
    for (const std::string& version : versions) {
        const std::string path = scratch + "/agent-" + version + ".jar";
        jars[version] = read_file(path);
        std::filesystem::remove(path);
    }
    return jars;
}

std::string agent_jar_bytes(const std::string& scratch, const std::string& version) {
    return agent_jars_bytes(scratch, {version}).at(version);
}

Entries package_entries(const std::string& version, const std::string& jar_bytes) {
    const std::string folder = "tarven-agent-" + version + "/";
    // The folder entry comes first, named with its trailing slash and holding no bytes.
    return {{folder, ""},
            {folder + "tarven-agent-" + version + ".jar", jar_bytes},
            {folder + "README.md", "# Agent " + version + "\n"}};
}

std::string sha256sum_of(const std::string& path) {
    // sha256sum prints the 64-hex-digit digest first, so the first 64 characters are the digest
    // alone.
    return modstest::run_capturing("sha256sum " + modstest::shell_quote(path)).substr(0, 64);
}

AgentRelease release_of(const std::string& path, const std::string& version) {
    AgentRelease release;
    release.latest = version;
    release.download_url = "https://example.invalid/tarven-agent-" + version + ".zip";
    release.file_name = "tarven-agent-" + version + ".zip";
    // Size and digest are taken from the file now at path, so they describe the package only as
    // long as it is not rewritten.
    release.file_size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    release.sha256 = sha256sum_of(path);
    return release;
}

}  // namespace tarven::agenttest
