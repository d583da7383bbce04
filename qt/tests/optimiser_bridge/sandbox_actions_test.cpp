// Pause, resume and focus through the bridge's rows, on real children in a
// sandbox, judged by what the kernel shows in /proc.
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <tarven/tarven.h>

#include "qt/tests/album/qstring_printer.hpp"
#include "qt/optimiser/optimize_bridge.hpp"
#include "core/tests/optimiser/child_programs/proc_facts.hpp"
#include "core/tests/optimiser/child_programs/sandbox_children.hpp"
#include "hang_guard.hpp"
#include "signal_log.hpp"
#include "stand_ins.hpp"
#include "core/tests/support/sandbox.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::process_state;
using tarven::test::SandboxChildren;
using tarven::test::SignalLog;
using tarven::test::StandIns;
using tarven::test::thread_classes;
using tarven::test::wait_until;

// Gives an empty map when no row has that id, so reads on it yield invalid variants, false or
// empty lists.
QVariantMap rowOf(const OptimizeBridge& bridge, const QString& id) {
    for (const QVariant& row : bridge.rows()) {
        if (row.toMap().value("id").toString() == id) return row.toMap();
    }
    return {};
}

// A row lists its pids in its own order; sorting makes the comparison ignore that order.
QVariantList sortedPids(const QVariantMap& row) {
    QVariantList pids = row.value("pids").toList();
    std::sort(pids.begin(), pids.end(), [](const QVariant& a, const QVariant& b) { return a.toLongLong() < b.toLongLong(); });
    return pids;
}

// Gives -1 when no app of that name is listed.
qlonglong appPid(const OptimizeBridge& bridge, const QString& app) {
    for (const QVariant& entry : bridge.apps()) {
        if (entry.toMap().value("app").toString() == app) return entry.toMap().value("pid").toLongLong();
    }
    return -1;
}

// Runs `action` and waits for the fresh process report that ends it.
void actAndWaitForReport(SignalLog& log, const std::function<void()>& action) {
    // Counted before the action, so a report already in the log cannot end the wait early.
    const int before = log.count("processesChanged");
    action();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("processesChanged") > before; }, tarven::test::hangGuardMs));
}

