// The constructor entry of an agent call.
#include <tarven/tarven.h>

#include "entries/make_agent_call.hpp"
#include "ops/op_handle.hpp"

extern "C" {

TARVEN_API int tarven_op_agent_call(tarven_context* ctx, const tarven_agent_call_params* params,
                                    tarven_op** out, tarven_error* error) {
    return tarven::construct_operation(ctx, params, out, error, tarven::make_agent_call);
}

}  // extern "C"
