// The entry points that drive an operation: next step, the three halves of an
// HTTP exchange, cancel and free.
#include <tarven/tarven.h>

#include <stdexcept>
#include <string_view>

#include "capi/entry_point.hpp"
#include "capi/records.hpp"
#include "ops/op_handle.hpp"

namespace {

using tarven::on;
using tarven::run_entry_point;
using tarven::set_error;

// The stepping row of the exception translation.
template <class Body>
int run_stepping_entry(tarven_error* error, Body&& body) noexcept {
    // Any tarven::StateError thrown by the body is reported as TARVEN_E_STATE and any
    // std::invalid_argument as TARVEN_E_INVALID_ARGUMENT. Every other exception is left to the
    // remaining handling inside run_entry_point.
    return run_entry_point(error, std::forward<Body>(body), on<tarven::StateError>(TARVEN_E_STATE),
                           on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT));
}

// Fills the error record and returns the same code, so a lambda can end with `return refuse(...)`
// and report and return in one step.
int refuse(tarven_error* error, std::string_view sentence) noexcept {
    set_error(error, TARVEN_E_INVALID_ARGUMENT, sentence);
    return TARVEN_E_INVALID_ARGUMENT;
}

}  // namespace

extern "C" {

TARVEN_API int tarven_op_next(tarven_op* op, tarven_step* out, tarven_error* error) {
    return run_stepping_entry(error, [&] {
        tarven::Operation* operation = tarven::operation_of(op);
        // The order matters: out is tested for null before its struct_size is read. A record only
        // has to be large enough to hold its size field at this point. The full size is checked
        // only once the step is known.
        if (operation == nullptr || out == nullptr || out->struct_size < sizeof(std::uint32_t)) {
            return refuse(error, "op and out are required");
        }
        // The operation always fills a local record of the current full size, whatever size the
        // caller declared. write_out_record then brings it to the caller's record.
        tarven_step step{};
        step.struct_size = TARVEN_STEP_SIZE;
        operation->next(step);
        // A short record is refused only when the step carries a request body. Older callers still
        // get every step whose http_body length is 0.
        if (step.http_body.length != 0 && out->struct_size < TARVEN_STEP_SIZE) {
            return refuse(error,
                          "this operation sends a request body: tarven_step.struct_size must "
                          "include http_body (ABI 0.4)");
        }
        tarven::write_out_record(step, out);
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_op_http_head(tarven_op* op, int32_t status, const tarven_http_header* headers,
                                   uint64_t count, int32_t* out_flow, tarven_error* error) {
    return run_stepping_entry(error, [&] {
        tarven::Operation* operation = tarven::operation_of(op);
        // headers may be null only for an empty list: (nullptr, 0) is accepted as no headers,
        // while (nullptr, 3) is refused.
        if (operation == nullptr || out_flow == nullptr || (headers == nullptr && count != 0)) {
            return refuse(error,
                          "op and out_flow are required; headers needs a pointer unless count "
                          "is 0");
        }
        *out_flow = operation->http_head(status, headers, static_cast<std::size_t>(count));
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_op_http_data(tarven_op* op, const void* data, uint64_t length,
                                   int32_t* out_flow, tarven_error* error) {
    return run_stepping_entry(error, [&] {
        tarven::Operation* operation = tarven::operation_of(op);
        if (operation == nullptr || out_flow == nullptr || (data == nullptr && length != 0)) {
            return refuse(error,
                          "op and out_flow are required; data needs a pointer unless length is "
                          "0");
        }
        // With length 0 the data pointer is never used, so a null pointer with length 0 reaches
        // the operation as an empty chunk.
        const std::string_view chunk = length == 0
                                           ? std::string_view{}
                                           : std::string_view(static_cast<const char*>(data),
                                                              static_cast<std::size_t>(length));
        *out_flow = operation->http_data(chunk);
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_op_http_end(tarven_op* op, int32_t result, const char* reason,
                                  uint64_t reason_length, tarven_error* error) {
    return run_stepping_entry(error, [&] {
        tarven::Operation* operation = tarven::operation_of(op);
        // reason is optional: a null pointer with length 0 is passed on as empty text.
        if (operation == nullptr || (reason == nullptr && reason_length != 0)) {
            return refuse(error, "op is required; reason needs a pointer unless its length is 0");
        }
        const std::string_view text =
            reason_length == 0 ? std::string_view{}
                               : std::string_view(reason, static_cast<std::size_t>(reason_length));
        operation->http_end(result, text);
        return int{TARVEN_OK};
    });
}

TARVEN_API void tarven_op_cancel(tarven_op* op) {
    // Cancel has no status to return. It does nothing when op is null or yields no operation.
    if (tarven::Operation* operation = tarven::operation_of(op)) operation->cancel();
}

TARVEN_API void tarven_op_free(tarven_op* op) {
    // Null is a no-op. The operation is reached through op, so it is deleted first and the handle
    // itself last.
    if (op == nullptr) return;
    delete op->operation;
    delete op;
}

}  // extern "C"
