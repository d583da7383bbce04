/*
 * Connects each of the worker's thirteen signals queued to a lambda that runs on the relay's
 * thread, appends an Event with the signal's name and arguments to events_, and emits the same
 * signal from the relay. names(), named() and waitForTasks() read that log, and clear() empties it
 * between steps of a test, so counts start again from zero.
 */
#include "worker_relay.hpp"

#include <QtTest/QTest>

namespace tarven::test {

using qt::StoreWorker;

WorkerRelay::WorkerRelay(StoreWorker* worker) {
    // An explicit queued type keeps delivery deferred even when the worker and relay share a
    // thread, as they do before WorkerThread moves the worker.
    const auto queued = Qt::QueuedConnection;
    // The relay is the context object, so each connection ends when the relay is destroyed.
    connect(worker, &StoreWorker::agentFinished, this, [this](int call, QString failure, int status, QString json) {
        record("agentFinished", {call, failure, status, json});
        emit agentFinished(call, failure, status, json);
    }, queued);
    connect(worker, &StoreWorker::agentReadsFinished, this, [this] {
        record("agentReadsFinished", {});
        emit agentReadsFinished();
    }, queued);
    connect(worker, &StoreWorker::configLoaded, this, [this](QString packPath, QString url, QString language) {
        record("configLoaded", {packPath, url, language});
        emit configLoaded(packPath, url, language);
    }, queued);
    connect(worker, &StoreWorker::preferencesLoaded, this, [this](bool autoUpdate, QString agentFolder) {
        record("preferencesLoaded", {autoUpdate, agentFolder});
        emit preferencesLoaded(autoUpdate, agentFolder);
    }, queued);
    connect(worker, &StoreWorker::brandsReady, this, [this](QVariantList rows, QString latest, QString root) {
        // The row list is wrapped in one QVariant, so args holds three entries with the whole list
        // first.
        record("brandsReady", {QVariant(rows), latest, root});
        emit brandsReady(rows, latest, root);
    }, queued);
    connect(worker, &StoreWorker::packRootFound, this, [this](QString path) {
        record("packRootFound", {path});
        emit packRootFound(path);
    }, queued);
    connect(worker, &StoreWorker::operationProgress, this,
            [this](QString block, int stage, qulonglong done, qulonglong total) {
                record("operationProgress", {block, stage, done, total});
                emit operationProgress(block, stage, done, total);
            }, queued);
    connect(worker, &StoreWorker::commitReached, this, [this](QString block) {
        record("commitReached", {block});
        emit commitReached(block);
    }, queued);
    connect(worker, &StoreWorker::operationFinished, this, [this](QString block, bool ok, QString message, QString kind) {
        record("operationFinished", {block, ok, message, kind});
        emit operationFinished(block, ok, message, kind);
    }, queued);
    connect(worker, &StoreWorker::catalogReady, this, [this](QVariantList apps, QVariantMap agent) {
        record("catalogReady", {QVariant(apps), agent});
        emit catalogReady(apps, agent);
    }, queued);
    connect(worker, &StoreWorker::failed, this, [this](QString kind, QString message) {
        record("failed", {kind, message});
        emit failed(kind, message);
    }, queued);
    connect(worker, &StoreWorker::changelogReady, this, [this](QVariantMap feeds, QStringList notes) {
        record("changelogReady", {feeds, notes});
        emit changelogReady(feeds, notes);
    }, queued);
    connect(worker, &StoreWorker::taskFinished, this, [this](QString kind) {
        record("taskFinished", {kind});
        emit taskFinished(kind);
    }, queued);
}

// Appends in arrival order; the name is read as Latin-1, which covers the plain signal names used
// here.
void WorkerRelay::record(const char* name, QVariantList args) {
    events_.append({QString::fromLatin1(name), std::move(args)});
}

QStringList WorkerRelay::names() const {
    QStringList names;
    for (const Event& event : events_) names.append(event.name);
    return names;
}

// Returns copies, so events arriving later do not change a list already taken.
QList<WorkerRelay::Event> WorkerRelay::named(const QString& name) const {
    QList<Event> matching;
    for (const Event& event : events_) {
        if (event.name == name) matching.append(event);
    }
    return matching;
}

// qWaitFor runs the event loop while polling, which is what lets queued signals arrive; the count
// covers all taskFinished events since the last clear(), so waiting for a second task passes 2.
bool WorkerRelay::waitForTasks(int count, int timeoutMs) {
    return QTest::qWaitFor([&] { return named("taskFinished").size() >= count; }, timeoutMs);
}

}  // namespace tarven::test
