// What one agent call sends: the agent's configuration, the call's method,
// path and body, and the pieces they are made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "agent/agent_answer.hpp"
#include "agent/agent_failure.hpp"

namespace tarven {

// The copied arguments of a call.
struct AgentCall {
    AgentCallKind kind = AgentCallKind::status;
    std::string arg_a;
    std::string arg_b;
    std::int64_t number = 0;
    bool flag = false;
    std::string json;
};

// The listen port and bearer token of a usable configuration.
struct AgentConfig {
    std::int32_t port = 8931;
    std::string token;
};

// Either a request (path below "/api/v5/", with its query) or the failure
// that ends the call without one.
struct AgentRequest {
    std::optional<AgentFailure> failure;
    std::string method;
    std::string path;
    std::string body;
    bool has_body = false;
};

// The port ("listenPort", 8931 when absent, null, no number or 0) and token
// of tarven-agent.json; none when the bytes are not a UTF-8 JSON object,
// the port is outside 1 to 65535 or the token is not a string, is blank or
// holds a control character (which would break the request's header).
std::optional<AgentConfig> read_agent_config(std::string_view bytes);

// The call's request. Throws std::invalid_argument for a bad action name or
// a settings text that is not JSON.
AgentRequest build_agent_request(const AgentCall& call);

// Java's URLEncoder over UTF-8: letters, digits and "-._*" stay, a space is
// '+', an encoded lone surrogate is "%3F", every other byte %XX.
std::string percent_encode(std::string_view bytes);

// The settings text written back compactly, member order and number texts
// kept, UTF-8 left as it is. Throws std::invalid_argument "the JSON is not
// valid: " and the reader's sentence.
std::string normalise_settings_body(std::string_view bytes);

}  // namespace tarven
