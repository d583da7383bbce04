// Pause, resume and focus on real children in the sandbox, judged by the
// state letter and the scheduling policy the kernel shows in /proc.
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <tarven/tarven.h>

#include "optimiser/control_seams.hpp"
#include "proc_facts.hpp"
#include "sandbox_children.hpp"
#include "support/sandbox.hpp"

namespace {

using tarven::test::children_of;
using tarven::test::process_state;
using tarven::test::SandboxChildren;
using tarven::test::thread_classes;
using tarven::test::thread_policies;
using tarven::test::wait_until;

// Scheduling policy numbers as Linux reports them: SCHED_OTHER 0, SCHED_BATCH 3 and SCHED_IDLE 5.
constexpr int normal = 0;
constexpr int batch = 3;
constexpr int idle = 5;

// Each wrapper requires the call itself to return TARVEN_OK and hands back the outcome code. In
// these tests 0 means done, 3 means refused or nothing to do, and 1 means sending the signal
// failed. The -1 start shows up if the call never writes the result.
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

// The start time ties the pid to one process, so a pid reused by a later process is left alone.
int32_t pause_started(pid_t pid, tarven::StartTime start_time) {
    int32_t result = -1;
    EXPECT_EQ(tarven_sys_pause_started_process(pid, start_time, &result, nullptr), TARVEN_OK);
    return result;
}

int32_t restore_journal(const std::string& text) {
    int32_t result = -1;
    // The journal text goes in with its length, so it needs no terminating NUL.
    EXPECT_EQ(tarven_sys_restore_control_journal(text.data(), text.size(), &result, nullptr), TARVEN_OK);
    return result;
}

// Returns an empty string when the file cannot be opened.
std::string whole_file(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The journal files in `folder`.
std::vector<std::string> journals_in(const std::string& folder) {
    // Only files named optimiser-*.journal count, so other files in the folder are ignored.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("optimiser-") && name.ends_with(".journal")) found.push_back(entry.path().string());
    }
    return found;
}

std::string boot_id() {
    std::string id;
    // The kernel's boot id, without its newline, as a journal's boot line must carry it.
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), id);
    return id;
}

std::string report() {
    // The library fills the buffer; it is copied into a string and then released with
    // tarven_buffer_free.
    tarven_buffer out{nullptr, 0};
    EXPECT_EQ(tarven_sys_process_list_json(&out, nullptr), TARVEN_OK);
    std::string text(out.data, out.length);
    tarven_buffer_free(&out);
    return text;
}

std::string report_tail() {
    const std::string text = report();
    // Keeps only front, focus and paused, dropping the processes array, whose entries vary from
    // machine to machine.
    return text.substr(text.find("],\"front\""));
}

