/*
 * Turns the process maps of a core process report into the rows and app list the Optimize page
 * shows. buildRows leaves out the front program's processes, groups the rest by app name, sums
 * their memory and keeps the largest groups. buildApps lists each named app once with one pid.
 * workPidOf and appNameOf read that list to pick the program worked on and to name it.
 */
#include "qt/optimiser/process_rows.hpp"

#include <QMap>
#include <QVariantMap>

#include <algorithm>

namespace tarven::qt {

namespace {

// Rows past this count are dropped after sorting, so only the largest groups are kept.
constexpr qsizetype max_rows = 30;

struct RowGroup {
    QString id;
    QString name;
    QString app;
    QVariantList pids;
    // -1 while no process of the group has reported memory; the first reported value starts the
    // sum from 0.
    qint64 rss = -1;
    bool paused = false;
};

QVariantMap rowMap(const RowGroup& group) {
    return {{QStringLiteral("id"), group.id},         {QStringLiteral("name"), group.name},
            {QStringLiteral("app"), group.app},       {QStringLiteral("pids"), group.pids},
            {QStringLiteral("rss"), group.rss},       {QStringLiteral("paused"), group.paused}};
}

qint64 pidOf(const QVariantMap& process) { return process.value(QStringLiteral("pid")).toLongLong(); }

QString appOf(const QVariantMap& process) { return process.value(QStringLiteral("app")).toString(); }

}  // namespace

QVariantList buildRows(const QVariantList& processes, const QSet<qint64>& paused, qint64 frontPid) {
    QString frontApp;
    for (const QVariant& entry : processes) {
        const QVariantMap process = entry.toMap();
        if (pidOf(process) == frontPid) {
            frontApp = appOf(process);
            break;
        }
    }

    QMap<QString, RowGroup> groups;
    for (const QVariant& entry : processes) {
        const QVariantMap process = entry.toMap();
        const QString app = appOf(process);
        // When the front pid is not in the report or has no app name, frontApp stays empty and
        // nothing is skipped.
        if (!frontApp.isEmpty() && app == frontApp) continue;
        const qint64 pid = pidOf(process);
        // A process with no app gets its own row, keyed by pid: pid 42 gives "#42", named by its
        // process name.
        const QString key = app.isEmpty() ? QStringLiteral("#%1").arg(pid) : app;
        auto found = groups.find(key);
        if (found == groups.end()) {
            found = groups.insert(key, RowGroup{});
            found->id = key;
        }
        RowGroup& group = *found;
        group.app = app;
        group.name = app.isEmpty() ? process.value(QStringLiteral("name")).toString() : app;
        group.pids.append(pid);
        const QVariant rss = process.value(QStringLiteral("rss"));
        // Example: rss values 100 and 50 give -1, then 100, then 150.
        if (rss.isValid() && !rss.isNull()) group.rss = std::max<qint64>(group.rss, 0) + rss.toLongLong();
        // A group counts as paused as soon as any one of its pids is paused.
        if (!group.paused) group.paused = paused.contains(pid);
    }

    QList<RowGroup> ordered = groups.values();
    // Groups with no reported memory (-1) sort last, and groups of equal size have no fixed order.
    std::sort(ordered.begin(), ordered.end(), [](const RowGroup& a, const RowGroup& b) { return a.rss > b.rss; });
    QVariantList rows;
    for (qsizetype i = 0; i < ordered.size() && i < max_rows; ++i) rows.append(rowMap(ordered[i]));
    return rows;
}

QVariantList buildApps(const QVariantList& processes) {
    QMap<QString, QVariant> firstPid;
    for (const QVariant& entry : processes) {
        const QVariantMap process = entry.toMap();
        const QString app = appOf(process);
        // The first process in report order gives the app's pid, and the list comes out ordered by
        // app name.
        if (app.isEmpty() || firstPid.contains(app)) continue;
        firstPid.insert(app, process.value(QStringLiteral("pid")));
    }
    QVariantList apps;
    for (auto it = firstPid.cbegin(); it != firstPid.cend(); ++it) {
        apps.append(QVariantMap{{QStringLiteral("app"), it.key()}, {QStringLiteral("pid"), it.value()}});
    }
    return apps;
}

qint64 workPidOf(const QVariantList& apps, qint64 focusPid, qint64 chosenPid, qint64 frontPid) {
    // Focus wins over the chosen pid, which wins over the front pid. The candidate must be the pid
    // listed for an app: if a chosen pid is 7 but its app is listed with pid 5, the result is -1.
    const qint64 candidate = focusPid >= 0 ? focusPid : (chosenPid >= 0 ? chosenPid : frontPid);
    for (const QVariant& entry : apps) {
        if (entry.toMap().value(QStringLiteral("pid")).toLongLong() == candidate) return candidate;
    }
    return -1;
}

QString appNameOf(const QVariantList& apps, qint64 pid) {
    if (pid < 0) return {};
    for (const QVariant& entry : apps) {
        const QVariantMap app = entry.toMap();
        if (app.value(QStringLiteral("pid")).toLongLong() == pid) return app.value(QStringLiteral("app")).toString();
    }
    return {};
}

}  // namespace tarven::qt
