// The agent install operation: the agent package downloaded into a work
// folder, then installed, updated or staged in a dedicated-server folder.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new agent install of `params` (already copied by the versioned-record
// rule). Throws std::invalid_argument with the refusal sentences of
// tarven_op_agent_install; touches no file. The context must outlive the
// operation.
std::unique_ptr<Operation> make_agent_install_op(const tarven_context& context,
                                                 const tarven_agent_install_params& params);

}  // namespace tarven
