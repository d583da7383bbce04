// How the bridge reaches its worker: a queued call on the worker's thread
// that holds a copy of the worker pointer and of every argument.
#pragma once

#include <utility>

#include <QMetaObject>

#include "qt/store/store_bridge.hpp"
#include "qt/store/store_worker.hpp"

namespace tarven::qt {

template <typename Job>
void StoreBridge::post(Job job) {
    StoreWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, job = std::move(job)] { job(*worker); }, Qt::QueuedConnection);
}

}  // namespace tarven::qt
