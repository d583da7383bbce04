/*
 * Builds position texts and throws JsonParseError with an empty detail.
 */
#include "json/json_parse_error.hpp"

namespace tarven {

std::string json_position_text(std::uint64_t n) { return "position " + std::to_string(n); }

void throw_json_parse_error(const std::string& message) { throw JsonParseError(message); }

}  // namespace tarven
