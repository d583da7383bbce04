/*
 * Builds the agent's configuration JSON as plain text with every member in a fixed place. Only the
 * string values pass through editjson's escaping, and the port is written with std::to_string.
 */
#include "agentsetup/agent_config_text.hpp"

#include "editjson/printer.hpp"

namespace tarven::inst {

std::string json_quote(std::string_view text) {
    return "\"" + editjson::json_escape(text) + "\"";
}

// Items are joined by ", ". For example a and b give ["a", "b"], and an empty span gives [].
std::string json_string_array(std::span<const std::string> items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        text += json_quote(items[i]);
    }
    text += ']';
    return text;
}

std::string agent_config_text(std::span<const std::string> server_command, std::span<const std::string> brands,
                              std::string_view token, std::int32_t status_port) {
    std::string text = "{\n";
    text += "  \"mode\": \"managed\",\n";
    text += "  \"serverDir\": \".\",\n";
    text += "  \"brands\": " + json_string_array(brands) + ",\n";
    text += "  \"token\": " + json_quote(token) + ",\n";
    text += "  \"listenPort\": 0,\n";
    text += "  \"statusPort\": " + std::to_string(status_port) + ",\n";
    text += "  \"serverCommand\": " + json_string_array(server_command) + ",\n";
    // pollMinutes and restartOnCrash are fixed values; no argument changes them.
    text += "  \"pollMinutes\": 10,\n";
    text += "  \"restartOnCrash\": true\n";
    text += "}\n";
    return text;
}

}  // namespace tarven::inst