bool reaches(pid_t pid, char state) {
    // Polls, because a stop or continue signal takes effect only when the kernel next schedules
    // the process. 'T' is stopped and 'S' is sleeping.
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

// Clearing the seams in the destructor also runs when an ASSERT ends the test early, so later
// tests get the real signal and start-time calls.
class SeamsReset {
public:
    ~SeamsReset() { tarven::set_control_seams_for_testing({}); }
};

TEST(SandboxControl, PauseAndResume) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    // A second pause of a process already paused by us still returns 0, and the report lists the
    // pid once.
    EXPECT_EQ(pause(kids.worker_a1), 0);
    EXPECT_TRUE(reaches(kids.worker_a1, 'T'));
    EXPECT_EQ(pause(kids.worker_a1), 0);
    EXPECT_EQ(report_tail(), "],\"front\":null,\"focus\":null,\"paused\":[" + std::to_string(kids.worker_a1) + "]}");

    // A missing out result does nothing at all.
    EXPECT_EQ(tarven_sys_pause_process(kids.worker_b, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    // With a null result pointer each call returns TARVEN_E_INVALID_ARGUMENT, and the report and
    // process states below show nothing changed.
    EXPECT_EQ(tarven_sys_resume_process(kids.worker_a1, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_sys_focus_process(kids.worker_b, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(report_tail(), "],\"front\":null,\"focus\":null,\"paused\":[" + std::to_string(kids.worker_a1) + "]}");
    EXPECT_EQ(process_state(kids.worker_a1), 'T');
    EXPECT_EQ(process_state(kids.worker_b), 'S');

    EXPECT_EQ(resume(kids.worker_a1), 0);
    EXPECT_TRUE(reaches(kids.worker_a1, 'S'));
    // Once resumed there is nothing of ours left to continue, so a second resume is refused with
    // 3.
    EXPECT_EQ(resume(kids.worker_a1), 3);

    // Probes /proc upward from 4000 for a pid with no process behind it.
    pid_t unused = 4000;
    while (std::filesystem::exists("/proc/" + std::to_string(unused))) ++unused;
    // The test process itself, init, the protected shell, the zombie, the unused pid and, if one
    // exists, another user's process must each be refused with 3 and keep their state.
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
    // Only processes stopped by this library are resumed; a stop sent from outside is refused and
    // stays in force.
    EXPECT_EQ(resume(kids.worker_b), 3);
    EXPECT_EQ(process_state(kids.worker_b), 'T');
    ::kill(kids.worker_b, SIGCONT);
    ASSERT_TRUE(reaches(kids.worker_b, 'S'));
}

TEST(SandboxControl, RefusedSignalsAndReusedPids) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    SeamsReset reset;

    // The first seam replaces signal sending; making it fail with EPERM turns the pause result
    // into 1 and leaves the child sleeping.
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
    // The second seam replaces the start-time read. Adding 1 makes the paused worker_b look like
    // another process, so resume refuses it, leaves it stopped and drops it from the paused list.
    // Under the same seam a fresh pause of worker_a1 is refused too.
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
    // Ending a focus when none is set still returns 0.
    EXPECT_EQ(focus(-1), 0);

    // Focusing worker_a1 moves every thread of the other applications to batch, except that idle
    // threads stay idle. worker_a2 shares the worker-a key and stays normal, as do the protected
    // shell and the test process.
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
    // The threads child answers SIGUSR1 by starting a thread, which takes the batch class from its
    // demoted parent thread; the wait is for the fourth thread to show.
    ASSERT_TRUE(wait_until([&] { return thread_policies(kids.threads).size() == 4; }));
    EXPECT_EQ(thread_classes(kids.threads), (Classes{batch, batch, batch, idle}));

    // Only threads the focus demoted go back to normal. The thread that was batch before the focus
    // stays batch, and so does worker_c, which was batch throughout.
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
    // The focused threads child itself is not demoted, so after the undo it must show its starting
    // classes, normal, batch and idle.
    EXPECT_EQ(focus(kids.threads), 0);
    EXPECT_EQ(pause(kids.worker_a2), 0);
    EXPECT_EQ(pause(kids.worker_b), 0);
    ASSERT_TRUE(reaches(kids.worker_b, 'T'));
    EXPECT_TRUE(all_threads(kids.worker_a1, batch));

    // The second round runs resume_all with nothing left to undo and must leave the same state, so
    // repeating it is harmless.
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

TEST(SandboxControl, PausesOnlyTheProcessShown) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    const auto start_time = tarven::read_start_time(kids.worker_b);
    ASSERT_TRUE(start_time);
    // Shown with another start time: the pid names another process now.
    EXPECT_EQ(pause_started(kids.worker_b, *start_time + 1), 3);
    EXPECT_EQ(process_state(kids.worker_b), 'S');
    EXPECT_EQ(report_tail(), R"(],"front":null,"focus":null,"paused":[]})");
    EXPECT_EQ(pause_started(kids.worker_b, *start_time), 0);
    EXPECT_TRUE(reaches(kids.worker_b, 'T'));
    EXPECT_EQ(resume(kids.worker_b), 0);
}

TEST(SandboxControl, ChildrenForkedDuringTheFocusGetTheNormalClassBack) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    // The test waits for kids.threads to have exactly one child after SIGUSR2. That child is born
    // during the focus with the batch class, and ending the focus must restore it to normal even
    // though it did not exist when the focus began.
    EXPECT_EQ(focus(kids.worker_a1), 0);
    ::kill(kids.threads, SIGUSR2);
    ASSERT_TRUE(wait_until([&] { return children_of(kids.threads).size() == 1; }));
    const pid_t forked = children_of(kids.threads).front();
    EXPECT_EQ(thread_classes(forked), std::vector<int>{batch});

    EXPECT_EQ(focus(-1), 0);
    EXPECT_EQ(thread_classes(forked), std::vector<int>{normal});
    EXPECT_EQ(thread_classes(kids.threads), (std::vector<int>{normal, batch, idle}));
    EXPECT_TRUE(all_threads(kids.worker_c, batch));
}

TEST(SandboxControl, TheJournalIsWrittenBeforeAndGoesWhenNothingIsLeft) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    SeamsReset reset;
    // Inside the sandbox this folder is on the private /tmp. No journal file appears until
    // something is actually done.
    const std::string folder = "/tmp/data";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(tarven_sys_keep_control_journal(folder.c_str(), nullptr), TARVEN_OK);
    EXPECT_TRUE(journals_in(folder).empty());

    // At the moment of the signal, the journal already names the process.
    static std::string seen_at_signal;
    // The seam lambda captures nothing, so it collects text through this static string and repeats
    // the folder literal. It reads every journal before forwarding the real signal through
    // pidfd_send_signal.
    seen_at_signal.clear();
    tarven::set_control_seams_for_testing({[](int pidfd, int signal) {
        for (const std::string& journal : journals_in("/tmp/data")) seen_at_signal += whole_file(journal);
        return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0U));
    }});
    ASSERT_EQ(pause(kids.worker_a1), 0);
    const auto start_time = tarven::read_start_time(kids.worker_a1);
    ASSERT_TRUE(start_time);
    // A paused entry is written as "paused <pid> <start time>", and it must already be on disk
    // when the stop signal is sent.
    const std::string line = "paused " + std::to_string(kids.worker_a1) + " " + std::to_string(*start_time) + "\n";
    EXPECT_NE(seen_at_signal.find(line), std::string::npos) << seen_at_signal;
    tarven::set_control_seams_for_testing({});

    ASSERT_EQ(journals_in(folder).size(), 1U);
    const std::string journal = journals_in(folder).front();
    struct stat status {};
    ASSERT_EQ(::stat(journal.c_str(), &status), 0);
    // Only the permission bits are compared; the journal must be readable and writable by its
    // owner alone.
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    EXPECT_EQ(focus(kids.worker_a2), 0);
    // Each process the focus demotes gets its own "demoted <pid> ..." line in the same journal.
    EXPECT_NE(whole_file(journal).find("\ndemoted " + std::to_string(kids.worker_b) + " "), std::string::npos);

    // After the resume the demotions still need undoing, so the file stays. Ending the focus
    // leaves nothing recorded, and the file is removed.
    EXPECT_EQ(resume(kids.worker_a1), 0);
    EXPECT_EQ(journals_in(folder).size(), 1U);
    EXPECT_EQ(focus(-1), 0);
    EXPECT_TRUE(journals_in(folder).empty());
}

