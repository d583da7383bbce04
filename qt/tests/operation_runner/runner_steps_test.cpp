// The runner's loop and the exchange's outcomes, seen from an operation that
// records what reaches it: waits in slices and cut short by a cancel, a
// malformed answer, a stalled transfer and a transfer without stall watch.
#include <chrono>
#include <vector>

#include "qt/host/http_exchange.hpp"
#include "runner_fixture.hpp"
#include "scripted_operation.hpp"

namespace {

using namespace std::chrono;
using tarven::host::OperationResult;
using tarven::host::run_operation;
using tarven::host::detail::wait_in_slices;
using tarven::test::ScriptedOperation;
using tarven::test::final_step;
using tarven::test::http_step;
using tarven::test::ScriptedStep;
using tarven::test::StopAt;
using tarven::test::wait_step;

// Cases traced: 45 ms sleeps 20, 20, 5; 0 sleeps not at all; 60 sleeps three slices of 20. With no
// cancel flag the wait is never cut short, so the result is false.
TEST(WaitInSlices, SleepsInSlicesOfAtMost20Milliseconds) {
    const struct {
        std::uint32_t wait_ms;
        std::vector<std::uint32_t> slices;
    } cases[] = {{45, {20, 20, 5}}, {0, {}}, {20, {20}}, {1, {1}}, {60, {20, 20, 20}}};
    for (const auto& c : cases) {
        std::vector<std::uint32_t> slept;
        EXPECT_FALSE(wait_in_slices(c.wait_ms, nullptr, [&](std::uint32_t ms) { slept.push_back(ms); }));
        EXPECT_EQ(slept, c.slices) << "a wait of " << c.wait_ms << " ms";
    }
}

TEST(WaitInSlices, ACancelEndsTheWaitBeforeTheNextSlice) {
    std::atomic<bool> cancel{false};
    std::vector<std::uint32_t> slept;
    // The flag is set during the second slice, so the wait stops before a third slice and returns
    // true.
    const bool cut_short = wait_in_slices(100000, &cancel, [&](std::uint32_t ms) {
        slept.push_back(ms);
        if (slept.size() == 2) cancel = true;
    });
    EXPECT_TRUE(cut_short);
    EXPECT_EQ(slept, (std::vector<std::uint32_t>{20, 20}));

    slept.clear();
    EXPECT_TRUE(wait_in_slices(45, &cancel, [&](std::uint32_t ms) { slept.push_back(ms); }));
    EXPECT_TRUE(slept.empty()) << "a flag already set sleeps not at all";
}

// run() keeps both the handle and the raw operation, so tests can inspect what reached the
// operation after the run. Loop tests free the previous handle before each new run, because run
// overwrites handle_. TearDown frees the last one.
class RunnerSteps : public tarven::test::RunnerTest {
protected:
    // Runs `steps` to their end; the operation stays readable in op_.
    OperationResult run(std::vector<ScriptedStep> steps, const std::atomic<bool>* cancel = nullptr) {
        handle_ = ScriptedOperation::make_handle(std::move(steps), &op_);
        return run_operation(*host_, handle_, cancel);
    }
    void TearDown() override {
        tarven_op_free(handle_);
        RunnerTest::TearDown();
    }

