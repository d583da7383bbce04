/*
 * Turns the outcome of an HTTP exchange with the agent into the result JSON the host reads.
 * agent_call_result goes through convert_agent_answer, which settles not-reached and non-2xx
 * outcomes as failures, parses a 2xx body, and passes the object or JSON null to
 * convert_answer_value. That function picks a writer by call kind, each emitting fixed keys with
 * the defaults it hands to the answer_members writers. agent_result_json then wraps the failure,
 * status and value.
 */
#include "agent/agent_answer.hpp"

#include "agent/agent_status.hpp"
#include "agent/answer_members.hpp"
#include "changelog/display_text.hpp"
#include "json/json_reader.hpp"
#include "json/json_writer.hpp"
#include "text/trim.hpp"
#include "time/instant.hpp"

namespace tarven {
namespace {

void write_event(std::string& out, const JsonValue& event) {
    out += '{';
    write_instant(out, "time", json_object_get(event, "time"));
    write_text_or_null(out, "kind", json_object_get(event, "kind"));
    // Every field value, whatever its JSON type, is written as a string through
    // json_to_display_text, so the host always gets text.
    write_text_or(out, "sentence", json_object_get(event, "sentence"), "");
    open_member(out, "fields");
    out += '{';
    const JsonValue* fields = json_object_get(event, "fields");
    if (fields != nullptr && fields->kind() == JsonKind::object) {
        for (const JsonMember& field : fields->members()) {
            open_member(out, field.key);
            json_append_string(out, json_to_display_text(field.value));
        }
    }
    out += "}}";
}

// An event is listed only when it is an object with a text kind and a time java::parse_instant
// accepts; others are dropped, not written with nulls.
bool is_listed_event(const JsonValue& element) {
    if (element.kind() != JsonKind::object) return false;
    if (!json_text_of(json_object_get(element, "kind"))) return false;
    const auto time = json_text_of(json_object_get(element, "time"));
    return time && java::parse_instant(*time).has_value();
}

void write_events(std::string& out, const JsonValue& answer) {
    out += '[';
    bool first = true;
    for (const JsonValue& element : json_elements_of(json_object_get(answer, "events"))) {
        if (!is_listed_event(element)) continue;
        if (!first) out += ',';
        first = false;
        write_event(out, element);
    }
    out += ']';
}

void write_logs(std::string& out, const JsonValue& answer) {
    out += '[';
    bool first = true;
    for (const JsonValue& line : json_elements_of(json_object_get(answer, "lines"))) {
        if (!first) out += ',';
        first = false;
        json_append_string(out, json_to_display_text(line));
    }
    out += ']';
}

bool is_tunnel_mode(std::string_view text) {
    return text == "none" || text == "playit" || text == "command";
}

void write_settings(std::string& out, const JsonValue& answer) {
    const JsonValue* settings = &answer;
    out += '{';
    write_bool(out, "auto_update", member_of(settings, "autoUpdate"), false);
    write_bool(out, "auto_backup", member_of(settings, "autoBackup"), false);
    write_int(out, "backup_interval_minutes", member_of(settings, "backupIntervalMinutes"), 360);
    write_int(out, "backup_keep", member_of(settings, "backupKeep"), 7);
    write_bool(out, "backup_skip_if_idle", member_of(settings, "backupSkipIfIdle"), true);
    open_member(out, "tunnel_mode");
    const auto mode = json_text_of(member_of(settings, "tunnelMode"));
    // Only "none", "playit" and "command" pass through; any other text, or a mode that is not
    // text, comes out as "none".
    json_append_string(out, mode && is_tunnel_mode(*mode) ? *mode : "none");
    write_bool(out, "tunnel_command_set", member_of(settings, "tunnelCommandSet"), false);
    write_text_or(out, "tunnel_working_dir", member_of(settings, "tunnelWorkingDir"), "");
    out += '}';
}

bool is_ascii_whitespace(unsigned char byte) {
    return (byte >= 0x09 && byte <= 0x0D) || (byte >= 0x1C && byte <= 0x20);
}

// Java's isBlank without decoding a whole large answer: the first byte that
// is no ASCII whitespace usually settles it.
bool is_blank_answer(std::string_view body) {
    for (const char c : body) {
        const auto byte = static_cast<unsigned char>(c);
        if (is_ascii_whitespace(byte)) continue;
        // Any other ASCII byte settles "not blank" at once, e.g. "  {" stops at '{'. A byte of
        // 0x80 or more may begin a Unicode space, so only then is the whole body handed to
        // java::is_blank.
        if (byte < 0x80) return false;
        return java::is_blank(body);
    }
    return true;
}

// The answer body as a JSON object or the JSON null value; none when it is
// not strict UTF-8 or not JSON.
std::optional<JsonValue> read_answer_body(std::string_view body) {
    // A blank body becomes JSON null rather than a failure.
    if (is_blank_answer(body)) return JsonValue{};
    std::optional<JsonValue> value = try_parse_json_utf8(body);
    // Valid JSON that is no object, such as [1] or 5, is also read as null; only bad UTF-8 or bad
    // JSON leaves the optional empty.
    if (value && value->kind() != JsonKind::object) return JsonValue{};
    return value;
}

}  // namespace

std::string convert_answer_value(AgentCallKind kind, const JsonValue& answer) {
    std::string out;
    switch (kind) {
    case AgentCallKind::status: convert_agent_status(answer, out); break;
    case AgentCallKind::events: write_events(out, answer); break;
    case AgentCallKind::logs: write_logs(out, answer); break;
    case AgentCallKind::get_settings:
    case AgentCallKind::put_settings: write_settings(out, answer); break;
    // The remaining kinds, from set_view_distance to restore, report "null" as their value on
    // success.
    default: out = "null"; break;
    }
    return out;
}

AgentAnswer convert_agent_answer(AgentCallKind kind, bool reached, std::int32_t status,
                                 std::optional<std::string_view> body) {
    AgentAnswer answer;
    if (!reached) {
        answer.failure = AgentFailure::not_running;
        return answer;
    }
    // The status is kept from here on, so every later failure still reports it.
    answer.http_status = status;
    switch (status) {
    case 401: answer.failure = AgentFailure::unauthorised; return answer;
    case 409: answer.failure = AgentFailure::busy; return answer;
    case 423: answer.failure = AgentFailure::locked; return answer;
    default: break;
    }
    if (status < 200 || status > 299) {
        answer.failure = AgentFailure::unexpected;
        return answer;
    }
    // A missing body reads as "{}", so a 2xx without a body converts like an empty object.
    const std::optional<JsonValue> parsed = read_answer_body(body.value_or("{}"));
    if (!parsed) {
        answer.failure = AgentFailure::unexpected;
        return answer;
    }
    answer.value = convert_answer_value(kind, *parsed);
    return answer;
}

std::string agent_call_result(AgentCallKind kind, bool reached, std::int32_t status,
                              const std::string& body, bool over_cap) {
    // An over-cap body is converted as reached with the text "not json". A 2xx status then fails
    // to parse and gives UNEXPECTED, while 401 still gives UNAUTHORISED because the status is
    // checked first.
    if (over_cap) return agent_result_json(convert_agent_answer(kind, true, status, "not json"));
    return agent_result_json(convert_agent_answer(kind, reached, status, body));
}

}  // namespace tarven
