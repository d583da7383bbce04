/*
 * Defines a scripted operation that hands out a prepared list of steps and records what the
 * exchange delivers back: each head with its headers, the body appended chunk by chunk, and each
 * end with its reason. next checks for a cancel first, then for the end of the script, and only
 * then hands out the next step. An HTTP step also sets where the head and data callbacks answer
 * STOP. make_handle wraps the operation in a tarven_op and also returns the raw pointer, so tests
 * can read next_calls, heads, body and ends after a run.
 */
#include "scripted_operation.hpp"

#include "core/ops/op_handle.hpp"

namespace tarven::test {
namespace {

// The view points into the string, so the string must outlive every use of the view.
tarven_view view_of(const std::string& text) { return {text.data(), text.size()}; }

// These have static storage, so views of them stay valid after next returns.
constexpr std::string_view get_method = "GET";
constexpr std::string_view cancelled_message = "cancelled";

}  // namespace

// The other fields keep their defaults.
ScriptedStep wait_step(std::uint32_t wait_ms) {
    ScriptedStep step;
    step.kind = TARVEN_STEP_WAIT;
    step.wait_ms = wait_ms;
    return step;
}

ScriptedStep http_step(std::string url, std::uint32_t stall_ms, std::uint32_t total_ms,
                       StopAt stop_at) {
    ScriptedStep step;
    step.stop_at = stop_at;
    step.kind = TARVEN_STEP_HTTP;
    step.url = std::move(url);
    step.stall_ms = stall_ms;
    step.total_ms = total_ms;
    return step;
}

ScriptedStep final_step(std::int32_t kind) {
    ScriptedStep step;
    step.kind = kind;
    return step;
}

// *out receives the same object the handle wraps.
tarven_op* ScriptedOperation::make_handle(std::vector<ScriptedStep> steps, ScriptedOperation** out) {
    auto* operation = new ScriptedOperation(std::move(steps));
    *out = operation;
    return new tarven_op{operation};
}

// next_calls counts every call, including a cancelled one. position_ advances only when a step is
// handed out, and once the script runs out every further call answers done. on_hand_out runs after
// the step is filled, so a cancel it sets is seen right after this step is handed out.
void ScriptedOperation::next(tarven_step& step) {
    ++next_calls;
    if (cancel_requested()) {
        step.kind = TARVEN_STEP_FAILED;
        step.failure_code = cancelled_code;
        step.message = {cancelled_message.data(), cancelled_message.size()};
        return;
    }
    if (position_ == steps_.size()) {
        step.kind = TARVEN_STEP_DONE;
        return;
    }
    const ScriptedStep& scripted = steps_[position_++];
    step.kind = scripted.kind;
    step.wait_ms = scripted.wait_ms;
    // Only HTTP steps set the method, URL and timeouts; the connect timeout is fixed at 10000 ms.
    // stop_at_ keeps the value from the last HTTP step handed out.
    if (scripted.kind == TARVEN_STEP_HTTP) {
        step.method = {get_method.data(), get_method.size()};
        step.url = view_of(scripted.url);
        step.connect_timeout_ms = 10000;
        step.stall_timeout_ms = scripted.stall_ms;
        step.total_timeout_ms = scripted.total_ms;
        stop_at_ = scripted.stop_at;
    }
    if (scripted.on_hand_out) scripted.on_hand_out();
}

int ScriptedOperation::http_head(int status, const tarven_http_header* headers, std::size_t count) {
    ReceivedHead head{status, {}};
    // Names and values are copied into owned strings before heads keeps them.
    for (std::size_t i = 0; i < count; ++i) {
        head.headers.emplace_back(std::string(headers[i].name.data, headers[i].name.length),
                                  std::string(headers[i].value.data, headers[i].value.length));
    }
    heads.push_back(std::move(head));
    return stop_at_ == StopAt::head ? TARVEN_FLOW_STOP : TARVEN_FLOW_CONTINUE;
}

int ScriptedOperation::http_data(std::string_view chunk) {
    // The chunk is appended before deciding, so the chunk that answers STOP is still kept in body.
    body.append(chunk);
    return stop_at_ == StopAt::first_chunk ? TARVEN_FLOW_STOP : TARVEN_FLOW_CONTINUE;
}

void ScriptedOperation::http_end(int result, std::string_view reason) {
    ends.push_back({result, std::string(reason)});
}

int ScriptedOperation::manifest_result(tarven_manifest**, int*, tarven_view*, std::string& message) {
    // The call always fails with a state error, since this operation produces no manifest.
    message = "this operation has no manifest result";
    return TARVEN_E_STATE;
}

}  // namespace tarven::test
