// The constructor entry of the pack update.
#include <tarven/tarven.h>

#include "ops/op_handle.hpp"
#include "packupdateop/pack_update_op.hpp"

extern "C" {

TARVEN_API int tarven_op_pack_update(tarven_context* ctx, const tarven_pack_update_params* params,
                                     tarven_op** out, tarven_error* error) {
    return tarven::construct_operation(ctx, params, out, error, tarven::make_pack_update_op);
}

}  // extern "C"
