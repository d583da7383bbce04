// Watches a StoreWorker that runs on another thread. Each of the worker's
// signals reaches the relay queued, on the relay's own (the test's) thread,
// as the store's owner receives them; the relay logs it in arrival order and
// emits it again, so that QSignalSpy may watch the relay safely (a spy on
// the worker itself would be filled on the worker's thread).
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "qt/store/store_worker.hpp"

namespace tarven::test {

class WorkerRelay : public QObject {
    Q_OBJECT

public:
    struct Event {
        QString name;
        QVariantList args;
    };

    explicit WorkerRelay(qt::StoreWorker* worker);

    const QList<Event>& events() const { return events_; }
    // The names of the events so far, in order.
    QStringList names() const;
    // The events named `name`, in order.
    QList<Event> named(const QString& name) const;
    void clear() { events_.clear(); }
    // Runs the test thread's event loop until `count` taskFinished events
    // have arrived in all; false after `timeoutMs`.
    bool waitForTasks(int count, int timeoutMs = 30000);

signals:
    void agentFinished(int call, QString failure, int httpStatus, QString valueJson);
    void agentReadsFinished();
    void configLoaded(QString packPath, QString manifestUrl, QString language);
    void preferencesLoaded(bool autoUpdate, QString agentFolder);
    void brandsReady(QVariantList rows, QString packLatest, QString packRoot);
    void packRootFound(QString path);
    void operationProgress(QString block, int stage, qulonglong done, qulonglong total);
    void commitReached(QString block);
    void operationFinished(QString block, bool ok, QString message, QString kind);
    void catalogReady(QVariantList apps, QVariantMap agent);
    void failed(QString kind, QString message);
    void changelogReady(QVariantMap feeds, QStringList notes);
    void taskFinished(QString kind);

private:
    void record(const char* name, QVariantList args);

    QList<Event> events_;
};

}  // namespace tarven::test
