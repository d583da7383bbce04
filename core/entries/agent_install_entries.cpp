// The constructor entry of the agent install.
#include <tarven/tarven.h>

#include "agentinstallop/agent_install_op.hpp"
#include "ops/op_handle.hpp"

extern "C" {

TARVEN_API int tarven_op_agent_install(tarven_context* ctx, const tarven_agent_install_params* params,
                                       tarven_op** out, tarven_error* error) {
    return tarven::construct_operation(ctx, params, out, error, tarven::make_agent_install_op);
}

}  // extern "C"
