/*
 * Lets task threads post results to the GUI thread until close(). The door mutex orders every post
 * against the moment the door closes.
 */
#include "optimise/task_gate.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

namespace tarven::qt {

void TaskGate::post(std::function<void()> call) {
    // Held while posting: close() cannot finish, so the owner and with it
    // the application still exist.
    const std::lock_guard<std::mutex> lock(door_);
    if (!open_) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void TaskGate::track(QThread* thread) {
    // Drops pointers to threads that are already destroyed before adding the new one.
    threads_.removeAll(QPointer<QThread>());
    threads_.append(QPointer<QThread>(thread));
}

void TaskGate::close(std::chrono::milliseconds limit) {
    stop_.store(true, std::memory_order_release);
    // One deadline is shared by all the waits, so the total wait stays within `limit` rather than
    // `limit` per thread.
    const QDeadlineTimer deadline(limit.count());
    for (const QPointer<QThread>& thread : std::as_const(threads_)) {
        if (thread) thread->wait(deadline);
    }
    threads_.clear();
    // Taken after the waits, so a post already in progress finishes before the door shuts.
    const std::lock_guard<std::mutex> lock(door_);
    open_ = false;
}

}  // namespace tarven::qt
