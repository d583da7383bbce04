/*
 * Builds the success JSON for each mode as one flat object. opening writes "ok" and "operation",
 * and every helper appends its member followed by a comma. closing appends "message" and the
 * closing brace, so message is always the last member. Key order is exactly the order of the
 * calls.
 */
#include "agentinstallop/agent_install_result.hpp"

#include "json/json_writer.hpp"

namespace tarven {
namespace {

std::string opening(std::string_view operation) {
    // Example start: {"ok":true,"operation":"agent_install",
    std::string json = "{\"ok\":true,";
    json_append_string_member(json, "operation", operation);
    json += ',';
    return json;
}

void append_strings(std::string& json, std::string_view key, const std::vector<std::string>& texts) {
    json_append_string_array(json, key, texts);
    // The trailing comma is what lets closing append "message" directly; the same holds for the
    // other helpers.
    json += ',';
}

void append_bool(std::string& json, std::string_view key, bool value) {
    json_append_bool_member(json, key, value);
    json += ',';
}

void append_string(std::string& json, std::string_view key, std::string_view text) {
    json_append_string_member(json, key, text);
    json += ',';
}

// Takes the text by value so callers can move their buffer in.
std::string closing(std::string json, std::string_view message) {
    json_append_string_member(json, "message", message);
    json += '}';
    return json;
}

}  // namespace

std::string agent_install_result_json(const inst::AgentInstallResult& result) {
    std::string json = opening("agent_install");
    // The install result carries no jar field, so the name is written as a literal.
    append_string(json, "jar", "tarven-agent.jar");
    append_strings(json, "written", result.written);
    append_strings(json, "brands", result.brands);
    append_bool(json, "brands_found", result.brands_found);
    append_strings(json, "command", result.command);
    append_string(json, "guess_note", result.guess_note);
    append_bool(json, "placeholder", result.placeholder);
    append_bool(json, "config_kept", result.config_kept);
    append_strings(json, "scripts_kept", result.scripts_kept);
    append_strings(json, "scripts_to_edit", result.scripts_to_edit);
    append_strings(json, "scripts_migrated", result.scripts_migrated);
    return closing(std::move(json), "The Pelmont Agent is set up.");
}

std::string agent_update_result_json(const inst::AgentUpdateResult& result) {
    std::string json = opening("agent_update");
    append_string(json, "jar", result.jar);
    append_string(json, "previous_version", result.previous_version);
    append_string(json, "version", result.version);
    append_strings(json, "scripts_to_edit", result.scripts_to_edit);
    append_strings(json, "scripts_migrated", result.scripts_migrated);
    // For version 2.1.0 the message reads "The Pelmont Agent is updated to 2.1.0."
    return closing(std::move(json), "The Pelmont Agent is updated to " + result.version + ".");
}

// The stage flow returns only a path, so the version is passed in separately for the message.
std::string agent_stage_result_json(std::string_view staged_path, std::string_view version) {
    std::string json = opening("agent_stage");
    append_string(json, "path", staged_path);
    return closing(std::move(json), "The Pelmont Agent " + std::string(version) +
                                        " is ready and will be put in place the next time the server is stopped.");
}

}  // namespace tarven
