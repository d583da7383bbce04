/*
 * Names failure codes and builds the compact result JSON from an AgentAnswer.
 */
#include "agent/agent_failure.hpp"

#include <array>

namespace tarven {

std::string_view agent_failure_name(std::int32_t code) noexcept {
    static constexpr std::array<std::string_view, 7> words = {
        "NONE", "NOT_RUNNING", "NO_API", "UNAUTHORISED", "BUSY", "LOCKED", "NOT_CONFIRMED"};
    // Codes outside the array, including AgentFailure::unexpected at 7, fall through to
    // "UNEXPECTED".
    if (code < 0 || code >= static_cast<std::int32_t>(words.size())) return "UNEXPECTED";
    return words[static_cast<std::size_t>(code)];
}

std::string agent_result_json(const AgentAnswer& answer) {
    std::string json = "{\"failure\":\"";
    json += agent_failure_name(static_cast<std::int32_t>(answer.failure));
    json += "\",\"http_status\":";
    json += std::to_string(answer.http_status);
    json += ",\"value\":";
    // The value is appended unescaped, so it must already be JSON text.
    json += answer.value;
    json += '}';
    return json;
}

}  // namespace tarven
