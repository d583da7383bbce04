// A stand-in for the optimiser bridge with the members the Optimize page
// binds to, named and announced as the real bridge's are. Tests set its
// state directly and read back the calls the page made, in order.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tarven::qt::test {

class StandInOptimize : public QObject {
    Q_OBJECT
    Q_PROPERTY(qlonglong available READ getAvailable NOTIFY memoryChanged)
    Q_PROPERTY(qlonglong freed READ getFreed NOTIFY memoryChanged)
    Q_PROPERTY(QVariantList rows READ getRows NOTIFY processesChanged)
    Q_PROPERTY(QVariantList apps READ getApps NOTIFY processesChanged)
    Q_PROPERTY(qlonglong workPid READ getWorkPid NOTIFY processesChanged)
    Q_PROPERTY(QString workName READ getWorkName NOTIFY processesChanged)
    Q_PROPERTY(bool focusing READ getFocusing NOTIFY processesChanged)
    Q_PROPERTY(qlonglong scratchBytes READ getScratchBytes NOTIFY scratchChanged)
    Q_PROPERTY(qlonglong oldBytes READ getOldBytes NOTIFY scratchChanged)
    Q_PROPERTY(qlonglong oldFiles READ getOldFiles NOTIFY scratchChanged)
    Q_PROPERTY(bool busy READ getBusy NOTIFY busyChanged)
    Q_PROPERTY(QString outcome READ getOutcome NOTIFY outcomeChanged)
    Q_PROPERTY(int movedCount READ getMovedCount NOTIFY outcomeChanged)

public:
    using QObject::QObject;

    // Announces every property after a test changed several at once.
    void announce();

    // One line per call: "readMemory", "pause a,b", "resume 1,2", "chooseWork 7".
    QStringList calls;

    // The state a test sets (then announce()); the window reads it through
    // the getters, read-only as on the real bridge.
    qlonglong available = -1;
    qlonglong freed = -1;
    QVariantList rows;
    QVariantList apps;
    qlonglong workPid = -1;
    QString workName;
    bool focusing = false;
    qlonglong scratchBytes = -1;
    qlonglong oldBytes = -1;
    qlonglong oldFiles = -1;
    bool busy = false;
    QString outcome;
    int movedCount = 0;

    qlonglong getAvailable() const { return available; }
    qlonglong getFreed() const { return freed; }
    QVariantList getRows() const { return rows; }
    QVariantList getApps() const { return apps; }
    qlonglong getWorkPid() const { return workPid; }
    QString getWorkName() const { return workName; }
    bool getFocusing() const { return focusing; }
    qlonglong getScratchBytes() const { return scratchBytes; }
    qlonglong getOldBytes() const { return oldBytes; }
    qlonglong getOldFiles() const { return oldFiles; }
    bool getBusy() const { return busy; }
    QString getOutcome() const { return outcome; }
    int getMovedCount() const { return movedCount; }

    Q_INVOKABLE void readMemory() { calls << QStringLiteral("readMemory"); }
    Q_INVOKABLE void readProcesses() { calls << QStringLiteral("readProcesses"); }
    Q_INVOKABLE void readScratch() { calls << QStringLiteral("readScratch"); }
    Q_INVOKABLE void tidyMemory() { calls << QStringLiteral("tidyMemory"); }
    Q_INVOKABLE void pause(const QVariantList& rowIds);
    Q_INVOKABLE void resume(const QVariantList& pids);
    Q_INVOKABLE void chooseWork(qlonglong pid) { calls << QStringLiteral("chooseWork %1").arg(pid); }
    Q_INVOKABLE void toggleFocus() { calls << QStringLiteral("toggleFocus"); }
    Q_INVOKABLE void cleanUp() { calls << QStringLiteral("cleanUp"); }
    Q_INVOKABLE QString bytes(qlonglong value) const { return QStringLiteral("%1 B").arg(value); }

signals:
    void memoryChanged();
    void processesChanged();
    void scratchChanged();
    void busyChanged();
    void outcomeChanged();
};

}  // namespace tarven::qt::test
