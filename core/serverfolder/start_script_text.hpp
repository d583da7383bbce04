#pragma once

// The two start scripts this program writes into a server folder, and the
// test that tells a script it wrote from one a person wrote.

#include <string>
#include <string_view>

namespace tarven::inst {

// The agent's configuration file, as the scripts name it.
inline constexpr std::string_view kAgentConfigName = "tarven-agent.json";

// "start-with-tarven.sh": changes to the script's own folder and replaces the
// shell with Java running `jar_name` (written unquoted, so it must be a plain
// file name) with the configuration.
std::string posix_start_script(std::string_view jar_name);

// "start-with-tarven.bat": the same for Windows, CRLF line ends, paths
// relative to the script's folder.
std::string windows_start_script(std::string_view jar_name);

// True when `text` is byte for byte the script of its flavour that this
// program writes for some jar name beginning with "tarven-agent" and ending
// with ".jar" found in it.
bool is_generated_start_script(std::string_view text, bool windows);

}  // namespace tarven::inst
