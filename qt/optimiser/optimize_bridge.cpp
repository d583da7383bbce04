#include "qt/optimiser/optimize_bridge.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QLocale>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <tarven/tarven.h>

#include "qt/optimiser/complete_sound.hpp"
#include "qt/optimiser/control_journals.hpp"
#include "qt/optimiser/core_reports.hpp"
#include "qt/optimiser/optimiser_log.hpp"
#include "qt/optimiser/process_rows.hpp"
#include "qt/optimiser/termination_signals.hpp"
#include "qt/optimiser/tidy_work.hpp"
#include "qt/optimiser/trash_move.hpp"

namespace tarven::qt {

namespace {

// How long the destructor waits for running tasks to stop.
constexpr std::chrono::milliseconds shutdown_limit{5000};

QList<qint64> pidList(const QVariantList& values) {
    QList<qint64> pids;
    pids.reserve(values.size());
    for (const QVariant& value : values) pids.append(value.toLongLong());
    return pids;
}

void resumeAll() {
    tarven_error error;
    tarven_error_init(&error);
    tarven_sys_resume_all(&error);
}

// The bridges whose quit hook has not run yet (GUI thread).
std::vector<OptimizeBridge*>& unfinishedBridges() {
    static std::vector<OptimizeBridge*> bridges;
    return bridges;
}

}  // namespace

void OptimizeBridge::resumeAllAtExit() {
    // Copied: each hook takes its bridge off the list.
    const std::vector<OptimizeBridge*> bridges = unfinishedBridges();
    for (OptimizeBridge* bridge : bridges) bridge->resumeAllOnQuit();
}

OptimizeBridge::OptimizeBridge(QString privilegeHelper, QString soundPlayer, int tidyLimitMs, QObject* parent)
    : QObject(parent),
      privilegeHelper_(std::move(privilegeHelper)),
      soundPlayer_(std::move(soundPlayer)),
      tidyLimitMs_(tidyLimitMs) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &OptimizeBridge::resumeAllOnQuit);
        quitOnTerminationSignals();
        // Qt ends the program through exit(), never quitting the event loop,
        // when the display server goes away at the end of a session: the
        // quit hook runs then as well.
        static std::once_flag atExit;
        std::call_once(atExit, [] {
            // Made before the hook is registered, so that they outlive it.
            unfinishedBridges();
            optimiserLog();
            std::atexit(&OptimizeBridge::resumeAllAtExit);
        });
        unfinishedBridges().push_back(this);
    }
}

void OptimizeBridge::resumeAllOnQuit() {
    std::erase(unfinishedBridges(), this);
    // A pause or focus task still running would act after the resume and
    // leave its programs stopped or slowed: the tasks end first.
    tasks_->close(shutdown_limit);
    resumeAll();
    // Another run on the same folder may have died meanwhile with programs
    // paused: they come back now rather than at some later start.
    giveBackWhatGoneRunsLeft(dataFolder_);
}

void OptimizeBridge::adoptDataFolder(const QString& folder) {
    dataFolder_ = folder;
    restoreAndKeepJournals(folder);
}

OptimizeBridge::~OptimizeBridge() {
    std::erase(unfinishedBridges(), this);
    tasks_->close(shutdown_limit);
}

qlonglong OptimizeBridge::workPid() const { return workPidOf(apps_, focusPid_, chosenPid_, frontPid_); }

QString OptimizeBridge::workName() const { return appNameOf(apps_, workPid()); }

void OptimizeBridge::readMemory() {
    background([](const std::atomic<bool>&) { return readAvailableMemory(); },
               [](OptimizeBridge& self, qint64 available) {
                   self.available_ = available;
                   emit self.memoryChanged();
               });
}

void OptimizeBridge::readProcesses() {
    // Each report also gives back what runs on the same folder that died
    // since left: cheap, and the rows then show what is really paused.
    background([folder = dataFolder_](const std::atomic<bool>&) {
                   giveBackWhatGoneRunsLeft(folder);
                   return readCoreJson(&tarven_sys_process_list_json);
               },
               [](OptimizeBridge& self, const QJsonObject& report) { self.applyProcesses(report); });
}

void OptimizeBridge::readScratch() {
    setBusy(true);
    const QByteArray spared = QFile::encodeName(dataFolder_);
    background([spared](const std::atomic<bool>&) {
                   return readCoreJson([&spared](tarven_buffer* out, tarven_error* error) {
                       return tarven_sys_scratch_report_json_sparing(spared.isEmpty() ? nullptr : spared.constData(),
                                                                     out, error);
                   });
               },
               [](OptimizeBridge& self, const QJsonObject& report) { self.applyScratch(report); });
}

void OptimizeBridge::tidyMemory() {
    setBusy(true);
    background([helper = privilegeHelper_, limit = tidyLimitMs_](const std::atomic<bool>& stop) {
                   return tidyWork(helper, limit, stop);
               },
               [](OptimizeBridge& self, const Tidy& tidy) {
                   self.available_ = tidy.after;
                   self.freed_ = freedBy(tidy);
                   emit self.memoryChanged();
                   self.setBusy(false);
                   self.setOutcome(outcomeWord(tidy.status), 0);
                   if (tidy.status == 0) self.playSound();
               });
}

