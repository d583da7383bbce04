// The bridge going away while its tasks run: nothing applied afterwards, the
// waiting tidy stopped with its helper, and the end not held up.
#include <signal.h>

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "qt/optimiser/optimize_bridge.hpp"
#include "hang_guard.hpp"
#include "signal_log.hpp"
#include "stand_ins.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::SignalLog;
using tarven::test::StandIns;

TEST(BridgeLifetime, DestroyedWhileTasksRun) {
    StandIns standIns;
    standIns.helperSleeps(600);  // ten minutes: a bridge that waited it out is told apart by far
    auto bridge = std::make_unique<OptimizeBridge>(standIns.helper(), standIns.soundPlayer());
    SignalLog log(*bridge);

    bridge->tidyMemory();
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIns.helperPid() > 0; }, tarven::test::hangGuardMs));
    const auto helper = static_cast<pid_t>(standIns.helperPid());
    ASSERT_EQ(log.names, QStringList({"busyChanged"}));

    // Short readings whose results are posted while or after the bridge goes.
    bridge->readMemory();
    bridge->readProcesses();
    QElapsedTimer ending;
    ending.start();
    bridge.reset();
    EXPECT_LT(ending.elapsed(), 60000);
    EXPECT_EQ(::kill(helper, 0), -1);
    EXPECT_EQ(errno, ESRCH);

    QTest::qWait(100);  // any result still queued runs now, and must be dropped
    EXPECT_EQ(log.names, QStringList({"busyChanged"}));
}

}  // namespace
