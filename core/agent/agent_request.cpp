/*
 * Builds the method, path and body each call kind sends. Reads are GETs with query strings,
 * settings changes are PUTs to "settings" with small JSON bodies, and actions and restore are
 * POSTs. A call that must not be sent returns with only its failure set.
 */
#include "agent/agent_request.hpp"

#include <stdexcept>

#include "editjson/printer.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// User text is JSON-escaped before it goes into a body, so quotes or backslashes in it cannot end
// the string.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += editjson::json_escape(text);
    out += '"';
    return out;
}

AgentRequest failed(AgentFailure failure) {
    AgentRequest request;
    request.failure = failure;
    return request;
}

AgentRequest get(std::string path) {
    AgentRequest request;
    request.method = "GET";
    request.path = std::move(path);
    return request;
}

AgentRequest with_body(std::string method, std::string path, std::string body) {
    AgentRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    request.has_body = true;
    return request;
}

AgentRequest put_settings(std::string body) { return with_body("PUT", "settings", std::move(body)); }

// Action names go straight into the path, so only non-empty runs of ASCII letters, digits, '_' and
// '-' are allowed.
bool is_action_name(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

AgentRequest build_agent_request(const AgentCall& call) {
    const std::string number = std::to_string(call.number);
    switch (call.kind) {
    case AgentCallKind::status: return get("status");
    case AgentCallKind::events: {
        std::string path = "events?limit=" + number;
        // "after" is added only for a non-blank arg_a and is percent-encoded; limit is the call's
        // number.
        if (!java::is_blank(call.arg_a)) path += "&after=" + percent_encode(call.arg_a);
        return get(std::move(path));
    }
    case AgentCallKind::logs:
        return get("logs?source=" + percent_encode(call.arg_a) + "&lines=" + number);
    case AgentCallKind::get_settings: return get("settings");
    case AgentCallKind::put_settings: {
        std::string body = normalise_settings_body(call.json);
        // A settings text that normalises to an empty object would change nothing, so no request
        // is made and the call fails as UNEXPECTED.
        if (body == "{}") return failed(AgentFailure::unexpected);
        return put_settings(std::move(body));
    }
    case AgentCallKind::set_view_distance: return put_settings("{\"viewDistance\":" + number + "}");
    case AgentCallKind::set_creature_spawn:
        // For example, arg_a "zombie" with flag set gives {"creatureSpawns":{"zombie":true}}.
        return put_settings("{\"creatureSpawns\":{" + quoted(call.arg_a) + ":" +
                            (call.flag ? "true" : "false") + "}}");
    case AgentCallKind::set_difficulty:
        return put_settings("{\"difficulty\":" + quoted(call.arg_a) + "}");
    case AgentCallKind::set_strength:
        return put_settings("{\"strength\":" + quoted(call.arg_a) + ",\"spawnRate\":" +
                            quoted(call.arg_b) + "}");
    case AgentCallKind::action:
        // A restore needs its confirmation, so it has a call of its own.
        if (call.arg_a == "restore") return failed(AgentFailure::not_confirmed);
        if (!is_action_name(call.arg_a)) {
            throw std::invalid_argument("an action name is letters, digits, '_' and '-'");
        }
        return with_body("POST", "actions/" + call.arg_a, "{}");
    case AgentCallKind::restore:
        // A restore goes out only with the confirming flag and a non-blank id; otherwise it ends
        // as NOT_CONFIRMED.
        if (!call.flag || java::is_blank(call.arg_a)) return failed(AgentFailure::not_confirmed);
        return with_body("POST", "actions/restore",
                         "{\"id\":" + quoted(call.arg_a) + ",\"confirm\":true}");
    }
    // Reached only for a kind value outside the enum, since every listed case returns or throws.
    throw std::invalid_argument("call must be one of TARVEN_AGENT_*");
}

}  // namespace tarven
