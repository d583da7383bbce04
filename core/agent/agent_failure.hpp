// The outcome of one call to the server agent: a failure code, the HTTP
// status and the converted answer, and the result JSON the host reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

enum class AgentFailure : std::int32_t {
    none = 0,
    not_running = 1,
    no_api = 2,
    unauthorised = 3,
    busy = 4,
    locked = 5,
    not_confirmed = 6,
    unexpected = 7,
};

// "NONE", "NOT_RUNNING", ...; every value outside 0 to 6 gives "UNEXPECTED".
std::string_view agent_failure_name(std::int32_t code) noexcept;

struct AgentAnswer {
    AgentFailure failure = AgentFailure::none;
    // 0 when no request was sent or no usable answer arrived.
    std::int32_t http_status = 0;
    // Compact ASCII JSON; "null" unless the failure is none.
    std::string value = "null";
};

// {"failure":"...","http_status":N,"value":...} with no whitespace.
std::string agent_result_json(const AgentAnswer& answer);

}  // namespace tarven