TEST(SandboxActions, PauseResumeAndFocusByRows) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    StandIns standIns;
    OptimizeBridge bridge(standIns.missing(), standIns.soundPlayer());
    SignalLog log(bridge);

    actAndWaitForReport(log, [&] { bridge.readProcesses(); });
    // Sorted the same way as sortedPids, so the row's two worker-a pids compare equal whatever
    // their order.
    const QVariantList workerA = {qlonglong(std::min(kids.worker_a1, kids.worker_a2)),
                                  qlonglong(std::max(kids.worker_a1, kids.worker_a2))};
    EXPECT_EQ(sortedPids(rowOf(bridge, "worker-a")), workerA);
    EXPECT_FALSE(rowOf(bridge, "worker-a").value("paused").toBool());
    // A plain reading sets no outcome.
    EXPECT_TRUE(log.names.filter("outcomeChanged").isEmpty());

    // The pause ends with the outcome done and a moved count of 0. In the kernel both worker-a
    // pids reach state 'T', worker_b stays 'S', the row shows paused, and a sound plays.
    actAndWaitForReport(log, [&] { bridge.pause({QStringLiteral("worker-a")}); });
    EXPECT_EQ(bridge.outcome(), QStringLiteral("done"));
    EXPECT_EQ(bridge.movedCount(), 0);
    // wait_until allows for the kernel to show the stop a little after the bridge reports done.
    EXPECT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'T' && process_state(kids.worker_a2) == 'T'; }));
    EXPECT_EQ(process_state(kids.worker_b), 'S');
    EXPECT_TRUE(rowOf(bridge, "worker-a").value("paused").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIns.soundPlays().isEmpty(); }, tarven::test::hangGuardMs));

    // A row with one paused pid, and the unpaused one last: only the paused
    // one is asked for, so the row's resume reads as done.
    const pid_t last = static_cast<pid_t>(workerA.last().toLongLong());
    const pid_t first = static_cast<pid_t>(workerA.first().toLongLong());
    // Only the last pid is resumed, so the row keeps one stopped pid and still reads as paused.
    actAndWaitForReport(log, [&] { bridge.resume({qlonglong(last)}); });
    ASSERT_TRUE(wait_until([&] { return process_state(last) == 'S'; }));
    const QVariantMap halfPaused = rowOf(bridge, "worker-a");
    ASSERT_TRUE(halfPaused.value("paused").toBool());
    // The resume below depends on this order: the pid that now runs comes last in the row's list.
    ASSERT_EQ(halfPaused.value("pids").toList().last().toLongLong(), last);
    actAndWaitForReport(log, [&] { bridge.resume(halfPaused.value("pids").toList()); });
    EXPECT_EQ(bridge.outcome(), QStringLiteral("done"));
    EXPECT_TRUE(wait_until([&] { return process_state(first) == 'S'; }));
    EXPECT_FALSE(rowOf(bridge, "worker-a").value("paused").toBool());

    // Nothing to resume any more, and no such row to pause.
    actAndWaitForReport(log, [&] { bridge.resume(halfPaused.value("pids").toList()); });
    EXPECT_EQ(bridge.outcome(), QStringLiteral("failed"));
    actAndWaitForReport(log, [&] { bridge.pause({QStringLiteral("nope")}); });
    EXPECT_EQ(bridge.outcome(), QStringLiteral("failed"));
    // One sound in all: neither the done resume nor the two failures played one.
    EXPECT_EQ(standIns.soundPlays(), QStringList({"-i complete"}));

    // The work, then the focus on it: another application's threads go to
    // the batch class, and back.
    const qlonglong work = appPid(bridge, "worker-a");
    // Choosing worker-a's app pid names it as the work at once, before any fresh report.
    bridge.chooseWork(work);
    EXPECT_EQ(bridge.workPid(), work);
    EXPECT_EQ(bridge.workName(), QStringLiteral("worker-a"));
    log.names.clear();
    actAndWaitForReport(log, [&] { bridge.toggleFocus(); });
    // The focus toggle announces its outcome before the process report, and that outcome is empty,
    // not done.
    EXPECT_EQ(log.names.first(), QStringLiteral("outcomeChanged"));
    EXPECT_EQ(bridge.outcome(), QString());
    EXPECT_TRUE(bridge.focusing());
    // While focusing, worker_b's threads all report class 3 and the work's threads 0; a second
    // toggle puts worker_b back to 0.
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});
    EXPECT_EQ(thread_classes(kids.worker_a1), std::vector<int>{0});
    EXPECT_EQ(thread_classes(kids.worker_a2), std::vector<int>{0});

    log.names.clear();
    actAndWaitForReport(log, [&] { bridge.toggleFocus(); });
    EXPECT_EQ(log.count("outcomeChanged"), 1);
    EXPECT_EQ(bridge.outcome(), QString());
    EXPECT_FALSE(bridge.focusing());
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
    // Neither toggle of the focus played a sound.
    EXPECT_EQ(standIns.soundPlays().size(), 1);
}

TEST(SandboxActions, APidTakenSinceTheRowWasShownIsNotPaused) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    StandIns standIns;
    OptimizeBridge bridge(standIns.missing(), standIns.soundPlayer());
    SignalLog log(bridge);
    // Field 22 of /proc/PID/stat is the process start time, the same value a report's "start" key
    // carries.
    const std::string startField =
        tarven::test::stat_field_of("/proc/" + std::to_string(kids.worker_b) + "/stat", 22);
    ASSERT_FALSE(startField.empty());
    const std::uint64_t startTime = std::stoull(startField);
    // The row showed the pid for a process that has ended since; the one
    // that has the pid now started later.
    const auto shown = [&](std::uint64_t start) {
        return QJsonDocument::fromJson(QStringLiteral(R"({"processes":[{"pid":%1,"name":"worker-b","app":"worker-b",)"
                                                      R"("rss":1000,"start":%2}],"paused":[],"front":null,"focus":null})")
                                           .arg(kids.worker_b)
                                           .arg(start)
                                           .toUtf8())
            .object();
    };
    // A start one tick earlier than the real one makes the pid look taken by a later process, so
    // the pause fails and worker_b stays 'S'.
    bridge.applyProcesses(shown(startTime - 1));
    actAndWaitForReport(log, [&] { bridge.pause({QStringLiteral("worker-b")}); });
    EXPECT_EQ(bridge.outcome(), QStringLiteral("failed"));
    EXPECT_EQ(process_state(kids.worker_b), 'S');

    // With the real start time the row matches the running process, and the pause goes through.
    bridge.applyProcesses(shown(startTime));
    actAndWaitForReport(log, [&] { bridge.pause({QStringLiteral("worker-b")}); });
    EXPECT_EQ(bridge.outcome(), QStringLiteral("done"));
    EXPECT_TRUE(wait_until([&] { return process_state(kids.worker_b) == 'T'; }));
    // Resumes everything paused, so worker_b is not left stopped after the test.
    tarven_sys_resume_all(nullptr);
}

}  // namespace
