// Agent jars and packages made at test time with Python's zipfile, and the
// agent block that describes a package, its digest taken by sha256sum.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "manifest/agent_and_plexor.hpp"

namespace tarven::agenttest {

using Entries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// A jar whose manifest declares `version` (none when empty).
std::string agent_jar_bytes(const std::string& scratch, const std::string& version);

// One such jar for each version, made in one run of the zip tool.
std::map<std::string, std::string> agent_jars_bytes(const std::string& scratch,
                                                    const std::vector<std::string>& versions);

// Writes a zip with these entries at `path`.
void write_zip(const std::string& scratch, const std::string& path, const Entries& entries);

// The usual package entries for `version`: the jar and the README.
Entries package_entries(const std::string& version, const std::string& jar_bytes);

std::string sha256sum_of(const std::string& path);

// The agent block for the package at `path`: its size and sha256sum digest.
AgentRelease release_of(const std::string& path, const std::string& version);

std::string read_file(const std::string& path);

}  // namespace tarven::agenttest
