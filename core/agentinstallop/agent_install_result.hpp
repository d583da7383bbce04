// The success JSON of each agent install mode.
#pragma once

#include <string>
#include <string_view>

#include "agentinstallop/agent_install.hpp"

namespace tarven {

std::string agent_install_result_json(const inst::AgentInstallResult& result);
std::string agent_update_result_json(const inst::AgentUpdateResult& result);
std::string agent_stage_result_json(std::string_view staged_path, std::string_view version);

}  // namespace tarven
