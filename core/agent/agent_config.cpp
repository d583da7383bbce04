/*
 * Reads the agent's configuration JSON into a port and a bearer token. The port is optional and
 * checked only when present as a number; the token is required. Any unusable value rejects the
 * whole configuration.
 */
#include <cmath>
#include <limits>

#include "agent/agent_request.hpp"
#include "json/json_reader.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

constexpr std::int32_t default_port = 8931;

// The port of a present "listenPort" number; none when unusable.
std::optional<std::int32_t> port_of(double number) {
    if (std::isnan(number)) return default_port;
    // The range check comes before the cast, since converting a double outside int32 is undefined.
    // The cast then truncates: 8080.9 gives 8080, 0.5 gives 0 and so the default 8931, and -3 is
    // refused.
    if (number >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) ||
        number <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::nullopt;
    }
    const auto port = static_cast<std::int32_t>(number);
    if (port == 0) return default_port;
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

bool is_header_safe(std::string_view token) {
    for (const char c : token) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes and DEL are refused; bytes from 0x80 up pass.
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace

std::optional<AgentConfig> read_agent_config(std::string_view bytes) {
    const std::optional<JsonValue> parsed = try_parse_json_object_utf8(bytes);
    if (!parsed) return std::nullopt;
    const JsonValue& config = *parsed;
    AgentConfig usable;
    const JsonValue* port = json_object_get(config, "listenPort");
    if (port != nullptr && port->kind() == JsonKind::number) {
        const auto chosen = port_of(port->number());
        if (!chosen) return std::nullopt;
        usable.port = *chosen;
    }
    const JsonValue* token = json_object_get(config, "token");
    if (token == nullptr || token->kind() != JsonKind::string) return std::nullopt;
    if (java::is_blank(token->text()) || !is_header_safe(token->text())) return std::nullopt;
    usable.token = token->text();
    return usable;
}

}  // namespace tarven
