// The failure of the JSON readers: a finished sentence, plus for an invalid
// \u escape the number-conversion text Java gives for it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarven {

class JsonParseError : public std::runtime_error {
public:
    explicit JsonParseError(const std::string& message, std::string detail_text = {})
        : std::runtime_error(message), detail(std::move(detail_text)) {}

    // Empty except for an invalid \u escape: For input string: "12G4" under radix 16
    std::string detail;
};

// "position " followed by n in decimal.
std::string json_position_text(std::uint64_t n);

[[noreturn]] void throw_json_parse_error(const std::string& message);

}  // namespace tarven
