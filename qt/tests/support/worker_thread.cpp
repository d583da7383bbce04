/*
 * The relay is made before moveToThread, so it stays on the test's thread; the worker is deleted
 * only after its thread has stopped.
 */
#include "worker_thread.hpp"

namespace tarven::test {

WorkerThread::WorkerThread(const QByteArray& caBundle) : worker_(new qt::StoreWorker) {
    worker_->setCaBundlePathForTesting(caBundle);
    relay_ = std::make_unique<WorkerRelay>(worker_);
    worker_->moveToThread(&thread_);
    thread_.start();
}

WorkerThread::~WorkerThread() {
    worker_->cancelFlag.store(true);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

}  // namespace tarven::test
