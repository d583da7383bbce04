// What the album's worker, model and bridge tests share: an ordered record
// of a worker's answers and a few file helpers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QTest>

#include "qt/album/album_worker.hpp"
#include "qstring_printer.hpp"

namespace tarven::test {

// How long a wait for an answer may take before the test calls it a hang:
// minutes, so that a busy machine is never mistaken for a fault.
constexpr int hangGuardMs = 120000;

// Every answer of a worker in arrival order, as short lines ("snapshot 1",
// "finished 1 true", "cancelled 1", "ready oak_log", "failed a-b"), with the
// snapshots and picture URLs kept.
struct WorkerAnswers {
    explicit WorkerAnswers(qt::album::AlbumWorker& worker) {
        using qt::album::AlbumWorker;
        QObject::connect(&worker, &AlbumWorker::snapshotReady, &worker,
                         [this](int g, qt::album::SnapshotHandle h) {
                             lines << QStringLiteral("snapshot %1").arg(g);
                             snapshots.append(h);
                         });
        QObject::connect(&worker, &AlbumWorker::loadFinished, &worker, [this](int g, bool usable) {
            lines << QStringLiteral("finished %1 %2").arg(g).arg(usable ? "true" : "false");
        });
        QObject::connect(&worker, &AlbumWorker::cancelled, &worker,
                         [this](int g) { lines << QStringLiteral("cancelled %1").arg(g); });
        QObject::connect(&worker, &AlbumWorker::pictureReady, &worker, [this](QString t, QString url) {
            lines << QStringLiteral("ready ") + t;
            urls.append(url);
        });
        QObject::connect(&worker, &AlbumWorker::pictureFailed, &worker,
                         [this](QString t) { lines << QStringLiteral("failed ") + t; });
    }
    bool waitForLines(qsizetype count, int ms = hangGuardMs) {
        return QTest::qWaitFor([&] { return lines.size() >= count; }, ms);
    }

    QStringList lines;
    QList<qt::album::SnapshotHandle> snapshots;
    QStringList urls;
};

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace tarven::test
