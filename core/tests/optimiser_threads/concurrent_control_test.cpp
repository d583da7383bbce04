// The optimiser bridge calls the entry points from overlapping task threads
// and resume-all from the GUI thread. Eight threads mix all of them on the
// sandbox's children; afterwards everything is running in its own class.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <tarven/tarven.h>

#include "proc_facts.hpp"
#include "sandbox_children.hpp"
#include "support/sandbox.hpp"

namespace {

using tarven::test::SandboxChildren;

void call_reports(std::atomic<int>& failures) {
    // Each report entry point is called once; a non-OK status, a null buffer, or text not starting
    // with '{' counts as a failure. The null check comes before the first byte is read.
    for (auto entry : {tarven_sys_process_list_json, tarven_sys_memory_report_json, tarven_sys_scratch_report_json}) {
        tarven_buffer out{nullptr, 0};
        tarven_error error;
        tarven_error_init(&error);
        if (entry(&out, &error) != TARVEN_OK || out.data == nullptr || out.data[0] != '{') ++failures;
        tarven_buffer_free(&out);
    }
}

TEST(OptimiserThreads, EightThreadsMixEveryEntryPoint) {
    TARVEN_RUN_IN_SANDBOX();
    SandboxChildren kids;
    // -1 is among the targets, so calls with no valid child are mixed in with the rest.
    const std::vector<pid_t> targets = {kids.worker_a1, kids.worker_a2, kids.worker_b, kids.threads, kids.shell, -1};
    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Each thread starts at its own index, and the operation is (round + t) % 6, so thread
            // 1 begins on target 1 with focus (2).
            for (std::size_t round = static_cast<std::size_t>(t); !stop.load(); ++round) {
                const pid_t pid = targets[round % targets.size()];
                int32_t result = -1;
                tarven_error error;
                tarven_error_init(&error);
                int status = TARVEN_OK;
                switch ((round + static_cast<std::size_t>(t)) % 6) {
                    case 0: status = tarven_sys_pause_process(pid, &result, &error); break;
                    case 1: status = tarven_sys_resume_process(pid, &result, &error); break;
                    case 2: status = tarven_sys_focus_process(pid, &result, &error); break;
                    case 3: status = tarven_sys_resume_all(&error); result = 0; break;
                    // The level must be 2; it is mapped to 0 on success and to -1 otherwise, so
                    // the shared check below catches any other level.
                    case 4: status = tarven_sys_control_level(&result, &error); result = result == 2 ? 0 : -1; break;
                    default: call_reports(failures); result = 0; break;
                }
                // Only the results 0, 1 and 3 pass.
                if (status != TARVEN_OK || result < 0 || result == 2 || result > 3) ++failures;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    stop = true;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);

    // With the threads joined, a final resume-all must leave every running child asleep ('S')
    // rather than stopped, with policy 0 on each thread, and with classes 0, 3 and 5 on the
    // threaded child.
    ASSERT_EQ(tarven_sys_resume_all(nullptr), TARVEN_OK);
    for (const pid_t pid : kids.running()) {
        EXPECT_TRUE(tarven::test::wait_until([&] { return tarven::test::process_state(pid) == 'S'; })) << pid;
    }
    for (const pid_t pid : {kids.worker_a1, kids.worker_a2, kids.worker_b, kids.shell}) {
        for (const auto& [tid, policy] : tarven::test::thread_policies(pid)) EXPECT_EQ(policy, 0) << tid;
    }
    EXPECT_EQ(tarven::test::thread_classes(kids.threads), (std::vector<int>{0, 3, 5}));
}

}  // namespace
