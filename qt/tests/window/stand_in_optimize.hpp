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
    Q_PROPERTY(qlonglong available MEMBER available NOTIFY memoryChanged)
    Q_PROPERTY(qlonglong freed MEMBER freed NOTIFY memoryChanged)
    Q_PROPERTY(QVariantList rows MEMBER rows NOTIFY processesChanged)
    Q_PROPERTY(QVariantList apps MEMBER apps NOTIFY processesChanged)
    Q_PROPERTY(qlonglong workPid MEMBER workPid NOTIFY processesChanged)
    Q_PROPERTY(QString workName MEMBER workName NOTIFY processesChanged)
    Q_PROPERTY(bool focusing MEMBER focusing NOTIFY processesChanged)
    Q_PROPERTY(qlonglong scratchBytes MEMBER scratchBytes NOTIFY scratchChanged)
    Q_PROPERTY(qlonglong oldBytes MEMBER oldBytes NOTIFY scratchChanged)
    Q_PROPERTY(qlonglong oldFiles MEMBER oldFiles NOTIFY scratchChanged)
    Q_PROPERTY(bool busy MEMBER busy NOTIFY busyChanged)
    Q_PROPERTY(QString outcome MEMBER outcome NOTIFY outcomeChanged)
    Q_PROPERTY(int movedCount MEMBER movedCount NOTIFY outcomeChanged)

public:
    using QObject::QObject;

    // Announces every property after a test changed several at once.
    void announce();

    // One line per call: "readMemory", "pause a,b", "resume 1,2", "chooseWork 7".
    QStringList calls;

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