void OptimizeBridge::pause(const QVariantList& rowIds) {
    // Each pid goes with the start time it was shown with: a pid that another
    // program has taken since is not paused.
    QList<ShownProcess> shown;
    for (const QVariant& entry : std::as_const(rows_)) {
        const QVariantMap row = entry.toMap();
        if (!rowIds.contains(row.value(QStringLiteral("id")))) continue;
        for (const qint64 pid : pidList(row.value(QStringLiteral("pids")).toList())) {
            const auto start = startTimes_.constFind(pid);
            shown.append({pid, start == startTimes_.cend() ? std::nullopt : std::optional<quint64>(*start)});
        }
    }
    background([shown](const std::atomic<bool>& stop) { return pauseEach(shown, stop); },
               [](OptimizeBridge& self, int status) {
                   self.setOutcome(outcomeWord(status), 0);
                   if (status == 0) self.playSound();
                   self.readProcesses();
               });
}

void OptimizeBridge::resume(const QVariantList& pids) {
    // Only what the last report shows as paused: a row's other helpers were
    // never stopped, and asking for them would turn a resumed row into a
    // failure.
    QList<qint64> paused;
    for (const qint64 pid : pidList(pids)) {
        if (paused_.contains(pid)) paused.append(pid);
    }
    background([paused](const std::atomic<bool>& stop) {
                   return controlEach(&tarven_sys_resume_process, paused, stop);
               },
               [](OptimizeBridge& self, int status) {
                   self.setOutcome(outcomeWord(status), 0);
                   self.readProcesses();
               });
}

void OptimizeBridge::chooseWork(qlonglong pid) {
    chosenPid_ = pid;
    emit processesChanged();
}

void OptimizeBridge::toggleFocus() {
    const qint64 pid = focusPid_ >= 0 ? -1 : workPid();
    background([pid](const std::atomic<bool>& stop) {
                   return stop.load(std::memory_order_acquire) ? 3 : controlOne(&tarven_sys_focus_process, pid);
               },
               [](OptimizeBridge& self, int status) {
                   self.setOutcome(status == 0 ? QString() : outcomeWord(status), 0);
                   self.readProcesses();
               });
}

void OptimizeBridge::cleanUp() {
    if (oldPaths_.isEmpty()) return;
    setBusy(true);
    const QStringList spared = dataFolder_.isEmpty() ? QStringList() : QStringList{dataFolder_};
    background([paths = oldPaths_, roots = scratchRoots_, spared](const std::atomic<bool>& stop) {
                   ensureDataFolder();
                   return cleanUpWork(paths, roots, spared, stop);
               },
               [](OptimizeBridge& self, int moved) {
                   self.setBusy(false);
                   self.setOutcome(QStringLiteral("moved"), moved);
                   if (moved > 0) self.playSound();
                   self.readScratch();
               });
}

QString OptimizeBridge::bytes(qlonglong value) const {
    return QLocale::system().formattedDataSize(value, 1, QLocale::DataSizeTraditionalFormat);
}

void OptimizeBridge::applyProcesses(const QJsonObject& report) {
    const QVariantList processes = report.value(QStringLiteral("processes")).toArray().toVariantList();
    paused_.clear();
    for (const QJsonValue pid : report.value(QStringLiteral("paused")).toArray()) paused_.insert(jsonInteger(pid));
    startTimes_.clear();
    for (const QJsonValue process : report.value(QStringLiteral("processes")).toArray()) {
        const QJsonObject shown = process.toObject();
        const QJsonValue start = shown.value(QStringLiteral("start"));
        if (start.isDouble() && start.toDouble() >= 0) {
            startTimes_.insert(jsonInteger(shown.value(QStringLiteral("pid"))), static_cast<quint64>(jsonInteger(start)));
        }
    }
    const QJsonValue front = report.value(QStringLiteral("front"));
    const QJsonValue focus = report.value(QStringLiteral("focus"));
    frontPid_ = front.isDouble() ? jsonInteger(front) : -1;
    focusPid_ = focus.isDouble() ? jsonInteger(focus) : -1;
    rows_ = buildRows(processes, paused_, frontPid_);
    apps_ = buildApps(processes);
    emit processesChanged();
}

void OptimizeBridge::applyScratch(const QJsonObject& report) {
    scratchRoots_.clear();
    if (report.isEmpty()) {
        scratchBytes_ = -1;
        oldBytes_ = -1;
        oldFiles_ = -1;
        oldPaths_.clear();
    } else {
        scratchBytes_ = jsonInteger(report.value(QStringLiteral("bytes")));
        oldBytes_ = jsonInteger(report.value(QStringLiteral("old_bytes")));
        oldFiles_ = jsonInteger(report.value(QStringLiteral("old_files")));
        oldPaths_.clear();
        for (const QJsonValue path : report.value(QStringLiteral("old_paths")).toArray()) {
            oldPaths_.append(path.toString());
        }
        for (const QJsonValue folder : report.value(QStringLiteral("folders")).toArray()) {
            scratchRoots_.append(folder.toObject().value(QStringLiteral("path")).toString());
        }
    }
    setBusy(false);
    emit scratchChanged();
}

void OptimizeBridge::setBusy(bool value) {
    if (busy_ == value) return;
    busy_ = value;
    emit busyChanged();
}

void OptimizeBridge::setOutcome(const QString& word, int count) {
    outcome_ = word;
    movedCount_ = count;
    emit outcomeChanged();
}

void OptimizeBridge::playSound() const { playCompleteSound(soundPlayer_); }

}  // namespace tarven::qt
