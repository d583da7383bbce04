// The worker's life, its task frame, and the small slots: the Minecraft
// folder search, the brand scan and the catalogue.
#include "qt/store/store_worker.hpp"

#include <QCoreApplication>
#include <exception>

#include "qt/core_host/core_results.hpp"
#include "qt/store/store_log.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {

// The clock runs from construction, so the times that reportProgress gives the throttle are
// milliseconds since the worker was made.
StoreWorker::StoreWorker() { clock_.start(); }

StoreWorker::~StoreWorker() = default;

// False both before initialize and when the host was built but its core did not start, which is
// why most slots check it first.
bool StoreWorker::coreRunning() const { return host_ && host_->context() != nullptr; }

tarven_context* StoreWorker::context() const { return host_ ? host_->context() : nullptr; }

// Both lambdas run synchronously on this thread, so callers may capture their arguments by
// reference.
void StoreWorker::runTask(const QString& kind, const std::function<void()>& body,
                          const std::function<void()>& onException) {
    // Whatever the body does, the owner's busy count must come back down.
    struct FinishTask {
        StoreWorker* worker;
        const QString& kind;
        // Runs when runTask returns, after any catch handler and its onException, so taskFinished
        // comes after any answer that onException sends.
        ~FinishTask() { emit worker->taskFinished(kind); }
    } finish{this, kind};
    try {
        body();
    } catch (const std::exception& failure) {
        qCWarning(storeLog) << "The store's" << kind << "task failed:" << failure.what();
        onException();
    } catch (...) {
        qCWarning(storeLog) << "The store's" << kind << "task failed.";
        onException();
    }
}

// Runs outside runTask, so it sends no taskFinished; the CA bundle path is read here and must
// already be set.
void StoreWorker::initialize(QString cacheDir) {
    cacheDir_ = cacheDir;
    try {
        host_ = std::make_unique<TarvenHost>(caBundlePath_);
    } catch (...) {
        // Out of memory while building the host: the core is not running.
        qCWarning(storeLog) << "The store's core host could not be built.";
        host_.reset();
        emit failed(task_kind::start,
                    QCoreApplication::translate("tarven::qt::TarvenHost", "Tarven.Core could not start"));
        return;
    }
    // The host is kept when its core failed to start; coreRunning then reports false and later
    // slots answer that the core is not running.
    if (host_->context() == nullptr) emit failed(task_kind::start, host_->startError());
}

void StoreWorker::findPackRoot(int os, QString home) {
    runTask(task_kind::find, [&] {
        if (!coreRunning()) return;
        const QByteArray homeBytes = home.toUtf8();
        const QByteArray noAppData;
        tarven_buffer buffer{};
        tarven_error error = freshError();
        // A negative OS code is sent to the core as 3.
        const auto osCode = static_cast<std::uint32_t>(os < 0 ? 3 : os);
        // When the core call fails, no packRootFound is sent; the owner sees only taskFinished.
        if (tarven_find_pack_roots(context(), osCode, homeBytes.constData(),
                                   static_cast<std::uint64_t>(homeBytes.size()), noAppData.constData(), 0,
                                   1, &buffer, &error) != TARVEN_OK)
            return;
        const QJsonValue found = jsonObjectOf(takeCoreBuffer(buffer)).value("found");
        // A missing or non-string found value is sent as an empty path.
        emit packRootFound(found.isString() ? found.toString() : QString());
    }, [] {});
}

void StoreWorker::scanBrands(QString packRoot) {
    runTask(task_kind::scan, [&] {
        // Kept so that the scans after a product list load or an install use this same folder.
        packRoot_ = packRoot;
        scanBrandRows();
    }, [] {});
}

void StoreWorker::loadCatalog() {
    runTask(task_kind::catalog, [&] { emitCatalog(); }, [] {});
}

}  // namespace tarven::qt
