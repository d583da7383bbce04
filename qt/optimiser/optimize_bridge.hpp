// The Optimize page's object (`optimize`): memory, background programs, the
// focus mode and old scratch files, over the core's optimiser entry points.
// Every system task runs on a short-lived thread of its own; its result comes
// back to the GUI thread as a queued call that is dropped once the bridge is
// gone. When the application is about to quit, or ends through exit() past
// its event loop, the running tasks end first; then every program that the
// core paused is resumed, the focus mode ends, and what other runs on the
// same data folder that are gone left paused or slowed is given back.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <memory>
#include <utility>

#include "qt/optimiser/task_gate.hpp"

namespace tarven::qt {

class OptimizeBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(qlonglong available READ available NOTIFY memoryChanged)
    Q_PROPERTY(qlonglong freed READ freed NOTIFY memoryChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY processesChanged)
    Q_PROPERTY(QVariantList apps READ apps NOTIFY processesChanged)
    Q_PROPERTY(qlonglong workPid READ workPid NOTIFY processesChanged)
    Q_PROPERTY(QString workName READ workName NOTIFY processesChanged)
    Q_PROPERTY(bool focusing READ focusing NOTIFY processesChanged)
    Q_PROPERTY(qlonglong scratchBytes READ scratchBytes NOTIFY scratchChanged)
    Q_PROPERTY(qlonglong oldBytes READ oldBytes NOTIFY scratchChanged)
    Q_PROPERTY(qlonglong oldFiles READ oldFiles NOTIFY scratchChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString outcome READ outcome NOTIFY outcomeChanged)
    Q_PROPERTY(int movedCount READ movedCount NOTIFY outcomeChanged)

public:
    // `privilegeHelper` runs the tidy's fixed command as administrator,
    // `soundPlayer` plays the completion sound, and the tidy waits at most
    // `tidyLimitMs` for the helper.
    explicit OptimizeBridge(QString privilegeHelper = QStringLiteral("pkexec"),
                            QString soundPlayer = QStringLiteral("canberra-gtk-play"), int tidyLimitMs = 120000,
                            QObject* parent = nullptr);
    // Asks running tasks to stop and waits for them a few seconds at most;
    // resumes nothing.
    ~OptimizeBridge() override;

    // The program's data folder: what earlier runs that crashed or were
    // killed left paused or slowed is given back (each process only while
    // its pid has the start time recorded), this run records what it pauses
    // and slows there while it has any, and the scratch scan and the
    // clean-up pass over the folder. What runs on the folder that died
    // later left is given back at each process report and at the quit.
    // Call once, right after creation.
    void adoptDataFolder(const QString& folder);

    qlonglong available() const { return available_; }
    qlonglong freed() const { return freed_; }
    QVariantList rows() const { return rows_; }
    QVariantList apps() const { return apps_; }
    qlonglong workPid() const;
    QString workName() const;
    bool focusing() const { return focusPid_ >= 0; }
    qlonglong scratchBytes() const { return scratchBytes_; }
    qlonglong oldBytes() const { return oldBytes_; }
    qlonglong oldFiles() const { return oldFiles_; }
    bool busy() const { return busy_; }
    QString outcome() const { return outcome_; }
    int movedCount() const { return movedCount_; }

    Q_INVOKABLE void readMemory();
    Q_INVOKABLE void readProcesses();
    Q_INVOKABLE void readScratch();
    Q_INVOKABLE void tidyMemory();
    Q_INVOKABLE void pause(const QVariantList& rowIds);
    Q_INVOKABLE void resume(const QVariantList& pids);
    Q_INVOKABLE void chooseWork(qlonglong pid);
    Q_INVOKABLE void toggleFocus();
    Q_INVOKABLE void cleanUp();
    Q_INVOKABLE QString bytes(qlonglong value) const;

    // Takes in a process report (an empty object when it failed): rows,
    // apps, front and focus are replaced whole.
    void applyProcesses(const QJsonObject& report);

signals:
    void memoryChanged();
    void processesChanged();
    void scratchChanged();
    void busyChanged();
    void outcomeChanged();

private:
    // Runs `work` on a thread of its own and hands its result to `done` on
    // the GUI thread, unless the bridge is gone by then.
    template <typename Work, typename Done>
    void background(Work work, Done done);

    void applyScratch(const QJsonObject& report);
    // The quit hook: the tasks end first, then everything paused or slowed
    // is given back.
    void resumeAllOnQuit();
    // The same for every bridge alive when the program ends through exit()
    // without its quit hook having run.
    static void resumeAllAtExit();
    void setBusy(bool value);
    void setOutcome(const QString& word, int count);
    void playSound() const;

    QString privilegeHelper_;
    QString soundPlayer_;
    int tidyLimitMs_;
    std::shared_ptr<TaskGate> tasks_ = std::make_shared<TaskGate>();

    qint64 available_ = -1;
    qint64 freed_ = -1;
    QVariantList rows_;
    QVariantList apps_;
    qint64 frontPid_ = -1;
    qint64 chosenPid_ = -1;
    qint64 focusPid_ = -1;
    qint64 scratchBytes_ = -1;
    qint64 oldBytes_ = -1;
    qint64 oldFiles_ = -1;
    QStringList oldPaths_;
    bool busy_ = false;
    QString outcome_;
    int movedCount_ = 0;
    // From the last reports: the pids the core has paused, the start time
    // each shown pid had (a pause acts only on that process), and the folders
    // the scratch scan walked (a clean-up moves nothing outside them).
    QSet<qint64> paused_;
    QHash<qint64, quint64> startTimes_;
    QStringList scratchRoots_;
    QString dataFolder_;
};

template <typename Work, typename Done>
void OptimizeBridge::background(Work work, Done done) {
    // Once the gate has closed (the program quits), nothing new may start:
    // it could pause or slow a program after everything was given back.
    if (tasks_->stopFlag().load(std::memory_order_acquire)) return;
    QPointer<OptimizeBridge> guard(this);
    std::shared_ptr<TaskGate> tasks = tasks_;
    QThread* thread = QThread::create([guard, tasks, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work(tasks->stopFlag());
        tasks->post([guard, done, result]() mutable {
            if (OptimizeBridge* bridge = guard.data()) done(*bridge, std::move(result));
        });
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    tasks_->track(thread);
    thread->start(QThread::InheritPriority);
}

}  // namespace tarven::qt
