// Pause, resume and focus on real children in the sandbox, judged by the
// state letter and the scheduling policy the kernel shows in /proc.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <tarven/tarven.h>

#include "optimiser/control_seams.hpp"
#include "proc_facts.hpp"
#include "sandbox_children.hpp"
#include "support/sandbox.hpp"

namespace {

using tarven::test::process_state;
using tarven::test::SandboxChildren;
using tarven::test::thread_classes;
using tarven::test::thread_policies;
using tarven::test::wait_until;

constexpr int normal = 0;
constexpr int batch = 3;
constexpr int idle = 5;

int32_t pause(pid_t pid) {
    int32_t result = -1;
    EXPECT_EQ(tarven_sys_pause_process(pid, &result, nullptr), TARVEN_OK);
    return result;
}

int32_t resume(pid_t pid) {
    int32_t result = -1;
    EXPECT_EQ(tarven_sys_resume_process(pid, &result, nullptr), TARVEN_OK);
    return result;
}

int32_t focus(pid_t pid) {
    int32_t result = -1;
    EXPECT_EQ(tarven_sys_focus_process(pid, &result, nullptr), TARVEN_OK);
    return result;
}

std::string report() {
    tarven_buffer out{nullptr, 0};
    EXPECT_EQ(tarven_sys_process_list_json(&out, nullptr), TARVEN_OK);
    std::string text(out.data, out.length);
    tarven_buffer_free(&out);
    return text;
}

std::string report_tail() {
    const std::string text = report();
    return text.substr(text.find("],\"front\""));
}

bool reaches(pid_t pid, char state) {
    return wait_until([&] { return process_state(pid) == state; });
}

// Every thread of `pid` has `policy`.
::testing::AssertionResult all_threads(pid_t pid, int policy) {
    for (const auto& [tid, actual] : thread_policies(pid)) {
        if (actual != policy) {
            return ::testing::AssertionFailure() << "thread " << tid << " of " << pid << " has " << actual;
        }
    }
    return ::testing::AssertionSuccess();
}

class SeamsReset {
public:
    ~SeamsReset() { tarven::set_control_seams_for_testing({}); }
};

TEST(SandboxControl, PauseAndResume) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    EXPECT_EQ(pause(kids.worker_a1), 0);
    EXPECT_TRUE(reaches(kids.worker_a1, 'T'));
    EXPECT_EQ(pause(kids.worker_a1), 0);
    EXPECT_EQ(report_tail(), "],\"front\":null,\"focus\":null,\"paused\":[" + std::to_string(kids.worker_a1) + "]}");

