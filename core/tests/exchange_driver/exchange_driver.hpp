// Drives an operation through the public C entry points the way a host would,
// answering each HTTP step from a table of scripted responses and recording
// every step and every flow the operation answered. Waits are recorded, never
// slept.
//
//   tarven_op* op = ...;                                   // any constructor entry
//   tarven::test::ExchangeDriver driver(op);
//   driver.then(Response::status_only(503).header("Retry-After", "120"))
//         .then(Response::ok(body, 65536));
//   const RecordedStep last = driver.run();
//   EXPECT_EQ(last.kind, TARVEN_STEP_DONE);
//   EXPECT_EQ(driver.waits(), std::vector<std::uint32_t>{120000});
//   EXPECT_EQ(driver.requests()[1].header("Range"), "bytes=1000-");
//
// Any entry point that answers a non-zero status, an HTTP step with no
// scripted response left, or a run that does not end is a test failure.
#pragma once

#include <tarven/tarven.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange_driver/response.hpp"

namespace tarven::test {

struct RecordedStep {
    int kind = 0;
    // HTTP steps.
    std::string method;
    std::string url;
    std::vector<Header> headers;
    std::uint32_t connect_ms = 0;
    std::uint32_t stall_ms = 0;
    std::uint32_t total_ms = 0;
    std::string body;
    // What the operation answered to the scripted response: the flow of the
    // head (-1 when none was delivered) and of each chunk handed over.
    int head_flow = -1;
    std::vector<int> data_flows;
    // Wait steps.
    std::uint32_t wait_ms = 0;
    // Failed steps.
    int failure_code = 0;
    std::string message;

    // The value of the first request header of that name (ASCII case
    // ignored); none when the request has no such header.
    std::optional<std::string> header(std::string_view name) const;
};

class ExchangeDriver {
public:
    // The driver borrows the handle; the test frees it.
    explicit ExchangeDriver(tarven_op* op) : op_(op) {}

    // Appends a response to the script; each HTTP step takes the next one.
    ExchangeDriver& then(Response response);
    // Runs `hook` right before call number `call` (from 1) of tarven_op_next.
    ExchangeDriver& before_next(int call, std::function<void(tarven_op*)> hook);
    // The struct_size given to tarven_op_next (TARVEN_STEP_SIZE by default).
    ExchangeDriver& step_size(std::uint32_t size);

    // Steps until a done or failed step (returned) or a failing entry point.
    RecordedStep run(int max_calls = 1000);
    // One call of tarven_op_next, recorded; an HTTP step is not answered.
    RecordedStep next();
    // Answers the open exchange with `response`, recording the flows into the
    // last recorded step.
    void answer(const Response& response);

    const std::vector<RecordedStep>& steps() const noexcept { return steps_; }
    // The HTTP steps and the wait lengths, in order.
    std::vector<RecordedStep> requests() const;
    std::vector<std::uint32_t> waits() const;
    std::size_t unused_responses() const noexcept { return script_.size(); }
    // The status and message of the last entry point that failed; 0 when none.
    int failed_status() const noexcept { return failed_status_; }
    const std::string& failed_message() const noexcept { return failed_message_; }

private:
    bool check(int status, const tarven_error& error, std::string_view entry);

    tarven_op* op_;
    std::deque<Response> script_;
    std::map<int, std::function<void(tarven_op*)>> hooks_;
    std::uint32_t step_size_ = TARVEN_STEP_SIZE;
    int next_calls_ = 0;
    std::vector<RecordedStep> steps_;
    int failed_status_ = 0;
    std::string failed_message_;
};

}  // namespace tarven::test
