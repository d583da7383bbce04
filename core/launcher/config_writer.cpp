// Writing the configuration's two text forms.
#include <string>

#include "editjson/printer.hpp"
#include "json/json_writer.hpp"
#include "launcher/launcher_config.hpp"

namespace tarven {
namespace {

std::string_view bool_text(bool value) { return value ? "true" : "false"; }

// The state JSON: compact, every text through the ASCII writer.
class StateWriter {
public:
    void text(std::string_view key, std::string_view value) {
        begin(key);
        json_append_string(json_, value);
    }
    void optional_text(std::string_view key, const std::optional<std::string>& value) {
        begin(key);
        json_append_optional_string(json_, value);
    }
    void boolean(std::string_view key, bool value) {
        begin(key);
        json_ += bool_text(value);
    }
    // begin() writes the opening brace, so a member must be written first. write_shared_members
    // always writes eleven.
    std::string finish() { return std::move(json_) + "}"; }

private:
    void begin(std::string_view key) {
        // The first member opens the object and each later one is preceded by a comma. Two calls
        // give {"a":true,"b":false}.
        json_ += json_.empty() ? "{" : ",";
        json_append_key(json_, key);
    }
    std::string json_;
};

// The file: one member per line, two-space indent, UTF-8 kept readable.
class FileWriter {
public:
    void text(std::string_view key, std::string_view value) {
        line(key, "\"" + editjson::json_escape(value) + "\"");
    }
    void optional_text(std::string_view key, const std::optional<std::string>& value) {
        if (value) {
            text(key, *value);
        } else {
            line(key, "null");
        }
    }
    void boolean(std::string_view key, bool value) { line(key, bool_text(value)); }
    // With the eleven shared members this gives an opening line, eleven member lines and a closing
    // brace line, ending in a newline.
    std::string finish() { return "{\n" + std::move(body_) + "\n}\n"; }

private:
    void line(std::string_view key, std::string_view value) {
        // The separator goes before every line except the first, so the last member has no
        // trailing comma.
        if (!body_.empty()) body_ += ",\n";
        body_ += "  \"";
        // Keys are copied without escaping; every key passed in is a fixed plain name.
        body_ += key;
        body_ += "\": ";
        body_ += value;
    }
    std::string body_;
};

// The members both forms hold, in their order; only the token's text differs.
template <class Writer>
void write_shared_members(Writer& out, const LauncherConfig& config, std::string_view token) {
    out.optional_text("pack_path", config.pack_path);
    out.text("manifest_url", config.manifest_url);
    out.boolean("auto_update", config.auto_update);
    out.optional_text("language", config.language);
    out.boolean("island_enabled", config.island_enabled);
    out.boolean("linked_server_enabled", config.linked_server_enabled);
    out.text("linked_server_url", config.linked_server_url);
    // The token arrives as a parameter so that the file form can pass an empty text while the
    // state form passes the real one.
    out.text("linked_server_token", token);
    out.text("agent_folder", config.agent_folder);
    out.boolean("agent_autostart", config.agent_autostart);
    out.boolean("agent_stop_on_quit", config.agent_stop_on_quit);
}

}  // namespace

std::string config_to_state_json(const LauncherConfig& config) {
    StateWriter out;
    write_shared_members(out, config, config.linked_server_token);
    // Written after the shared members, so it is always the state JSON's last member.
    out.boolean("manifest_url_migrated", config.manifest_url_migrated);
    return out.finish();
}

std::string config_file_text(const LauncherConfig& config) {
    FileWriter out;
    // The token belongs in the host's keyring, never in this file.
    write_shared_members(out, config, "");
    return out.finish();
}

}  // namespace tarven
