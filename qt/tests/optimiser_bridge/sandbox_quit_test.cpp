// Everything paused or demoted comes back when the application quits, also
// when a termination signal ends it, but not merely because the bridge goes.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <tarven/tarven.h>

#include "qt/optimiser/optimize_bridge.hpp"
#include "core/tests/optimiser/child_programs/proc_facts.hpp"
#include "core/tests/optimiser/child_programs/sandbox_children.hpp"
#include "core/tests/support/sandbox.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::process_state;
using tarven::test::SandboxChildren;
using tarven::test::thread_classes;
using tarven::test::wait_until;

// Copies of sleep named `name` (one application), killed at the end.
class Sleepers {
public:
    Sleepers(const std::string& name, int count) {
        const std::string copy = "/tmp/kids/" + name;
        std::filesystem::create_directories("/tmp/kids");
        std::filesystem::copy_file("/bin/sleep", copy);
        std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
        char* argv[] = {const_cast<char*>(copy.c_str()), const_cast<char*>("600"), nullptr};
        for (int i = 0; i < count; ++i) {
            pid_t pid = 0;
            if (::posix_spawn(&pid, copy.c_str(), nullptr, nullptr, argv, environ) == 0) pids.push_back(pid);
        }
        wait_until([this] { return std::all_of(pids.begin(), pids.end(), [](pid_t pid) { return process_state(pid) == 'S'; }); });
    }
    ~Sleepers() {
        for (const pid_t pid : pids) ::kill(pid, SIGKILL);
        for (const pid_t pid : pids) ::waitpid(pid, nullptr, 0);
    }
    Sleepers(const Sleepers&) = delete;
    Sleepers& operator=(const Sleepers&) = delete;

    // How many of them are stopped, or have a thread outside the normal class.
    int stopped() const {
        return static_cast<int>(std::count_if(pids.begin(), pids.end(), [](pid_t pid) { return process_state(pid) == 'T'; }));
    }
    int slowed() const {
        return static_cast<int>(std::count_if(pids.begin(), pids.end(), [](pid_t pid) { return thread_classes(pid) != std::vector<int>{0}; }));
    }

    std::vector<pid_t> pids;
};

// Runs the busy program to its end; its exit code, or -1 when it did not end
// normally.
int runBusyProgram(const QStringList& arguments) {
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TARVEN_BUSY_PROGRAM), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit) return -1;
    return program.exitCode();
}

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

// When its X server goes away, as at the end of a desktop session, Qt ends
// the program through exit() and its event loop never quits: what it paused
// and slowed comes back all the same.
TEST(SandboxQuit, LosingTheDisplayResumesAndRestores) {
    TARVEN_RUN_IN_SANDBOX();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    SandboxChildren kids;
    // Its socket only in the sandbox's own /tmp, none in the machine's
    // abstract namespace; it names its display on stdout once it is ready.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-nolisten", "local"});
    ASSERT_TRUE(server.waitForReadyRead(10000)) << server.readAllStandardError().toStdString();
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readAllStandardOutput().trimmed());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARVEN_QUIT_PROGRAM),
                  {QString::number(kids.worker_a1), QString::number(kids.worker_a2), QStringLiteral("display")});
    ASSERT_TRUE(program.waitForReadyRead(10000)) << program.readAllStandardError().toStdString();
    ASSERT_EQ(program.readAllStandardOutput(), QByteArray("ready\n"));
    ASSERT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'T'; }));
    ASSERT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});

    server.terminate();
    ASSERT_TRUE(server.waitForFinished(10000));
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
    EXPECT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'S'; }));
}

TEST(SandboxQuit, EndingDuringAPauseLeavesNothingStopped) {
    TARVEN_RUN_IN_SANDBOX();
    Sleepers sleepers("sleeper", 20);
    for (const char* ending : {"quit", "term"}) {
        SCOPED_TRACE(ending);
        EXPECT_EQ(runBusyProgram({"pause", ending, "sleeper"}), 0);
        // The last SIGCONT went before the program ended; give it a moment to land.
        EXPECT_TRUE(wait_until([&] { return sleepers.stopped() == 0; })) << sleepers.stopped() << " still stopped";
        for (const pid_t pid : sleepers.pids) ::kill(pid, SIGCONT);
    }
}

TEST(SandboxQuit, EndingDuringAFocusLeavesNothingSlowed) {
    TARVEN_RUN_IN_SANDBOX();
    Sleepers work("work", 1);
    Sleepers sleepers("sleeper", 50);
    for (const char* ending : {"quit", "term"}) {
        SCOPED_TRACE(ending);
        EXPECT_EQ(runBusyProgram({"focus", ending, "work"}), 0);
        EXPECT_EQ(sleepers.slowed(), 0);
    }
}

TEST(SandboxQuit, WhatAKilledRunLeftComesBackAtTheNextStart) {
    TARVEN_RUN_IN_SANDBOX();
    Sleepers work("work", 1);
    Sleepers sleepers("sleeper", 20);
    const QString data = QStringLiteral("/tmp/data");
    // Two runs at once, each with its own journal; the second leaves the
    // first's alone, since that run is still going.
    QProcess pausing;
    QProcess focusing;
    for (auto [program, arguments] : {std::pair{&pausing, QStringList{"pause", "wait", "sleeper", data}},
                                      std::pair{&focusing, QStringList{"focus", "wait", "work", data}}}) {
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QStringLiteral(TARVEN_BUSY_PROGRAM), arguments);
        ASSERT_TRUE(program->waitForReadyRead(20000));
        ASSERT_EQ(program->readAllStandardOutput(), QByteArray("ready\n"));
    }
    for (QProcess* program : {&pausing, &focusing}) {
        ::kill(static_cast<pid_t>(program->processId()), SIGKILL);
        ASSERT_TRUE(program->waitForFinished(10000));
    }
    EXPECT_EQ(sleepers.stopped(), 20);
    EXPECT_EQ(sleepers.slowed(), 20);
    ASSERT_EQ(QDir(data).entryList({"optimiser-*.journal"}, QDir::Files).size(), 2);

    OptimizeBridge bridge;
    bridge.adoptDataFolder(data);
    EXPECT_TRUE(wait_until([&] { return sleepers.stopped() == 0; }));
    EXPECT_EQ(sleepers.slowed(), 0);
    EXPECT_EQ(QDir(data).entryList({"optimiser-*.journal"}, QDir::Files), QStringList());
}

}  // namespace
