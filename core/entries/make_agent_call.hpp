// Creating an agent call from its parameter record.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// The call's operation: one that sends its request, or one already done when
// nothing may be sent (an unusable configuration, an unconfirmed restore, a
// settings change with nothing to change). The context is not used. Throws
// std::invalid_argument for a bad `call`, user agent, action name or
// settings text (the last two only with a usable configuration).
std::unique_ptr<Operation> make_agent_call(const tarven_context& context,
                                           const tarven_agent_call_params& params);

}  // namespace tarven
