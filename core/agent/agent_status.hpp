// The agent's report on itself and its server (the status call), turned
// into one compact object with snake_case keys in a fixed order.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "json/json_value.hpp"

namespace tarven {

inline constexpr std::string_view server_state_words[] = {
    "STOPPED", "STARTING", "RUNNING", "STOPPING", "CRASHED", "UPDATING", "EXTERNAL"};
inline constexpr std::string_view tunnel_state_words[] = {
    "DISABLED", "STOPPED", "RUNNING", "RESTARTING", "GAVE_UP", "NEEDS_ATTENTION"};

// The word of `words` that equals `text` once both are lowered in ASCII,
// else "UNKNOWN".
std::string_view canonical_word(std::string_view text, std::span<const std::string_view> words);

// Appends the status object; `answer` is an object or the JSON null value.
// Never fails on any input.
void convert_agent_status(const JsonValue& answer, std::string& out);

// Appends the difficulty object of a filled "difficulty" member.
void convert_tool_status(const JsonValue& difficulty, std::string& out);

}  // namespace tarven
