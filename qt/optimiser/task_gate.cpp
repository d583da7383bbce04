#include "qt/optimiser/task_gate.hpp"

#include <QDeadlineTimer>
#include <QMetaObject>

namespace tarven::qt {

// The GUI-thread object that the wake-ups are queued on.
class TaskMailbox : public QObject {
    Q_OBJECT
public:
    explicit TaskMailbox(TaskGate& gate) : gate_(gate) {}
    Q_INVOKABLE void deliver() { gate_.deliverPosted(); }

private:
    TaskGate& gate_;
};

TaskGate::TaskGate() : mailbox_(std::make_unique<TaskMailbox>(*this)) {}

// The mailbox goes in close(), on the GUI thread; a gate released last by a
// task thread has none left.
TaskGate::~TaskGate() = default;

void TaskGate::post(std::function<void()> call) {
    const std::lock_guard<std::mutex> lock(door_);
    if (!open_) return;
    posted_.push_back(std::move(call));
    // By name, so that the queued event is made and read by Qt alone; the
    // call itself is taken from posted_ under the lock.
    QMetaObject::invokeMethod(mailbox_.get(), "deliver", Qt::QueuedConnection);
}

void TaskGate::deliverPosted() {
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard<std::mutex> lock(door_);
        calls.swap(posted_);
    }
    for (std::function<void()>& call : calls) call();
}

void TaskGate::track(QThread* thread) {
    threads_.removeAll(QPointer<QThread>());
    threads_.append(QPointer<QThread>(thread));
}

void TaskGate::close(std::chrono::milliseconds limit) {
    stop_.store(true, std::memory_order_release);
    const QDeadlineTimer deadline(limit.count());
    for (const QPointer<QThread>& thread : std::as_const(threads_)) {
        if (thread) thread->wait(deadline);
    }
    threads_.clear();
    std::deque<std::function<void()>> dropped;
    std::unique_ptr<QObject> mailbox;
    {
        const std::lock_guard<std::mutex> lock(door_);
        open_ = false;
        dropped.swap(posted_);
        mailbox = std::move(mailbox_);
    }
    // Deleted here, on the GUI thread, with the wake-ups still queued for it.
}

}  // namespace tarven::qt

#include "task_gate.moc"
