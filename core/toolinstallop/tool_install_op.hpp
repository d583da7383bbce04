// The tool install operation: one optimisation recipe downloaded straight into
// a Minecraft folder's mods or shaderpacks folder.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new tool install of `params` (already copied by the versioned-record
// rule). Throws std::invalid_argument with the sentences of
// plan_tool_install; touches no file. The context must outlive the operation.
std::unique_ptr<Operation> make_tool_install_op(const tarven_context& context,
                                                const tarven_tool_install_params& params);

}  // namespace tarven
