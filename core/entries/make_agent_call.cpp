/*
 * Turns a tarven_agent_call_params record into an operation. The C fields are copied into an
 * AgentCall, the agent configuration is read, and build_agent_request produces the method, path
 * and body. An unusable configuration or a request that carries a failure gives an
 * already-finished operation holding that failure's result JSON. Otherwise the request becomes a
 * loopback HTTP exchange, and agent_call_result turns its outcome into result JSON for the
 * captured call kind.
 */
#include "entries/make_agent_call.hpp"

#include <algorithm>
#include <stdexcept>

#include "agent/agent_request.hpp"
#include "ops/exchange_op.hpp"
#include "ops/param_text.hpp"
#include "ops/user_agent.hpp"

namespace tarven {
namespace {

// Becomes max_bytes on every request this file sends.
constexpr std::uint64_t answer_cap_bytes = 4194304;

// The answer carries only the failure, and its result JSON is wrapped in an operation that is
// already done, so nothing is sent.
std::unique_ptr<Operation> finished(AgentFailure failure) {
    AgentAnswer answer;
    answer.failure = failure;
    return make_finished_exchange_op(agent_result_json(answer));
}

ExchangeRequest exchange_request(const AgentConfig& config, AgentRequest call,
                                 std::string user_agent, std::uint32_t timeout_ms) {
    ExchangeRequest request;
    request.method = std::move(call.method);
    request.url = "http://127.0.0.1:" + std::to_string(config.port) + "/api/v5/" + call.path;
    request.headers.emplace_back("Authorization", "Bearer " + config.token);
    request.headers.emplace_back("Accept", "application/json");
    if (call.has_body) request.headers.emplace_back("Content-Type", "application/json");
    request.headers.emplace_back("User-Agent", std::move(user_agent));
    request.headers.emplace_back("Accept-Encoding", "identity");
    request.headers.emplace_back("Accept-Language", "*");
    request.body = std::move(call.body);
    // A timeout of 0 means the defaults 2000, 2000 and 15000 ms. A value of 5000 gives connect and
    // stall limits of 5000 with a total of 15000. A value of 30000 also raises the total to 30000.
    if (timeout_ms == 0) {
        request.connect_ms = 2000;
        request.stall_ms = 2000;
        request.total_ms = 15000;
    } else {
        request.connect_ms = timeout_ms;
        request.stall_ms = timeout_ms;
        request.total_ms = std::max<std::uint32_t>(timeout_ms, 15000);
    }
    request.max_bytes = answer_cap_bytes;
    return request;
}

}  // namespace

std::unique_ptr<Operation> make_agent_call(const tarven_context&,
                                           const tarven_agent_call_params& params) {
    // The range check comes first, so a bad call is refused before any field is read.
    if (params.call < TARVEN_AGENT_STATUS || params.call > TARVEN_AGENT_RESTORE) {
        throw std::invalid_argument("call must be one of TARVEN_AGENT_*");
    }
    AgentCall call;
    call.kind = static_cast<AgentCallKind>(params.call - 1);
    call.arg_a = param_text(params.arg_a, "arg_a");
    call.arg_b = param_text(params.arg_b, "arg_b");
    call.number = params.number;
    call.flag = params.flag != 0;
    call.json = param_text(params.json, "json");
    std::string user_agent = checked_user_agent(param_text(params.user_agent, "user_agent"));

    const std::optional<AgentConfig> config =
        read_agent_config(param_text(params.agent_config, "agent_config"));
    // Without a usable configuration the call ends here as no_api, before build_agent_request
    // runs.
    if (!config) return finished(AgentFailure::no_api);
    AgentRequest request = build_agent_request(call);
    if (request.failure) return finished(*request.failure);

    // The kind is copied out so that the completion lambda captures only this value, not the local
    // AgentCall.
    const AgentCallKind kind = call.kind;
    return make_exchange_op(
        exchange_request(*config, std::move(request), std::move(user_agent), params.timeout_ms),
        [kind](bool reached, std::int32_t status, const std::string& body, bool over_cap) {
            return agent_call_result(kind, reached, status, body, over_cap);
        });
}

}  // namespace tarven
