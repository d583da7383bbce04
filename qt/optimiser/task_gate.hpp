// What the optimiser bridge's task threads share with it: a stop request,
// the threads still alive, and the one door through which a result reaches
// the GUI thread. The bridge closes the door when it goes, so no result is
// ever posted after that, and never to an application that no longer exists.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace tarven::qt {

class TaskGate {
public:
    // GUI thread.
    TaskGate();
    ~TaskGate();
    TaskGate(const TaskGate&) = delete;
    TaskGate& operator=(const TaskGate&) = delete;

    // Set once the owner goes: long tasks stop at their next look.
    const std::atomic<bool>& stopFlag() const { return stop_; }

    // From a task thread: `call` runs on the GUI thread soon, unless the
    // gate is closed first (then it is dropped).
    void post(std::function<void()> call);

    // GUI thread: remembers a started thread until it has ended.
    void track(QThread* thread);

    // GUI thread: asks every task to stop, waits for them at most `limit`,
    // then closes the door. Tasks still running afterwards post nothing, and
    // what was posted but has not run yet is dropped.
    void close(std::chrono::milliseconds limit);

    // GUI thread, through the mailbox: runs what was posted so far.
    void deliverPosted();

private:
    std::atomic<bool> stop_{false};
    std::mutex door_;
    bool open_ = true;
    // The calls cross threads here, under the door's lock, and not inside a
    // queued functor: only a wake-up without data goes through Qt's queue.
    std::deque<std::function<void()>> posted_;
    std::unique_ptr<QObject> mailbox_;
    QList<QPointer<QThread>> threads_;
};

}  // namespace tarven::qt
