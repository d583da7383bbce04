/*
 * Runs the privilege helper that drops the kernel's clean caches, with a reading of available
 * memory before and after, and turns the two readings into bytes gained. runHelper waits in slices
 * of at most 50 ms so that a set stop flag is seen quickly, and it never returns with the helper
 * still running. freedBy trusts the readings only when the run ended with status 0.
 */
#include "qt/optimiser/tidy_work.hpp"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include "qt/optimiser/core_reports.hpp"

namespace tarven::qt {

namespace {

// How often a waiting tidy looks at its stop request.
constexpr int slice_ms = 50;

int runHelper(const QString& helper, int limitMs, const std::atomic<bool>& stop) {
    QProcess process;
    // The command is fixed: nothing from outside enters it.
    process.start(helper,
                  {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                   QStringLiteral("sync; echo 3 > /proc/sys/vm/drop_caches")},
                  QIODevice::ReadWrite);
    const QDeadlineTimer deadline(limitMs);
    bool finished = false;
    // A negative remainingTime, which waitForStarted would take as no limit, is clamped to 0.
    if (process.waitForStarted(std::max(0, static_cast<int>(deadline.remainingTime())))) {
        while (!stop.load(std::memory_order_acquire) && !deadline.hasExpired()) {
            // Each wait lasts at most 50 ms, and at least 1 ms. With a limit of 2000 that is about
            // 40 slices, the last one shorter.
            const auto remaining = static_cast<int>(std::min<qint64>(deadline.remainingTime(), slice_ms));
            if (process.waitForFinished(std::max(remaining, 1))) {
                finished = true;
                break;
            }
            // Ends the loop once the helper is gone without waitForFinished reporting it finished,
            // instead of spinning until the deadline.
            if (process.state() == QProcess::NotRunning) break;
        }
    }
    // Reached on stop, on timeout or after a failed start; the helper is killed and reaped for up
    // to 1 s.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? 0 : 1;
}

}  // namespace

Tidy tidyWork(const QString& helper, int limitMs, const std::atomic<bool>& stop) {
    Tidy tidy;
    tidy.before = readAvailableMemory();
    tidy.status = runHelper(helper, limitMs, stop);
    tidy.after = readAvailableMemory();
    return tidy;
}

qint64 freedBy(const Tidy& tidy) {
    if (tidy.status != 0 || tidy.before < 0 || tidy.after < 0) return -1;
    // Before 1000 and after 1500 gives 500; after 900 gives 0.
    return std::max<qint64>(tidy.after - tidy.before, 0);
}

}  // namespace tarven::qt
