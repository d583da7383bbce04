// The opaque handle that stands for an operation on the C side, and the
// shared body of the constructor entries that make one.
#pragma once

#include <tarven/tarven.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "capi/entry_point.hpp"
#include "capi/records.hpp"
#include "ops/operation.hpp"

// An 8-byte block holding the operation; the handle owns it.
struct tarven_op {
    tarven::Operation* operation;
};

namespace tarven {

// The operation in a handle, or null for a null handle.
inline Operation* operation_of(const tarven_op* op) noexcept {
    return op == nullptr ? nullptr : op->operation;
}

// The body of every constructor entry: checks the arguments, copies the
// caller's record by the versioned-record rule, calls
// `factory(const tarven_context&, const Params&) -> std::unique_ptr<Operation>`
// and wraps the result in a new handle. Nothing is made and `out` is left
// alone on any refusal.
template <class Params, class Factory>
int construct_operation(tarven_context* ctx, const Params* params, tarven_op** out,
                        tarven_error* error, Factory&& factory) noexcept {
    return run_entry_point(
        error,
        [&] {
            if (ctx == nullptr || out == nullptr) {
                set_error(error, TARVEN_E_INVALID_ARGUMENT, "ctx, params and out are required");
                return int{TARVEN_E_INVALID_ARGUMENT};
            }
            Params copy;
            if (!copy_params(params, copy)) {
                set_error(error, TARVEN_E_INVALID_ARGUMENT, "params is required");
                return int{TARVEN_E_INVALID_ARGUMENT};
            }
            auto handle = std::make_unique<tarven_op>(tarven_op{nullptr});
            std::unique_ptr<Operation> operation = factory(*ctx, copy);
            handle->operation = operation.release();
            *out = handle.release();
            return int{TARVEN_OK};
        },
        on<StateError>(TARVEN_E_STATE), on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT));
}

}  // namespace tarven