    // A missing out result does nothing at all.
    EXPECT_EQ(tarven_sys_pause_process(kids.worker_b, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_sys_resume_process(kids.worker_a1, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_sys_focus_process(kids.worker_b, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(report_tail(), "],\"front\":null,\"focus\":null,\"paused\":[" + std::to_string(kids.worker_a1) + "]}");
    EXPECT_EQ(process_state(kids.worker_a1), 'T');
    EXPECT_EQ(process_state(kids.worker_b), 'S');

    EXPECT_EQ(resume(kids.worker_a1), 0);
    EXPECT_TRUE(reaches(kids.worker_a1, 'S'));
    EXPECT_EQ(resume(kids.worker_a1), 3);

    pid_t unused = 4000;
    while (std::filesystem::exists("/proc/" + std::to_string(unused))) ++unused;
    std::vector<pid_t> refused = {::getpid(), 1, kids.shell, kids.zombie, unused};
    if (const auto other = tarven::test::other_user_process()) refused.push_back(*other);
    for (const pid_t pid : refused) {
        const char before = process_state(pid);
        EXPECT_EQ(pause(pid), 3) << pid;
        EXPECT_EQ(process_state(pid), before) << pid;
    }
    EXPECT_EQ(report_tail(), R"(],"front":null,"focus":null,"paused":[]})");

    // Stopped by someone else: not ours to continue.
    ASSERT_EQ(::kill(kids.worker_b, SIGSTOP), 0);
    ASSERT_TRUE(reaches(kids.worker_b, 'T'));
    EXPECT_EQ(resume(kids.worker_b), 3);
    EXPECT_EQ(process_state(kids.worker_b), 'T');
    ::kill(kids.worker_b, SIGCONT);
    ASSERT_TRUE(reaches(kids.worker_b, 'S'));
}

TEST(SandboxControl, RefusedSignalsAndReusedPids) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    SeamsReset reset;

    tarven::set_control_seams_for_testing({[](int, int) {
        errno = EPERM;
        return -1;
    }});
    EXPECT_EQ(pause(kids.worker_b), 1);
    EXPECT_EQ(process_state(kids.worker_b), 'S');
    tarven::set_control_seams_for_testing({});

    // The pid now names a process with another start time: it gets nothing.
    EXPECT_EQ(pause(kids.worker_b), 0);
    ASSERT_TRUE(reaches(kids.worker_b, 'T'));
    tarven::set_control_seams_for_testing({nullptr, [](std::int64_t pid) {
        auto real = tarven::read_start_time(pid);
        return real ? std::optional<tarven::StartTime>(*real + 1) : real;
    }});
    EXPECT_EQ(resume(kids.worker_b), 3);
    EXPECT_EQ(process_state(kids.worker_b), 'T');
    EXPECT_EQ(report_tail(), R"(],"front":null,"focus":null,"paused":[]})");

    EXPECT_EQ(pause(kids.worker_a1), 3);
    EXPECT_EQ(process_state(kids.worker_a1), 'S');
    tarven::set_control_seams_for_testing({});
    ::kill(kids.worker_b, SIGCONT);
}

TEST(SandboxControl, FocusDemotesOtherApplicationsAndRestoresThem) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    using Classes = std::vector<int>;
    EXPECT_EQ(focus(-1), 0);

    EXPECT_EQ(focus(kids.worker_a1), 0);
    EXPECT_EQ(report_tail(), "],\"front\":null,\"focus\":" + std::to_string(kids.worker_a1) + ",\"paused\":[]}");
    EXPECT_TRUE(all_threads(kids.worker_b, batch));
    EXPECT_TRUE(all_threads(kids.worker_c, batch));
    EXPECT_EQ(thread_classes(kids.threads), (Classes{batch, batch, idle}));
    EXPECT_TRUE(all_threads(kids.worker_a1, normal));
    EXPECT_TRUE(all_threads(kids.worker_a2, normal));
    EXPECT_TRUE(all_threads(kids.shell, normal));
    EXPECT_TRUE(all_threads(::getpid(), normal));

    // A thread born during the focus inherits the batch class; it is restored too.
    ::kill(kids.threads, SIGUSR1);
    ASSERT_TRUE(wait_until([&] { return thread_policies(kids.threads).size() == 4; }));
    EXPECT_EQ(thread_classes(kids.threads), (Classes{batch, batch, batch, idle}));

    EXPECT_EQ(focus(-1), 0);
    EXPECT_TRUE(all_threads(kids.worker_b, normal));
    // Batch and idle before the focus, batch and idle after it.
    EXPECT_EQ(thread_classes(kids.threads), (Classes{normal, normal, batch, idle}));
    EXPECT_TRUE(all_threads(kids.worker_c, batch));
    EXPECT_EQ(report_tail(), R"(],"front":null,"focus":null,"paused":[]})");

    // Focusing a protected process ends the old focus and starts none.
    EXPECT_EQ(focus(kids.worker_b), 0);
    EXPECT_TRUE(all_threads(kids.worker_a1, batch));
    EXPECT_EQ(focus(kids.shell), 3);
    EXPECT_TRUE(all_threads(kids.worker_a1, normal));
    EXPECT_EQ(thread_classes(kids.threads), (Classes{normal, normal, batch, idle}));
    EXPECT_EQ(report_tail(), R"(],"front":null,"focus":null,"paused":[]})");
}

TEST(SandboxControl, ResumeAllUndoesEverything) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    EXPECT_EQ(focus(kids.threads), 0);
    EXPECT_EQ(pause(kids.worker_a2), 0);
    EXPECT_EQ(pause(kids.worker_b), 0);
    ASSERT_TRUE(reaches(kids.worker_b, 'T'));
    EXPECT_TRUE(all_threads(kids.worker_a1, batch));

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tarven_sys_resume_all(nullptr), TARVEN_OK);
        for (const pid_t pid : kids.running()) EXPECT_TRUE(reaches(pid, 'S')) << pid;
        for (const pid_t pid : {kids.worker_a1, kids.worker_a2, kids.worker_b}) {
            EXPECT_TRUE(all_threads(pid, normal)) << pid;
        }
        EXPECT_EQ(thread_classes(kids.threads), (std::vector<int>{normal, batch, idle}));
        EXPECT_EQ(report_tail(), R"(],"front":null,"focus":null,"paused":[]})");
    }
}

}  // namespace
