// Everything paused or demoted comes back when the application quits, also
// when a signal ends it, but not merely because the bridge goes; and what a
// run on the same data folder that died left comes back as well.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <tarven/tarven.h>

#include "hang_guard.hpp"
#include "qt/optimiser/optimize_bridge.hpp"
#include "core/tests/optimiser/child_programs/proc_facts.hpp"
#include "core/tests/optimiser/child_programs/sandbox_children.hpp"
#include "core/tests/support/sandbox.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::process_state;
using tarven::test::SandboxChildren;
using tarven::test::thread_classes;
using tarven::test::wait_for_child_event;
using tarven::test::wait_until;

// Generous: these only end a hang.
constexpr std::chrono::seconds hang_bound{60};

// How a program ended, from its wait status: "exit N" or "signal N".
std::string ending(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// A program started as a desktop starts one: every signal at its default and
// none blocked, whatever the test's own runner set. Its input and output are
// pipes; it is killed and reaped at the end, unless it was waited for.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        int input[2] = {-1, -1};
        int output[2] = {-1, -1};
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawnattr_t attributes;
        ::posix_spawnattr_init(&attributes);
        sigset_t all;
        sigset_t none;
        ::sigfillset(&all);
        ::sigemptyset(&none);
        ::posix_spawnattr_setsigdefault(&attributes, &all);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid_ = -1;
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }
    ~Program() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (input_ >= 0) ::close(input_);
        if (output_ >= 0) ::close(output_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }

    // What it wrote up to its first line's end, or up to its end.
    std::string firstLine() {
        std::string line;
        char byte = 0;
        pollfd readable{output_, POLLIN, 0};
        while (line.empty() || line.back() != '\n') {
            if (::poll(&readable, 1, static_cast<int>(std::chrono::milliseconds(hang_bound).count())) != 1 ||
                ::read(output_, &byte, 1) != 1) {
                break;
            }
            line.push_back(byte);
        }
        return line;
    }

    void closeInput() {
        ::close(input_);
        input_ = -1;
    }

    // How it ended, once it has.
    std::string waitForEnd() {
        const auto end = std::chrono::steady_clock::now() + hang_bound;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) return "still running";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        pid_ = -1;
        return ending(status);
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

// Whether the program's one thread sleeps in its event loop's wait with no
// time limit: nothing wakes it but what the test sends. ThreadSanitizer's
// runtime runs a handler at once only when the signal finds the thread in a
// wait it watches; one that lands elsewhere it holds back, and on a busy
// machine it was seen to hold one while the program then slept for good.
bool waitsForeverInItsEventLoop(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    std::string fds;
    std::string count;
    std::string limit;
    file >> number >> fds >> count >> limit;
    const bool endless = (number == SYS_poll && limit == "0xffffffff") || (number == SYS_ppoll && limit == "0x0");
    return endless && process_state(pid) == 'S';
}

QStringList journalsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("optimiser-*.journal")}, QDir::Files);
}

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

