// A StoreWorker on a thread of its own, as the store's owner runs it, with a
// relay on the test's thread. Ending it cancels, stops the thread, waits for
// it without a limit and deletes the worker.
#pragma once

#include <memory>
#include <utility>

#include <QMetaObject>
#include <QThread>

#include "qt/store/store_worker.hpp"
#include "worker_relay.hpp"

namespace tarven::test {

class WorkerThread {
public:
    // `caBundle` empty leaves libcurl's own trust.
    explicit WorkerThread(const QByteArray& caBundle = {});
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Queues `job` (a callable taking the worker) to run on the worker's
    // thread, after every job queued before it.
    template <typename Job>
    void post(Job job) {
        qt::StoreWorker* target = worker_;
        QMetaObject::invokeMethod(worker_, [target, job = std::move(job)] { job(*target); }, Qt::QueuedConnection);
    }

    qt::StoreWorker& worker() { return *worker_; }
    WorkerRelay& relay() { return *relay_; }
    QThread& thread() { return thread_; }

private:
    QThread thread_;
    qt::StoreWorker* worker_;
    std::unique_ptr<WorkerRelay> relay_;
};

}  // namespace tarven::test