    tarven_op* handle_ = nullptr;
    ScriptedOperation* op_ = nullptr;
};

// The wait step sets the cancel flag as it is handed out. The runner then asks for the next step
// instead of sleeping ten minutes, and the scripted operation answers that second call with its
// cancelled failure.
TEST_F(RunnerSteps, ACancelDuringAWaitAsksForTheNextStepWithoutWaitingItOut) {
    std::atomic<bool> cancel{false};
    ScriptedStep long_wait = wait_step(600000);
    long_wait.on_hand_out = [&] { cancel = true; };
    const auto start = steady_clock::now();
    const OperationResult result = run({long_wait}, &cancel);
    EXPECT_EQ(result.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(result.code, ScriptedOperation::cancelled_code);
    EXPECT_EQ(result.message, "cancelled");
    EXPECT_EQ(op_->next_calls, 2);
    // Generous: the wait itself was ten minutes.
    EXPECT_LT(steady_clock::now() - start, seconds(60));
}

// Kind 9 is not a step kind the runner knows, so it ends as failed. Every case reports code 0 and
// an empty message, because final_step sets only the kind. Three next calls cover the two waits
// and the final step.
TEST_F(RunnerSteps, WaitsThenGoesOnAndPassesOnWhateverTheStepSays) {
    const struct {
        std::int32_t kind;
        std::int32_t result_kind;
    } cases[] = {{TARVEN_STEP_DONE, TARVEN_STEP_DONE}, {TARVEN_STEP_FAILED, TARVEN_STEP_FAILED},
                 {9, TARVEN_STEP_FAILED}};
    for (const auto& c : cases) {
        tarven_op_free(handle_);
        const OperationResult result =
            run({wait_step(0), wait_step(30), final_step(c.kind)});
        EXPECT_EQ(result.kind, c.result_kind) << "step kind " << c.kind;
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(result.message, "");
        EXPECT_EQ(op_->next_calls, 3);
    }
}

// The script has one HTTP step and then ends, so the run finishes as done. The outcome of the
// exchange shows only in what reached the operation: one end marked refused with a non-empty
// reason, and no head or body.
TEST_F(RunnerSteps, AMalformedAnswerIsReportedAsRefusedWithLibcurlsWords) {
    for (const char* path : {"/garbage", "/badlength"}) {
        tarven_op_free(handle_);
        const OperationResult result = run({http_step(server_.https(path), 20000, 20000)});
        EXPECT_EQ(result.kind, TARVEN_STEP_DONE);
        ASSERT_EQ(op_->ends.size(), 1u) << path;
        EXPECT_EQ(op_->ends[0].result, TARVEN_TRANSFER_REFUSED) << path << ": " << op_->ends[0].reason;
        EXPECT_NE(op_->ends[0].reason, "") << path;
        EXPECT_TRUE(op_->heads.empty()) << path;
        EXPECT_EQ(op_->body, "") << path;
    }
}

// A STOP returned from the head callback or the first data callback ends the transfer as cancelled
// with an empty reason. Stopping at the head delivers no body. Stopping at the first chunk keeps
// that chunk and receives no more, so the body is non-empty but shorter than 4 MiB.
TEST_F(RunnerSteps, AnOperationThatWantsNoMoreEndsTheTransferAsCancelled) {
    const std::string content = tarven::test::random_content(4 << 20, 13);
    server_.add_file("f.bin", content);
    for (const StopAt stop_at : {StopAt::head, StopAt::first_chunk}) {
        tarven_op_free(handle_);
        const OperationResult result =
            run({http_step(server_.https("/files/f.bin"), 20000, 20000, stop_at)});
        EXPECT_EQ(result.kind, TARVEN_STEP_DONE);
        ASSERT_EQ(op_->ends.size(), 1u);
        EXPECT_EQ(op_->ends[0].result, TARVEN_TRANSFER_CANCELLED) << op_->ends[0].reason;
        EXPECT_EQ(op_->ends[0].reason, "");
        EXPECT_EQ(op_->heads.size(), 1u);
        if (stop_at == StopAt::head) {
            EXPECT_EQ(op_->body, "");
        } else {
            EXPECT_GT(op_->body.size(), 0u);
            EXPECT_LT(op_->body.size(), content.size()) << "no chunk follows the refused one";
        }
    }
}

TEST_F(RunnerSteps, ASilentServerEndsTheTransferAsStalled) {
    server_.add_file("f.bin", tarven::test::random_content(5000, 11));
    // The stall limit also covers connecting: two seconds leave a busy
    // machine time for the handshake before the head arrives.
    run({http_step(server_.https("/stall/f.bin"), 2000, 60000)});
    ASSERT_EQ(op_->ends.size(), 1u);
    EXPECT_EQ(op_->ends[0].result, TARVEN_TRANSFER_STALLED);
    EXPECT_EQ(op_->ends[0].reason, "the server stopped sending data");
    // The server sends the 200 head and 10 bytes of body, then goes silent.
    ASSERT_EQ(op_->heads.size(), 1u);
    EXPECT_EQ(op_->heads[0].status, 200);
    EXPECT_EQ(op_->body.size(), 10u);
}

TEST_F(RunnerSteps, AStallLimitOfZeroWatchesNoStall) {
    // Ten pauses of 50 ms between chunks: each would end the transfer if 0
    // were taken as a limit.
    const std::string content = tarven::test::random_content(10 * 1024, 12);
    server_.add_file("f.bin", content);
    // A stall limit of 0 with a total limit of 60000 ms.
    run({http_step(server_.https("/drip/f.bin"), 0, 60000)});
    ASSERT_EQ(op_->ends.size(), 1u);
    EXPECT_EQ(op_->ends[0].result, TARVEN_TRANSFER_COMPLETED) << op_->ends[0].reason;
    EXPECT_EQ(op_->body.size(), content.size());
    EXPECT_TRUE(op_->body == content);
}

}  // namespace
