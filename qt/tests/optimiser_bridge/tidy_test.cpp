// The cache tidy with a stand-in privilege helper: its exact command, its
// exit codes, a missing helper and one that outlasts the limit.
#include <signal.h>

#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

#include "qt/tests/album/qstring_printer.hpp"
#include "qt/optimiser/optimize_bridge.hpp"
#include "qt/optimiser/tidy_work.hpp"
#include "hang_guard.hpp"
#include "signal_log.hpp"
#include "stand_ins.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::SignalLog;
using tarven::test::StandIns;

enum class Helper { exits0, exits126, missing, outlasts };

struct Case {
    const char* name;
    Helper helper;
    const char* outcome;
    bool sound;
};

using tarven::test::hangGuardMs;

// The helpers that end by themselves get the hang guard as their limit, so a
// busy machine never turns their outcome into a time-out. The one that sleeps
// must have recorded its start before its limit ends it, or there is nothing
// to check; where the machine is too busy for that, the limit doubles.
constexpr int firstLimitMs = 250;

TEST(Tidy, HelperOutcomes) {
    const Case cases[] = {
        {"exit 0", Helper::exits0, "done", true},
        {"exit 126", Helper::exits126, "needs", false},
        {"helper missing", Helper::missing, "needs", false},
        {"past the limit", Helper::outlasts, "needs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int limitMs = firstLimitMs;; limitMs *= 2) {
            StandIns standIns;
            if (c.helper == Helper::exits126) standIns.helperExits(126);
            if (c.helper == Helper::outlasts) standIns.helperSleeps(600);
            OptimizeBridge bridge(c.helper == Helper::missing ? standIns.missing() : standIns.helper(),
                                  standIns.soundPlayer(), c.helper == Helper::outlasts ? limitMs : hangGuardMs);
            SignalLog log(bridge);

            bridge.tidyMemory();
            EXPECT_TRUE(bridge.busy());
            ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("outcomeChanged") == 1; }, 2 * hangGuardMs));
            EXPECT_EQ(log.names, QStringList({"busyChanged", "memoryChanged", "busyChanged", "outcomeChanged"}));
            EXPECT_FALSE(bridge.busy());
            EXPECT_EQ(bridge.outcome(), QString::fromLatin1(c.outcome));
            EXPECT_EQ(bridge.movedCount(), 0);
            EXPECT_GT(bridge.available(), 0);  // read after the tidy in every case
            if (c.sound) {
                EXPECT_GE(bridge.freed(), 0);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !standIns.soundPlays().isEmpty(); }, hangGuardMs));
                EXPECT_EQ(standIns.soundPlays(), QStringList({"-i complete"}));
            } else {
                EXPECT_EQ(bridge.freed(), -1);
                QTest::qWait(100);  // a sound, had one started, would have logged by now
                EXPECT_TRUE(standIns.soundPlays().isEmpty());
            }
            if (c.helper == Helper::outlasts && standIns.helperPid() == 0) {
                ASSERT_LT(limitMs, hangGuardMs) << "the helper never got as far as recording its start";
                continue;
            }
            if (c.helper != Helper::missing) {
                EXPECT_EQ(standIns.helperArguments(),
                          QStringList({"/bin/sh", "-c", "sync; echo 3 > /proc/sys/vm/drop_caches"}));
            }
            if (c.helper == Helper::outlasts) {
                // Ended with its process object, not left behind.
                EXPECT_EQ(::kill(static_cast<pid_t>(standIns.helperPid()), 0), -1);
                EXPECT_EQ(errno, ESRCH);
            }
            break;
        }
    }
}

TEST(Tidy, FreedIsNeverNegativeAndNeedsBothReadings) {
    using tarven::qt::freedBy;
    EXPECT_EQ(freedBy({100, 0, 300}), 200);
    EXPECT_EQ(freedBy({300, 0, 100}), 0);
    EXPECT_EQ(freedBy({-1, 0, 100}), -1);
    EXPECT_EQ(freedBy({100, 0, -1}), -1);
    EXPECT_EQ(freedBy({100, 1, 300}), -1);
}

}  // namespace
