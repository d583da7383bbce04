// The entry points that read what an operation produced.
#include <tarven/tarven.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "capi/buffer.hpp"
#include "capi/entry_point.hpp"
#include "entries/report_io_error.hpp"
#include "changelog/changelog_error.hpp"
#include "ops/op_handle.hpp"

namespace {

using tarven::on;
using tarven::run_entry_point;
using tarven::set_error;

// Writes the sentence and returns the status, so a lambda can end with return fail(...).
int fail(tarven_error* error, int status, std::string_view sentence) noexcept {
    set_error(error, status, sentence);
    return status;
}

// Hands the host the JSON text `produce` gets from the operation, or says
// `not_ready` when the operation has none.
int copy_out_result(tarven_op* op, tarven_buffer* out_json, tarven_error* error,
                    bool (tarven::Operation::*produce)(std::string&), std::string_view not_ready) {
    // A null result from operation_of is refused together with a missing output buffer.
    tarven::Operation* operation = tarven::operation_of(op);
    if (operation == nullptr || out_json == nullptr) {
        return fail(error, TARVEN_E_INVALID_ARGUMENT, "op and out_json are required");
    }
    std::string json;
    // Calls the chosen member, install_result or result_json. A false answer means no result
    // exists yet and becomes TARVEN_E_STATE with the caller's sentence.
    if (!(operation->*produce)(json)) return fail(error, TARVEN_E_STATE, not_ready);
    return tarven::copy_out(json, out_json);  // no message when it fails
}

}  // namespace

extern "C" {

TARVEN_API int tarven_op_past_commit(tarven_op* op, int32_t* out_past_commit, tarven_error* error) {
    // A StateError thrown by past_commit maps to TARVEN_E_STATE, and an invalid_argument maps to
    // TARVEN_E_INVALID_ARGUMENT.
    return run_entry_point(
        error,
        [&] {
            tarven::Operation* operation = tarven::operation_of(op);
            if (operation == nullptr || out_past_commit == nullptr) {
                return fail(error, TARVEN_E_INVALID_ARGUMENT,
                            "op and out_past_commit are required");
            }
            *out_past_commit = operation->past_commit() ? 1 : 0;
            return int{TARVEN_OK};
        },
        on<tarven::StateError>(TARVEN_E_STATE),
        on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT));
}

TARVEN_API int tarven_op_install_result(tarven_op* op, tarven_buffer* out_json,
                                        tarven_error* error) {
    return run_entry_point(
        error,
        [&] {
            // Uses the shared copy path with install_result as the producer.
            return copy_out_result(op, out_json, error, &tarven::Operation::install_result,
                                   "the operation has no install result yet (or is not an install "
                                   "operation)");
        },
        on<tarven::StateError>(TARVEN_E_STATE),
        on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT));
}

TARVEN_API int tarven_op_manifest_result(tarven_op* op, tarven_manifest** out_manifest,
                                         int32_t* out_not_modified, tarven_view* out_etag,
                                         tarven_error* error) {
    return run_entry_point(
        error,
        [&] {
            tarven::Operation* operation = tarven::operation_of(op);
            if (operation == nullptr || out_manifest == nullptr || out_not_modified == nullptr ||
                out_etag == nullptr) {
                return fail(error, TARVEN_E_INVALID_ARGUMENT,
                            "op, out_manifest, out_not_modified and out_etag are required");
            }
            std::string message;
            int not_modified = 0;
            // The operation writes out_manifest and out_etag directly and fills message on
            // failure. The not-modified flag goes into a local first, so *out_not_modified is only
            // written on success.
            const int status =
                operation->manifest_result(out_manifest, &not_modified, out_etag, message);
            if (status != TARVEN_OK) return fail(error, status, message);
            *out_not_modified = not_modified;
            return int{TARVEN_OK};
        },
        on<tarven::StateError>(TARVEN_E_STATE),
        on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT));
}

TARVEN_API int tarven_op_result_json(tarven_op* op, tarven_buffer* out_json, tarven_error* error) {
    return run_entry_point(
        error,
        [&] {
            // Unlike the other result calls, this one has no StateError clause. Instead it maps
            // ChangelogError to TARVEN_E_PARSE and IoError through on_io_error.
            return copy_out_result(op, out_json, error, &tarven::Operation::result_json,
                                   "the operation has no result yet (or is not an AI chat, Agent or "
                                   "changelog operation)");
        },
        on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT),
        on<tarven::changelog::ChangelogError>(TARVEN_E_PARSE), tarven::on_io_error());
}

}  // extern "C"
