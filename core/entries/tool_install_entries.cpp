// The constructor entry of the tool install.
#include <tarven/tarven.h>

#include "ops/op_handle.hpp"
#include "toolinstallop/tool_install_op.hpp"

extern "C" {

TARVEN_API int tarven_op_tool_install(tarven_context* ctx, const tarven_tool_install_params* params,
                                      tarven_op** out, tarven_error* error) {
    return tarven::construct_operation(ctx, params, out, error, tarven::make_tool_install_op);
}

}  // extern "C"
