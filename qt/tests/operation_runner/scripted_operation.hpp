// An operation that hands the runner a fixed list of steps and records what
// the runner and the exchange tell it, so that a test sees exactly which
// heads, bytes and transfer results reached the operation.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <tarven/tarven.h>

#include "core/ops/operation.hpp"

namespace tarven::test {

// Where an HTTP step's operation answers TARVEN_FLOW_STOP.
enum class StopAt { nowhere, head, first_chunk };

struct ScriptedStep {
    std::int32_t kind = TARVEN_STEP_DONE;
    std::uint32_t wait_ms = 0;  // WAIT
    std::string url;            // HTTP, a GET without headers
    std::uint32_t stall_ms = 0;
    std::uint32_t total_ms = 0;
    StopAt stop_at = StopAt::nowhere;
    // Runs when the step is handed out, on the runner's thread.
    std::function<void()> on_hand_out;
};

ScriptedStep wait_step(std::uint32_t wait_ms);
ScriptedStep http_step(std::string url, std::uint32_t stall_ms, std::uint32_t total_ms,
                       StopAt stop_at = StopAt::nowhere);
// A done, failed or unknown kind of step.
ScriptedStep final_step(std::int32_t kind);

struct ReceivedHead {
    int status;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct ReceivedEnd {
    int result;
    std::string reason;
};

class ScriptedOperation : public Operation {
public:
    explicit ScriptedOperation(std::vector<ScriptedStep> steps) : steps_(std::move(steps)) {}

    // A handle that owns a new scripted operation; `*out` sees it while the
    // handle lives (tarven_op_free destroys both).
    static tarven_op* make_handle(std::vector<ScriptedStep> steps, ScriptedOperation** out);

    void next(tarven_step& step) override;
    int http_head(int status, const tarven_http_header* headers, std::size_t count) override;
    int http_data(std::string_view chunk) override;
    void http_end(int result, std::string_view reason) override;
    int manifest_result(tarven_manifest**, int*, tarven_view*, std::string& message) override;

    // Once the cancel flag is seen, the next step fails with this code.
    static constexpr std::int32_t cancelled_code = TARVEN_HTTP_FAIL_CANCELLED;

    std::vector<ReceivedHead> heads;
    std::vector<ReceivedEnd> ends;
    std::string body;
    // How many times next() ran.
    int next_calls = 0;

private:
    std::vector<ScriptedStep> steps_;
    std::size_t position_ = 0;
    StopAt stop_at_ = StopAt::nowhere;
};

}  // namespace tarven::test
