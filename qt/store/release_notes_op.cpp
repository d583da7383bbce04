/*
 * Starts the core's changelog fetch, runs the operation to its end on the calling thread, and
 * reads its JSON result. At each step that fails, errorText gets the reason and the caller gets an
 * empty object.
 */
#include "qt/store/release_notes_op.hpp"

#include "qt/core_host/core_results.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/store/core_handles.hpp"

namespace tarven::qt {

QJsonObject runReleaseNotesOp(const TarvenHost& host, const tarven_changelog_fetch_params& params,
                              const std::atomic<bool>* cancelFlag, QString& errorText) {
    tarven_error error = freshError();
    tarven_op* raw = nullptr;
    if (tarven_op_changelog_fetch(host.context(), &params, &raw, &error) != TARVEN_OK) {
        errorText = coreErrorText(error, QStringLiteral("The release notes request could not start"));
        return {};
    }
    const OperationHandle operation(raw);
    const host::OperationResult run = host::run_operation(host.linuxHost(), raw, cancelFlag);
    if (run.kind != TARVEN_STEP_DONE) {
        errorText = QString::fromStdString(run.message);
        return {};
    }
    tarven_buffer buffer{};
    error = freshError();
    QJsonObject result;
    // When the result cannot be read, `result` stays empty. Its "ok" then reads false and the
    // default message below is used.
    if (tarven_op_result_json(raw, &buffer, &error) == TARVEN_OK) result = jsonObjectOf(takeCoreBuffer(buffer));
    // Only an explicit "ok" of true counts; a missing "ok" is false.
    if (result.value("ok").toBool(false)) return result;
    errorText = result.value("message").toString(QStringLiteral("The release notes could not be read."));
    return {};
}

}  // namespace tarven::qt
