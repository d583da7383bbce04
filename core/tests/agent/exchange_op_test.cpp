// The exchange operation's steps: one HTTP step, the refusals out of order,
// cancel at every point, the answer cap and the transfer outcome.
#include <string>

#include "agent_call_fixture.hpp"

namespace tarven::test {
namespace {

// The cap is 4194304 bytes, that is 4 × 1024 × 1024. A body of exactly this size is accepted and
// one byte more is cut off, as the last tests show.
constexpr std::size_t cap = 4194304;

// Every test starts from a fresh GET_SETTINGS operation made in SetUp. Each helper resets error_
// first, so a message always belongs to the call just made.
class ExchangeOpTest : public AgentCallTest {
protected:
    void SetUp() override {
        CallSpec spec;
        spec.call = TARVEN_AGENT_GET_SETTINGS;
        ASSERT_NE(made(spec), nullptr);
    }

    int next(tarven_step& step) {
        // The step is zeroed and its size set before every call, so nothing from an earlier step
        // can satisfy a later check.
        step = tarven_step{};
        step.struct_size = sizeof step;
        tarven_error_init(&error_);
        return tarven_op_next(op_, &step, &error_);
    }
    int head(int status, std::int32_t* flow) {
        tarven_error_init(&error_);
        // The head is delivered with no header list, only a status.
        return tarven_op_http_head(op_, status, nullptr, 0, flow, &error_);
    }
    int data(std::string_view chunk, std::int32_t* flow) {
        tarven_error_init(&error_);
        return tarven_op_http_data(op_, chunk.data(), chunk.size(), flow, &error_);
    }
    int end(int outcome) {
        tarven_error_init(&error_);
        // The outcome is sent with an empty message of length 0.
        return tarven_op_http_end(op_, outcome, "", 0, &error_);
    }
    // Only the status is kept. The buffer is freed right away because the tests here care about
    // whether a result exists, not its text.
    int result_status() {
        tarven_buffer buffer{};
        tarven_error_init(&error_);
        const int status = tarven_op_result_json(op_, &buffer, &error_);
        tarven_buffer_free(&buffer);
        return status;
    }
    // After a cancel, tarven_op_next still returns TARVEN_OK. It reports the cancellation as a
    // FAILED step with failure code 10 and this message.
    void expect_cancelled_step() {
        tarven_step step;
        ASSERT_EQ(next(step), TARVEN_OK);
        EXPECT_EQ(step.kind, TARVEN_STEP_FAILED);
        EXPECT_EQ(step.failure_code, 10);
        EXPECT_EQ(std::string(step.message.data, step.message.length), "The request was cancelled.");
    }
};

// Every wrong-order call returns TARVEN_E_STATE with a message naming the expected order: next,
// then head, then data, then end. The exchange that follows still completes normally, so none of
// the refusals changed the operation's state.
TEST_F(ExchangeOpTest, OutOfOrderCallsLeaveTheStateAlone) {
    std::int32_t flow = -1;
    const std::string no_exchange =
        "no HTTP exchange is open; call tarven_op_next and perform the HTTP step first";
    EXPECT_EQ(head(200, &flow), TARVEN_E_STATE);
    EXPECT_EQ(error_.message, no_exchange);
    EXPECT_EQ(data("x", &flow), TARVEN_E_STATE);
    EXPECT_EQ(error_.message, no_exchange);
    EXPECT_EQ(end(0), TARVEN_E_STATE);
    EXPECT_EQ(error_.message, no_exchange);
    EXPECT_EQ(result_status(), TARVEN_E_STATE);

    tarven_step step;
    ASSERT_EQ(next(step), TARVEN_OK);
    ASSERT_EQ(step.kind, TARVEN_STEP_HTTP);
    // While an exchange is open, asking for another step is refused.
    EXPECT_EQ(next(step), TARVEN_E_STATE);
    EXPECT_STREQ(error_.message, "an HTTP exchange is open; finish it with tarven_op_http_end first");
    EXPECT_EQ(data("x", &flow), TARVEN_E_STATE);
    EXPECT_STREQ(error_.message, "the body arrived before the response headers");
    // The earlier refused data did not spoil the exchange: the head is still accepted and answered
    // with CONTINUE.
    ASSERT_EQ(head(200, &flow), TARVEN_OK);
    EXPECT_EQ(flow, TARVEN_FLOW_CONTINUE);
    EXPECT_EQ(head(200, &flow), TARVEN_E_STATE);
    EXPECT_STREQ(error_.message, "the response headers were already delivered");
    ASSERT_EQ(data(R"({"backupKeep":3})", &flow), TARVEN_OK);
    ASSERT_EQ(end(TARVEN_TRANSFER_COMPLETED), TARVEN_OK);
    const std::string first = result();
    // The body's backupKeep of 3 comes back as backup_keep 3. Every field the body left out still
    // appears in the value.
    EXPECT_EQ(first,
              R"({"failure":"NONE","http_status":200,"value":{"auto_update":false,"auto_backup":false,"backup_interval_minutes":360,"backup_keep":3,"backup_skip_if_idle":true,"tunnel_mode":"none","tunnel_command_set":false,"tunnel_working_dir":""}})");
    // Done for good: no second exchange, the same result every time.
    ASSERT_EQ(next(step), TARVEN_OK);
    EXPECT_EQ(step.kind, TARVEN_STEP_DONE);
    // Once done, a cancel has no effect. Next stays DONE, the result text is unchanged and end is
    // refused.
    tarven_op_cancel(op_);
    ASSERT_EQ(next(step), TARVEN_OK);
    EXPECT_EQ(step.kind, TARVEN_STEP_DONE);
    EXPECT_EQ(result(), first);
    EXPECT_EQ(end(0), TARVEN_E_STATE);
}

// A settings call has only a JSON result. The manifest and install results are refused, and the
// buffer's data pointer is still null afterwards.
TEST_F(ExchangeOpTest, OtherResultsAreRefused) {
    tarven_manifest* manifest = nullptr;
    std::int32_t not_modified = 0;
    tarven_view etag{};
    tarven_error_init(&error_);
    EXPECT_EQ(tarven_op_manifest_result(op_, &manifest, &not_modified, &etag, &error_), TARVEN_E_STATE);
    EXPECT_STREQ(error_.message, "this operation has no manifest result");
    tarven_buffer buffer{};
    EXPECT_EQ(tarven_op_install_result(op_, &buffer, &error_), TARVEN_E_STATE);
    EXPECT_EQ(buffer.data, nullptr);
}

// A cancel before any step makes every next report the cancellation, and no result is ever
// available.
TEST_F(ExchangeOpTest, CancelBeforeTheFirstStep) {
    tarven_op_cancel(op_);
    expect_cancelled_step();
    expect_cancelled_step();
    EXPECT_EQ(result_status(), TARVEN_E_STATE);
}

// The HTTP step was already handed out. The head is still accepted but answered with STOP, and the
// transfer is then ended as cancelled.
TEST_F(ExchangeOpTest, CancelDuringTheExchange) {
    tarven_step step;
    std::int32_t flow = -1;
    // Before the head: the head is answered with stop.
    ASSERT_EQ(next(step), TARVEN_OK);
    tarven_op_cancel(op_);
    ASSERT_EQ(head(200, &flow), TARVEN_OK);
    EXPECT_EQ(flow, TARVEN_FLOW_STOP);
    ASSERT_EQ(end(TARVEN_TRANSFER_CANCELLED), TARVEN_OK);
    expect_cancelled_step();
}

// A cancel during the body turns every later chunk's flow into STOP. Even a transfer reported as
// COMPLETED then ends as cancelled with no result.
TEST_F(ExchangeOpTest, CancelDuringTheBodyFailsEvenACompletedTransfer) {
    tarven_step step;
    std::int32_t flow = -1;
    ASSERT_EQ(next(step), TARVEN_OK);
    ASSERT_EQ(head(200, &flow), TARVEN_OK);
    ASSERT_EQ(data("{", &flow), TARVEN_OK);
    tarven_op_cancel(op_);
    ASSERT_EQ(data("}", &flow), TARVEN_OK);
    EXPECT_EQ(flow, TARVEN_FLOW_STOP);
    ASSERT_EQ(data("}", &flow), TARVEN_OK);
    EXPECT_EQ(flow, TARVEN_FLOW_STOP);
    ASSERT_EQ(end(TARVEN_TRANSFER_COMPLETED), TARVEN_OK);
    expect_cancelled_step();
    EXPECT_EQ(result_status(), TARVEN_E_STATE);
}

// The prefix is 21 bytes and the closing quote and brace add 2, so 4194281 filler bytes make
// exactly 4194304. Chunks of 1000003 do not divide the cap: four full chunks cover 4000012 bytes
// and a last one carries 194292.
TEST_F(ExchangeOpTest, BodyOfExactlyTheCapInAnyChunking) {
    // A JSON object of exactly the cap: {"x":"aaa...a"}.
    std::string body = R"({"backupKeep":5,"x":")";
    body += std::string(cap - body.size() - 2, 'a');
    body += "\"}";
    ASSERT_EQ(body.size(), cap);
    for (const std::size_t chunk : {cap, std::size_t{65536}, std::size_t{1000003}}) {
        SCOPED_TRACE(chunk);
        CallSpec spec;
        spec.call = TARVEN_AGENT_GET_SETTINGS;
        const std::string json = result_of(spec, Response::ok(body, chunk));
        EXPECT_NE(json.find(R"("backup_keep":5)"), std::string::npos) << json.substr(0, 80);
    }
}

// One byte over the cap ends the body with STOP, and the fake transfer then reports CANCELLED. A
// 200 answer becomes UNEXPECTED, while a 423 still reads as LOCKED with its status kept.
TEST_F(ExchangeOpTest, OneByteOverTheCapIsCutOff) {
    const std::string body(cap + 1, ' ');
    struct Row {
        int status;
        std::size_t chunk;
        const char* expected;
    };
    for (const Row row : {Row{200, 0, R"({"failure":"UNEXPECTED","http_status":200,"value":null})"},
                          Row{200, 4096, R"({"failure":"UNEXPECTED","http_status":200,"value":null})"},
                          Row{423, 0, R"({"failure":"LOCKED","http_status":423,"value":null})"}}) {
        Response response = Response::ok(body, row.chunk);
        response.status = row.status;
        response.stopped_outcome = TARVEN_TRANSFER_CANCELLED;
        CallSpec spec;
        spec.call = TARVEN_AGENT_GET_SETTINGS;
        ASSERT_NE(made(spec), nullptr);
        ExchangeDriver driver(op_);
        driver.then(response);
        ASSERT_EQ(driver.run().kind, TARVEN_STEP_DONE);
        // The last flow returned for the first step's data is STOP, which is where the cap cut the
        // body.
        EXPECT_EQ(driver.steps().front().data_flows.back(), TARVEN_FLOW_STOP);
        EXPECT_EQ(result(), row.expected);
    }
}

// A body cut short with a stalled transfer after the head has arrived reads the same as a failed
// connect: NOT_RUNNING with HTTP status 0.
TEST_F(ExchangeOpTest, TransportErrorAfterTheHeadIsNotReached) {
    Response response = Response::ok(R"({"agent":"1.0"})", 4);
    response.cut_after(8, TARVEN_TRANSFER_STALLED);
    CallSpec spec;
    EXPECT_EQ(result_of(spec, response), R"({"failure":"NOT_RUNNING","http_status":0,"value":null})");
    EXPECT_EQ(result_of(spec, Response::no_answer(TARVEN_TRANSFER_CONNECT_FAILED)),
              R"({"failure":"NOT_RUNNING","http_status":0,"value":null})");
}

}  // namespace
}  // namespace tarven::test
