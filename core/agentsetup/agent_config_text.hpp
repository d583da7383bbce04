#pragma once

// The text of the agent's configuration file "tarven-agent.json": fixed
// member order, two-blank indent, line feeds, UTF-8 kept as it is.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarven::inst {

// A JSON string: the text escaped by editjson's rules between double quotes.
std::string json_quote(std::string_view text);

// ["a", "b"] on one line; [] for none.
std::string json_string_array(std::span<const std::string> items);

// The whole file. "listenPort" is always 0 (the agent's default port) and
// "serverDir" always ".".
std::string agent_config_text(std::span<const std::string> server_command, std::span<const std::string> brands,
                              std::string_view token, std::int32_t status_port);

}  // namespace tarven::inst
