// What the optimiser bridge's task threads share with it: a stop request,
// the threads still alive, and the one door through which a result reaches
// the GUI thread. The bridge closes the door when it goes, so no result is
// ever posted after that, and never to an application that no longer exists.
#pragma once

#include <QList>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

namespace tarven::qt {

class TaskGate {
public:
    // Set once the owner goes: long tasks stop at their next look.
    const std::atomic<bool>& stopFlag() const { return stop_; }

    // From a task thread: queues `call` on the application object, unless
    // the gate is closed (then the call is dropped).
    void post(std::function<void()> call);

    // GUI thread: remembers a started thread until it has ended.
    void track(QThread* thread);

    // GUI thread: asks every task to stop, waits for them at most `limit`,
    // then closes the door. Tasks still running afterwards post nothing.
    void close(std::chrono::milliseconds limit);

private:
    std::atomic<bool> stop_{false};
    std::mutex door_;
    bool open_ = true;
    QList<QPointer<QThread>> threads_;
};

}  // namespace tarven::qt
