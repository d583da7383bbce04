// The process members against real children started through /bin/sh.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "qt/host/linux_process_service.hpp"
#include "core/tests/support/temp_dir.hpp"

namespace {

using namespace tarven::host::detail;

// Result of one spawn: status starts at -1 and child at null, so a spawn that writes neither stays
// recognisable in a failed check.
struct Spawned {
    std::int32_t status = -1;
    ChildProcess* child = nullptr;
};

Spawned spawn(const std::vector<std::string>& arguments, bool capture = false,
              const std::string& working_dir = {}) {
    // The views point into the caller's strings, which stay alive until proc_spawn has returned,
    // since the call finishes inside this function.
    std::vector<tarven_view> views;
    for (const std::string& a : arguments) views.push_back({a.data(), a.size()});
    tarven_process_spec spec{};
    // struct_size is filled with this build's size of the spec, and every field not set here stays
    // zero from the value-initialisation.
    spec.struct_size = sizeof spec;
    spec.argv = views.data();
    spec.argc = views.size();
    // An empty working_dir gives a view of size zero; the working-folder test below passes a real
    // folder the same way.
    spec.working_dir = {working_dir.data(), working_dir.size()};
    spec.capture = capture ? 1 : 0;
    void* handle = nullptr;
    Spawned result;
    // Status 0 means the child started, and the handle is then the service's ChildProcess; a null
    // first argument is used for every service call in these tests.
    result.status = proc_spawn(nullptr, &spec, &handle);
    result.child = static_cast<ChildProcess*>(handle);
    return result;
}

Spawned shell(const std::string& script, bool capture = false, const std::string& folder = {}) {
    return spawn({"/bin/sh", "-c", script}, capture, folder);
}

struct Ending {
    std::int32_t status, exited, code;
};

// The starting values -1, -1 and -100 differ from any real answer, so outputs that proc_wait
// leaves unwritten show up as failures. A timeout of -1 waits until the end, 0 only looks, and a
// positive count waits that many milliseconds.
Ending wait_for(ChildProcess* child, std::int32_t timeout_ms) {
    Ending e{-1, -1, -100};
    e.status = proc_wait(nullptr, child, timeout_ms, &e.exited, &e.code);
    return e;
}

std::string read_all(ChildProcess* child) {
    std::string text;
    char buffer[7];  // small, so that reads come in several pieces
    for (;;) {
        std::size_t count = 0;
        // Each piece must succeed. A count of zero marks the end of the output, and it comes at
        // once for a child started without capture.
        EXPECT_EQ(proc_read(nullptr, child, buffer, sizeof buffer, &count), 0);
        if (count == 0) return text;
        text.append(buffer, count);
    }
}

TEST(ProcessService, ReportsExitCodesAndSignals) {
    struct Case {
        const char* script;
        std::int32_t code;
    } cases[] = {{"exit 3", 3}, {"exit 0", 0}, {"kill -9 $$", -9}, {"kill -15 $$", -15}};
    for (const Case& c : cases) {
        const Spawned s = shell(c.script);
        ASSERT_EQ(s.status, 0) << c.script;
        const Ending first = wait_for(s.child, -1);
        EXPECT_EQ(first.status, 0);
        EXPECT_EQ(first.exited, 1);
        EXPECT_EQ(first.code, c.code) << c.script;
        // A second wait answers at once from the stored status.
        const Ending again = wait_for(s.child, 0);
        EXPECT_EQ(again.exited, 1);
        EXPECT_EQ(again.code, c.code);
        EXPECT_EQ(proc_kill(nullptr, s.child, 1), 0) << "kill after the reap sends nothing";
        // Release comes only after the reap here; the release test below covers a child that is
        // still running.
        proc_release(nullptr, s.child);
    }
}

TEST(ProcessService, TimedWaitOnARunningChildAndPoliteKill) {
    const Spawned s = spawn({"/bin/sleep", "5"});
    ASSERT_EQ(s.status, 0);
    // With timeout 0 on a running child the call still succeeds with status 0 but reports exited
    // 0.
    const Ending now = wait_for(s.child, 0);
    EXPECT_EQ(now.status, 0);
    EXPECT_EQ(now.exited, 0);
    const auto start = std::chrono::steady_clock::now();
    const Ending briefly = wait_for(s.child, 60);
    EXPECT_EQ(briefly.exited, 0);
    // While the child lives, the timed wait must not return before its 60 ms have passed.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
    // Mode 0 is the polite stop: the sleep ends by signal 15, which the wait below sees as code
    // -15.
    ASSERT_EQ(proc_kill(nullptr, s.child, 0), 0);
    const Ending ended = wait_for(s.child, -1);
    EXPECT_EQ(ended.code, -15);
    proc_release(nullptr, s.child);
}

TEST(ProcessService, KillOfAChildThatEndedButIsNotReapedSucceeds) {
    const Spawned s = shell("exit 0");
    ASSERT_EQ(s.status, 0);
    siginfo_t info{};
    // Wait for the end without reaping, so that the pid is still a zombie.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(s.child->pid), &info, WEXITED | WNOWAIT), 0);
    // Sending to a zombie still counts as success, and the later wait still reaps it and reads its
    // exit 0.
    EXPECT_EQ(proc_kill(nullptr, s.child, 0), 0);
    EXPECT_EQ(wait_for(s.child, -1).code, 0);
    proc_release(nullptr, s.child);
}

TEST(ProcessService, CaptureJoinsBothStreamsInOnePipe) {
    // The three echo lines run one after another, so with both streams on one pipe their text
    // arrives in script order.
    const Spawned captured = shell("echo out; echo err >&2; echo more", true);
    ASSERT_EQ(captured.status, 0);
    EXPECT_EQ(read_all(captured.child), "out\nerr\nmore\n");
    EXPECT_EQ(wait_for(captured.child, -1).code, 0);
    proc_release(nullptr, captured.child);

    const Spawned plain = shell("exit 0");
    ASSERT_EQ(plain.status, 0);
    // Without capture there is no pipe, marked by output -1, and reading gives empty text at once.
    EXPECT_EQ(plain.child->output, -1);
    EXPECT_EQ(read_all(plain.child), "");
    wait_for(plain.child, -1);
    proc_release(nullptr, plain.child);
}

TEST(ProcessService, APipeIsNotInheritedByAnotherChild) {
    const Spawned first = spawn({"/bin/sleep", "5"}, true);
    ASSERT_EQ(first.status, 0);
    // The probe asks whether the descriptor number of the first child's pipe exists in the second
    // child's shell; "closed" means that descriptor did not pass across the second spawn.
    const std::string probe =
        "test -e /proc/self/fd/" + std::to_string(first.child->output) + " && echo open || echo closed";
    const Spawned second = shell(probe, true);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(read_all(second.child), "closed\n");
    wait_for(second.child, -1);
    proc_release(nullptr, second.child);
    // The other kill mode stops the five-second sleep, so the test need not wait for it to run
    // out.
    proc_kill(nullptr, first.child, 1);
    wait_for(first.child, -1);
    proc_release(nullptr, first.child);
}

TEST(ProcessService, StartsInTheWorkingFolderWithoutMovingTheHost) {
    tarven::test::TempDir folder;
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    // pwd -P prints the path with symbolic links resolved, so it is compared with realpath of the
    // folder rather than with the path as given.
    const Spawned s = spawn({"/bin/pwd", "-P"}, true, folder.path());
    ASSERT_EQ(s.status, 0);
    char real[4096];
    ASSERT_NE(::realpath(folder.path().c_str(), real), nullptr);
    EXPECT_EQ(read_all(s.child), std::string(real) + "\n");
    wait_for(s.child, -1);
    proc_release(nullptr, s.child);
    char after[4096];
    // The host's own working folder must read the same after the spawn as before it.
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

TEST(ProcessService, ProgramsThatCannotStart) {
    tarven::test::TempDir folder;
    const std::string not_executable = folder.write("script.sh", "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(::chmod(not_executable.c_str(), 0644), 0);
    struct Case {
        std::string program;
        std::int32_t status;
    } cases[] = {{"/nonexistent/program", 1}, {not_executable, 4}, {"sh", 1}};
    for (const Case& c : cases) {
        const Spawned s = spawn({c.program});
        EXPECT_EQ(s.status, c.status) << c.program;
        EXPECT_EQ(s.child, nullptr);
    }
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie), or '-' when the
// process is gone.
char process_state(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file == -1) return '-';
    char text[512];
    // One byte is kept spare; 511 bytes reach well past the state field, which comes early in the
    // line.
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    // A failed or empty read is treated the same as a process that is gone.
    if (length <= 0) return '-';
    const std::string stat(text, static_cast<std::size_t>(length));
    // The command name in parentheses may itself hold spaces or ')', so the search takes the last
    // ')'; the state letter sits two characters after it, as in "1234 (sleep) S ...".
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '-' : stat[close + 2];
}

TEST(ProcessService, ReleaseLeavesARunningChildRunningAndReapsItLater) {
    // It ends when the test ends it, not after a time a busy machine may
    // already have spent before the first look.
    const Spawned s = spawn({"/bin/sleep", "600"}, true);
    ASSERT_EQ(s.status, 0);
    // The pid is copied before release, because the handle is not touched afterwards.
    const pid_t pid = s.child->pid;
    proc_release(nullptr, s.child);
    const char running = process_state(pid);
    // proc_release must not stop the child: it is still sleeping or running.
    ASSERT_TRUE(running == 'S' || running == 'R') << "still running after release: " << running;
    // Unreaped until it ends, so the pid is still this child's.
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // Once it has ended the reaper collects it: no zombie remains.
    const auto hang_guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    char state = process_state(pid);
    // The loop polls every 10 ms. The two-minute guard only ends it if the child is never
    // collected, and the check below then fails.
    while (state != '-' && std::chrono::steady_clock::now() < hang_guard) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state = process_state(pid);
    }
    EXPECT_EQ(state, '-') << "the child should be gone, not a zombie";
}

}  // namespace