TEST(SandboxControl, AJournalGivesBackWhatAKilledRunLeft) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    const std::string folder = "/tmp/data";
    std::filesystem::create_directory(folder);
    // The forked run reports through this pipe whether keeping the journal, the pause and the
    // focus all succeeded, and then blocks forever so it can be killed with its changes still in
    // place.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t run = ::fork();
    if (run == 0) {
        const bool kept = tarven_sys_keep_control_journal(folder.c_str(), nullptr) == TARVEN_OK;
        int32_t paused = -1;
        int32_t focused = -1;
        tarven_sys_pause_process(kids.worker_a1, &paused, nullptr);
        tarven_sys_focus_process(kids.worker_a2, &focused, nullptr);
        const char answer = kept && paused == 0 && focused == 0 ? '1' : '0';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &answer, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);  // a run that dies before it answers ends the read
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, '1');
    // The run has sent the stop; the child stops once it next runs, which on
    // a busy machine can be a while.
    ASSERT_TRUE(tarven::test::wait_for_child_event(kids.worker_a1, WSTOPPED));
    // The journal the killed run will leave behind, read while that run is still alive.
    ASSERT_EQ(journals_in(folder).size(), 1U);
    const std::string text = whole_file(journals_in(folder).front());

    // While that run goes on, what it did is its own to undo.
    EXPECT_EQ(restore_journal(text), 3);
    EXPECT_EQ(process_state(kids.worker_a1), 'T');

    ::kill(run, SIGKILL);
    ::waitpid(run, nullptr, 0);
    // Killing the run undoes nothing by itself. Restoring the same text now returns 0, continues
    // worker_a1 and puts every demoted thread back, while worker_c's own batch class and the test
    // process are left as they were.
    EXPECT_EQ(process_state(kids.worker_a1), 'T');
    EXPECT_TRUE(all_threads(kids.worker_b, batch));
    EXPECT_EQ(restore_journal(text), 0);
    EXPECT_TRUE(tarven::test::wait_for_child_event(kids.worker_a1, WCONTINUED));
    EXPECT_TRUE(all_threads(kids.worker_b, normal));
    EXPECT_TRUE(all_threads(kids.worker_a2, normal));
    EXPECT_EQ(thread_classes(kids.threads), (std::vector<int>{normal, batch, idle}));
    EXPECT_TRUE(all_threads(kids.worker_c, batch));
    EXPECT_TRUE(all_threads(::getpid(), normal));
}

// A hand-written journal: its boot id, an offset added to worker_c's real start time, and the
// state worker_c must show after the restore.
struct ForgedJournalCase {
    std::string boot;
    tarven::StartTime start_offset;
    char state_after;
};

TEST(SandboxControl, AJournalActsOnlyOnTheProcessesItRecorded) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    const auto start_time = tarven::read_start_time(kids.worker_c);
    ASSERT_TRUE(start_time);
    const ForgedJournalCase cases[] = {
        {boot_id(), 0, 'S'},
        {boot_id(), 1, 'T'},             // the pid now names a later process
        {"another-boot-id", 0, 'T'},     // start times of another boot name nothing
    };
    for (const ForgedJournalCase& c : cases) {
        // worker_c is stopped from outside before each restore; only a journal entry naming its
        // true start time on this boot may continue it.
        ASSERT_EQ(::kill(kids.worker_c, SIGSTOP), 0);
        ASSERT_TRUE(reaches(kids.worker_c, 'T'));
        // Owned by a run that is gone (pid 1 never has this start time).
        const std::string text = "tarven optimiser journal 1\nboot " + c.boot + "\nowner 1 1\npaused " +
                                 std::to_string(kids.worker_c) + " " + std::to_string(*start_time + c.start_offset) +
                                 "\n";
        EXPECT_EQ(restore_journal(text), 0) << text;
        EXPECT_TRUE(reaches(kids.worker_c, c.state_after)) << text;
        ::kill(kids.worker_c, SIGCONT);
    }
}

}  // namespace
