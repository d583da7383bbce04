// Everything paused or demoted comes back when the application quits, also
// when a termination signal ends it, but not merely because the bridge goes.
#include <signal.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "optimise/optimize_bridge.hpp"
#include "proc_facts.hpp"
#include "sandbox_children.hpp"
#include "support/sandbox.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::process_state;
using tarven::test::SandboxChildren;
using tarven::test::thread_classes;
using tarven::test::wait_until;

int32_t control(int (*entry)(int64_t, int32_t*, tarven_error*), pid_t pid) {
    int32_t result = -1;
    EXPECT_EQ(entry(pid, &result, nullptr), TARVEN_OK);
    return result;
}

// worker-a1 paused, and the focus on worker-a2, so worker-b is demoted.
void pauseAndFocus(const SandboxChildren& kids) {
    ASSERT_EQ(control(&tarven_sys_pause_process, kids.worker_a1), 0);
    ASSERT_EQ(control(&tarven_sys_focus_process, kids.worker_a2), 0);
    ASSERT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'T'; }));
    ASSERT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});
}

TEST(SandboxQuit, QuitResumesAndRestores) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    OptimizeBridge bridge;
    pauseAndFocus(kids);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
    EXPECT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'S'; }));
}

TEST(SandboxQuit, DestroyingTheBridgeResumesNothing) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    {
        OptimizeBridge bridge;
        pauseAndFocus(kids);
    }
    EXPECT_EQ(process_state(kids.worker_a1), 'T');
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});
    tarven_sys_resume_all(nullptr);
}

TEST(SandboxQuit, TerminationSignalsQuitTheNormalWay) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess program;
        program.start(QStringLiteral(TARVEN_QUIT_PROGRAM),
                      {QString::number(kids.worker_a1), QString::number(kids.worker_a2)});
        ASSERT_TRUE(program.waitForReadyRead(10000)) << program.readAllStandardError().toStdString();
        ASSERT_EQ(program.readAllStandardOutput(), QByteArray("ready\n"));
        ASSERT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'T'; }));
        ASSERT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});

        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
        EXPECT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'S'; }));
    }
}

}  // namespace
