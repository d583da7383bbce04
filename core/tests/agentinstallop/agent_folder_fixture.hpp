// Server folders, agent jars and packages for the install and update flows.
// Jars and packages are made once per test program, with Python's zipfile.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "manifest/agent_and_plexor.hpp"
#include "support/test_host.hpp"

namespace tarven::agenttest {

// The agent's files and the rest of the folder: name -> bytes; a name ending
// with '/' is a folder.
using Files = std::map<std::string, std::string>;

// Agent jars for 1.0.0, 1.1.9, 1.2.0, 1.3.0 and one without a version ("").
const std::string& agent_jar(const std::string& version);
// A package of that version, and its agent block.
const std::string& package_path(const std::string& version);
const AgentRelease& release(const std::string& version);
// The 1.3.0 package's agent block with another SHA-256 of the same size.
AgentRelease release_with_wrong_digest();

// Replaces the folder with exactly `files`.
void set_folder(const test::TestHost& host, const std::string& folder, const Files& files);

// The folder's entries as snapshot_of gives them, file contents unprefixed,
// the configuration's token replaced by "<token>".
Files folder_files(const std::string& folder);

}  // namespace tarven::agenttest
