// Step records against an operation whose request carries a body: a record
// of the size before interface 0.4 cannot receive it.
#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include <string>

#include "ops/op_handle.hpp"

namespace tarven {
namespace {

// A stand-in for an operation that posts a body: one HTTP step, then done.
class PostingOperation final : public Operation {
public:
    // Hands out one POST step and then done. Asking again while that step is open throws
    // StateError, which the tests expect tarven_op_next to report as TARVEN_E_STATE.
    void next(tarven_step& step) override {
        if (open_)
            throw StateError("an HTTP exchange is open; finish it with tarven_op_http_end first");
        if (ended_) {
            step.kind = TARVEN_STEP_DONE;
            return;
        }
        open_ = true;
        step.kind = TARVEN_STEP_HTTP;
        // The views point into the object's own strings, so they stay valid while the operation
        // lives.
        step.method = {"POST", 4};
        step.url = {url_.data(), url_.size()};
        step.http_body = {body_.data(), body_.size()};
    }
    int http_head(int, const tarven_http_header*, std::size_t) override {
        return TARVEN_FLOW_CONTINUE;
    }
    int http_data(std::string_view) override { return TARVEN_FLOW_CONTINUE; }
    // Any end, whatever its status, closes the exchange and finishes the operation.
    void http_end(int, std::string_view) override {
        open_ = false;
        ended_ = true;
    }
    int manifest_result(tarven_manifest**, int*, tarven_view*, std::string& message) override {
        message = "this operation has no manifest result";
        return TARVEN_E_STATE;
    }

private:
    std::string url_ = "http://127.0.0.1:7070/api/v5/settings";
    std::string body_ = "{\"view_distance\":12}";
    bool open_ = false;
    bool ended_ = false;
};

TEST(BodyStepTest, AnOlderStepRecordIsRefusedAndTheExchangeCountsAsOpen) {
    tarven_op* op = new tarven_op{new PostingOperation};
    tarven_error error;
    tarven_error_init(&error);
    tarven_step old{};
    // A record sized for ABI 0.3, which has no room for http_body.
    old.struct_size = TARVEN_STEP_SIZE_0_3;
    EXPECT_EQ(tarven_op_next(op, &old, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message,
                 "this operation sends a request body: tarven_step.struct_size must include "
                 "http_body (ABI 0.4)");
    // The refusal leaves the caller's record untouched: its size and its zeroed kind stay as
    // given.
    EXPECT_EQ(old.struct_size, TARVEN_STEP_SIZE_0_3);
    EXPECT_EQ(old.kind, 0);

    tarven_step full{};
    full.struct_size = TARVEN_STEP_SIZE;
    // The refused call still opened the exchange. The next call therefore finds it open and fails
    // with a state error until the exchange is ended.
    EXPECT_EQ(tarven_op_next(op, &full, &error), TARVEN_E_STATE);
    ASSERT_EQ(tarven_op_http_end(op, TARVEN_TRANSFER_CANCELLED, nullptr, 0, &error), TARVEN_OK);
    ASSERT_EQ(tarven_op_next(op, &full, &error), TARVEN_OK);
    EXPECT_EQ(full.kind, TARVEN_STEP_DONE);
    tarven_op_free(op);
}

TEST(BodyStepTest, TheFullRecordReceivesTheBody) {
    tarven_op* op = new tarven_op{new PostingOperation};
    tarven_error error;
    tarven_error_init(&error);
    tarven_step step{};
    step.struct_size = TARVEN_STEP_SIZE;
    ASSERT_EQ(tarven_op_next(op, &step, &error), TARVEN_OK) << error.message;
    EXPECT_EQ(std::string(step.http_body.data, step.http_body.length), "{\"view_distance\":12}");
    // Freeing a handle whose exchange is still open must be allowed.
    tarven_op_free(op);  // with the exchange still open
}

TEST(BodyStepTest, AHandleWithoutAnOperationIsFreedAlone) {
    // A handle with a null operation must survive both cancel and free.
    tarven_op* empty = new tarven_op{nullptr};
    tarven_op_cancel(empty);
    tarven_op_free(empty);
}

}  // namespace
}  // namespace tarven
