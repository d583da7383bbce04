// The constructor entry of the brand install operation.
#include <tarven/tarven.h>

#include "brandinstallop/brand_install_op.hpp"
#include "ops/op_handle.hpp"

extern "C" {

TARVEN_API int tarven_op_brand_install(tarven_context* ctx,
                                       const tarven_brand_install_params* params, tarven_op** out,
                                       tarven_error* error) {
    return tarven::construct_operation(ctx, params, out, error, tarven::make_brand_install_op);
}

}  // extern "C"
