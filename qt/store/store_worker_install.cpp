// One brand installed or updated in the Minecraft folder, with its progress
// thinned on the way to the owner.
#include <QDir>
#include <QFileInfo>

#include "qt/core_host/core_results.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/store/install_outcome.hpp"
#include "qt/store/plain_name.hpp"
#include "qt/store/store_log.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {

void StoreWorker::install(QString block, bool update, QString existingJar, QString packRoot,
                          bool thirdPartyNoticeShown) {
    // Sent only when an exception escapes installBrand, so the owner still gets a failed
    // operationFinished for this block.
    const auto noResult = [&] {
        emit operationFinished(block, false, tr("The install ended without a result."), "INSTALL");
    };
    runTask(task_kind::install, [&] { installBrand(block, update, existingJar, packRoot, thirdPartyNoticeShown); },
            noResult);
}

void StoreWorker::installBrand(const QString& block, bool update, const QString& existingJar,
                               const QString& root, bool thirdPartyNoticeShown) {
    // These checks come before any folder is made or core call is started; REFUSED marks an
    // install that never began.
    if (!coreRunning() || !manifest_) {
        emit operationFinished(block, false, tr("Load the product list before installing."), "REFUSED");
        return;
    }
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        emit operationFinished(block, false, tr("Choose a Minecraft folder first."), "REFUSED");
        return;
    }
    // The block names a folder of ours below the cache: a tampered product
    // list must not reach outside it.
    if (!isPlainName(block)) {
        emit operationFinished(block, false,
                               tr("This product name from the product list cannot be used: %1").arg(block),
                               "REFUSED");
        return;
    }
    // Stored before the operation starts, because reportProgress has only this field to name the
    // block in its signals.
    currentBlock_ = block;
    // For example, a cache of /c and block alpha give /c/work/alpha as the install's work folder.
    const QString workDir = QDir(cacheDir_).filePath(QStringLiteral("work/") + block);
    QDir().mkpath(workDir);

    // The views in params point into these arrays, which live until the function returns.
    const QByteArray blockBytes = block.toUtf8();
    const QByteArray rootBytes = root.toUtf8();
    const QByteArray workBytes = workDir.toUtf8();
    const QByteArray jarBytes = existingJar.toUtf8();
    const QByteArray none;
    tarven_brand_install_params params{};
    params.struct_size = TARVEN_BRAND_INSTALL_PARAMS_SIZE;
    params.manifest = manifest_.get();
    params.block = viewOf(blockBytes);
    params.pack_root = viewOf(rootBytes);
    params.work_dir = viewOf(workBytes);
    params.lock_path = viewOf(none);
    // An update asks with auto-update consent; anything else counts as the user's own request.
    params.consent = update ? TARVEN_CONSENT_AUTO_UPDATE : TARVEN_CONSENT_USER;
    params.installed_jar = viewOf(jarBytes);
    params.target = TARVEN_TARGET_CLIENT;
    params.flags = thirdPartyNoticeShown ? TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN : 0u;
    params.user_agent = viewOf(none);
    params.timeout_ms = 0;
    // The core calls back with this worker as user, and onInstallProgress casts it back.
    params.progress = &StoreWorker::onInstallProgress;
    params.user = this;
    tarven_error error = freshError();
    tarven_op* raw = nullptr;
    if (tarven_op_brand_install(context(), &params, &raw, &error) != TARVEN_OK) {
        emit operationFinished(block, false, coreErrorText(error, tr("The install could not start")), "INSTALL");
        return;
    }
    OperationHandle operation(raw);
    // Success and failure alike come from the install result.
    host::run_operation(host_->linuxHost(), raw, &cancelFlag);
    tarven_buffer buffer{};
    error = freshError();
    std::optional<QJsonObject> result;
    // When no result can be read, result stays empty, and the core's error text or the fixed
    // sentence goes to installOutcome instead.
    if (tarven_op_install_result(raw, &buffer, &error) == TARVEN_OK) result = jsonObjectOf(takeCoreBuffer(buffer));
    // The operation is released before the outcome is sent to the owner.
    operation.reset();
    const InstallOutcome outcome =
        installOutcome(result, coreErrorText(error, tr("The install ended without a result.")),
                       tr("The install ended without a message."));
    emit operationFinished(block, outcome.ok, outcome.message, outcome.kind);
    // The rows are rescanned after success and failure alike, so the owner sees the folder's state
    // as it now is.
    scanBrandRows();
}

void StoreWorker::onInstallProgress(void* user, std::uint32_t stage, std::uint64_t done, std::uint64_t total) {
    // Called from inside the core: nothing may be thrown back through it.
    try {
        static_cast<StoreWorker*>(user)->reportProgress(static_cast<int>(stage), done, total);
    } catch (...) {
        // Logging may throw too, so it has its own catch.
        try {
            qCWarning(storeLog) << "An install's progress could not be passed on.";
        } catch (...) {
        }
    }
}

void StoreWorker::reportProgress(int stage, std::uint64_t done, std::uint64_t total) {
    // The throttle decides from the stage, the counts and the clock's milliseconds; an offer it
    // turns down sends nothing.
    const ProgressThrottle::Verdict verdict = throttle_.offer(stage, done, total, clock_.elapsed());
    if (!verdict.report) return;
    emit operationProgress(currentBlock_, stage, done, total);
    // A commit is signalled only together with a reported progress step, never alone.
    if (verdict.commit) emit commitReached(currentBlock_);
}

}  // namespace tarven::qt
