// Turning the agent's answer (or the lack of one) into the call's result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "agent/agent_failure.hpp"
#include "json/json_value.hpp"

namespace tarven {

// The call kinds, 0 to 10: `tarven_agent_call_params.call` minus 1.
enum class AgentCallKind : std::int32_t {
    status = 0,
    events = 1,
    logs = 2,
    get_settings = 3,
    put_settings = 4,
    set_view_distance = 5,
    set_creature_spawn = 6,
    set_difficulty = 7,
    set_strength = 8,
    action = 9,
    restore = 10,
};

// The failure, status and converted value of an exchange's outcome. Not
// reached: "NOT_RUNNING" with status 0. 401, 409, 423 and any other non-2xx
// status: their failure with value null. A 2xx body (absent reads as "{}")
// that is blank reads as JSON null; one that is not strict UTF-8 or not JSON
// gives "UNEXPECTED"; a JSON value that is no object reads as null. The
// value is then converted by call kind, defaults applied.
AgentAnswer convert_agent_answer(AgentCallKind kind, bool reached, std::int32_t status,
                                 std::optional<std::string_view> body);

// The result JSON at the end of an exchange; a body over the cap is read as
// the text "not json".
std::string agent_call_result(AgentCallKind kind, bool reached, std::int32_t status,
                              const std::string& body, bool over_cap);

// The converted value of a parsed answer (an object or the JSON null value).
std::string convert_answer_value(AgentCallKind kind, const JsonValue& answer);

}  // namespace tarven