// Runs the busy program to its end; how it ended.
std::string runBusyProgram(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {TARVEN_BUSY_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Program program(command);
    return program.waitForEnd();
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

// Every signal whose default ends the program takes the quit's way first;
// then the program ends by that signal all the same.
TEST(SandboxQuit, EveryEndingSignalGivesBackAndStillEndsTheProgram) {
    TARVEN_RUN_IN_SANDBOX();
    // Those that dump core by default: no core files from the test.
    const rlimit no_core{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &no_core), 0);
    SandboxChildren kids;
    const int ending_signals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1, SIGUSR2,   SIGPIPE, SIGALRM,  SIGTERM, SIGXCPU,
                                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSTKFLT, SIGPWR,  SIGRTMIN, SIGRTMAX};
    for (const int signal : ending_signals) {
        SCOPED_TRACE(::strsignal(signal));
        Program program({TARVEN_QUIT_PROGRAM, std::to_string(kids.worker_a1), std::to_string(kids.worker_a2)});
        ASSERT_EQ(program.firstLine(), "ready\n");
        ASSERT_TRUE(wait_for_child_event(kids.worker_a1, WSTOPPED));
        ASSERT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});
        // As a session's end finds it: idle in its loop.
        ASSERT_TRUE(wait_until([&] { return waitsForeverInItsEventLoop(program.pid()); }));

        ASSERT_EQ(::kill(program.pid(), signal), 0);
        EXPECT_EQ(program.waitForEnd(), "signal " + std::to_string(signal));
        EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
        EXPECT_TRUE(wait_for_child_event(kids.worker_a1, WCONTINUED));
        ::kill(kids.worker_a1, SIGCONT);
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
    ASSERT_TRUE(server.waitForReadyRead(tarven::test::hangGuardMs)) << server.readAllStandardError().toStdString();
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readAllStandardOutput().trimmed());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARVEN_QUIT_PROGRAM),
                  {QString::number(kids.worker_a1), QString::number(kids.worker_a2), QStringLiteral("display")});
    ASSERT_TRUE(program.waitForReadyRead(tarven::test::hangGuardMs)) << program.readAllStandardError().toStdString();
    ASSERT_EQ(program.readAllStandardOutput(), QByteArray("ready\n"));
    ASSERT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'T'; }));
    ASSERT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});

    server.terminate();
    ASSERT_TRUE(server.waitForFinished(tarven::test::hangGuardMs));
    ASSERT_TRUE(program.waitForFinished(tarven::test::hangGuardMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
    EXPECT_TRUE(wait_until([&] { return process_state(kids.worker_a1) == 'S'; }));
}

TEST(SandboxQuit, EndingDuringAPauseLeavesNothingStopped) {
    TARVEN_RUN_IN_SANDBOX();
    Sleepers sleepers("sleeper", 20);
    for (const char* ending : {"quit", "term"}) {
        SCOPED_TRACE(ending);
        EXPECT_EQ(runBusyProgram({"pause", ending, "sleeper"}), ending == std::string("quit") ? "exit 0" : "signal 15");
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
        EXPECT_EQ(runBusyProgram({"focus", ending, "work"}), ending == std::string("quit") ? "exit 0" : "signal 15");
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

// Two runs on one data folder: the first is killed with a program paused and
// another slowed; the second, ending the normal way, gives them back.
TEST(SandboxQuit, AnEndingRunGivesBackWhatASiblingThatDiedLeft) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    const std::string data = "/tmp/data";
    Program killed(
        {TARVEN_QUIT_PROGRAM, "--data", data, std::to_string(kids.worker_a1), std::to_string(kids.worker_a2)});
    ASSERT_EQ(killed.firstLine(), "ready\n");
    ASSERT_TRUE(wait_for_child_event(kids.worker_a1, WSTOPPED));
    // Started while the first runs: the first's journal is still its own.
    Program ending({TARVEN_QUIT_PROGRAM, "--data", data, "--until-input", "-", "-"});
    ASSERT_EQ(ending.firstLine(), "ready\n");
    ASSERT_EQ(journalsIn(QString::fromStdString(data)).size(), 1);

    ASSERT_EQ(::kill(killed.pid(), SIGKILL), 0);
    ASSERT_EQ(killed.waitForEnd(), "signal 9");
    EXPECT_EQ(process_state(kids.worker_a1), 'T');
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{3});

    ending.closeInput();
    EXPECT_EQ(ending.waitForEnd(), "exit 0");
    EXPECT_TRUE(wait_for_child_event(kids.worker_a1, WCONTINUED));
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
    EXPECT_EQ(journalsIn(QString::fromStdString(data)), QStringList());
}

// The same while the run goes on: its next process report gives them back.
TEST(SandboxQuit, AProcessReportGivesBackWhatASiblingThatDiedLeft) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    const QString data = QStringLiteral("/tmp/data");
    Program killed({TARVEN_QUIT_PROGRAM, "--data", data.toStdString(), std::to_string(kids.worker_a1),
                    std::to_string(kids.worker_a2)});
    ASSERT_EQ(killed.firstLine(), "ready\n");
    ASSERT_TRUE(wait_for_child_event(kids.worker_a1, WSTOPPED));
    OptimizeBridge bridge;
    bridge.adoptDataFolder(data);
    ASSERT_EQ(journalsIn(data).size(), 1);

    ASSERT_EQ(::kill(killed.pid(), SIGKILL), 0);
    ASSERT_EQ(killed.waitForEnd(), "signal 9");
    QSignalSpy reported(&bridge, &OptimizeBridge::processesChanged);
    bridge.readProcesses();
    ASSERT_TRUE(reported.wait(static_cast<int>(std::chrono::milliseconds(hang_bound).count())));
    EXPECT_TRUE(wait_for_child_event(kids.worker_a1, WCONTINUED));
    EXPECT_EQ(thread_classes(kids.worker_b), std::vector<int>{0});
    EXPECT_EQ(journalsIn(data), QStringList());
}

}  // namespace
