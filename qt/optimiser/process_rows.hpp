// The process report turned into what the Optimize page shows: background
// programs grouped by application (largest first, at most 30), the
// applications that can be given the focus, and which process is the work.
#pragma once

#include <QSet>
#include <QVariantList>

namespace tarven::qt {

// Rows of the processes (maps "id", "name", "app", "pids", "rss", "paused"),
// leaving out the application of the front process.
QVariantList buildRows(const QVariantList& processes, const QSet<qint64>& paused, qint64 frontPid);

// One entry ("app", "pid") per application key, the first process of each,
// ordered by key.
QVariantList buildApps(const QVariantList& processes);

// The work: the focused pid, else the chosen one, else the front one, when
// `apps` shows that candidate; -1 otherwise (no falling through).
qint64 workPidOf(const QVariantList& apps, qint64 focusPid, qint64 chosenPid, qint64 frontPid);

// The application key that `apps` shows for `pid`; empty when none.
QString appNameOf(const QVariantList& apps, qint64 pid);

}  // namespace tarven::qt
