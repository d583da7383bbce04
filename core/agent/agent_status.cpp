/*
 * Converts the agent's status answer into the fixed-shape snake_case object the host reads.
 * convert_agent_status writes each member in a fixed order from the agent's camelCase member,
 * through the shared answer_members writers with their defaults. Most nested objects go through
 * their own writers, which run only when the agent's member is a filled object and otherwise give
 * null. convert_tool_status does the same for the difficulty tool, and canonical_word maps state
 * words onto a fixed list ignoring case. Lists keep only elements of the expected type, with
 * commas placed only between written elements.
 */
#include "agent/agent_status.hpp"

#include <cstdint>

#include "agent/answer_members.hpp"
#include "json/json_writer.hpp"
#include "text/number_text.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// A value that is absent or not text gives "UNKNOWN" without consulting the list.
void write_word(std::string& out, std::string_view key, const JsonValue* value,
                std::span<const std::string_view> words) {
    open_member(out, key);
    const auto text = json_text_of(value);
    json_append_string(out, text ? canonical_word(*text, words) : "UNKNOWN");
}

void write_tunnel(std::string& out, const JsonValue* tunnel) {
    out += '{';
    // The tunnel's state goes through the tunnel word list; its other text members come out as
    // text or null.
    write_bool(out, "enabled", member_of(tunnel, "enabled"), false);
    write_word(out, "state", member_of(tunnel, "state"), tunnel_state_words);
    write_text_or_null(out, "kind", member_of(tunnel, "kind"));
    write_bool_or_null(out, "installed", member_of(tunnel, "installed"));
    write_bool_or_null(out, "claimed", member_of(tunnel, "claimed"));
    write_text_or_null(out, "address", member_of(tunnel, "address"));
    write_text_or_null(out, "help", member_of(tunnel, "help"));
    out += '}';
}

void write_last_backup(std::string& out, const JsonValue* backup) {
    out += '{';
    write_text_or_null(out, "id", member_of(backup, "id"));
    write_instant(out, "made_at", member_of(backup, "madeAt"));
    open_member(out, "bytes");
    const JsonValue* bytes = member_of(backup, "bytes");
    const bool number = bytes != nullptr && bytes->kind() == JsonKind::number;
    // The size goes through java::double_to_long when it is a number; otherwise it is written as
    // 0.
    out += std::to_string(number ? java::double_to_long(bytes->number()) : std::int64_t{0});
    out += '}';
}

// An array of one object per object element, each with the members `keys`
// (output key, agent key), text or null.
void write_object_list(std::string& out, std::string_view key, const JsonValue* list,
                       std::span<const std::pair<std::string_view, std::string_view>> keys) {
    open_member(out, key);
    out += '[';
    bool first = true;
    for (const JsonValue& element : json_elements_of(list)) {
        // Elements that are not objects are skipped, and the first flag keeps commas only between
        // written ones.
        if (element.kind() != JsonKind::object) continue;
        if (!first) out += ',';
        first = false;
        out += '{';
        for (const auto& [output_key, agent_key] : keys) {
            write_text_or_null(out, output_key, json_object_get(element, agent_key));
        }
        out += '}';
    }
    out += ']';
}

void write_whitelist(std::string& out, const JsonValue* sync) {
    out += '{';
    write_bool(out, "enabled", member_of(sync, "enabled"), false);
    write_text_or_null(out, "url", member_of(sync, "url"));
    write_bool(out, "secret_set", member_of(sync, "secretSet"), false);
    write_instant(out, "last_sync_at", member_of(sync, "lastSyncAt"));
    open_member(out, "last_added");
    out += '[';
    bool first = true;
    for (const JsonValue& element : json_elements_of(member_of(sync, "lastAdded"))) {
        // Only string entries of lastAdded are copied; other types are dropped.
        if (element.kind() != JsonKind::string) continue;
        if (!first) out += ',';
        first = false;
        json_append_string(out, element.text());
    }
    out += ']';
    write_text_or_null(out, "last_error", member_of(sync, "lastError"));
    out += '}';
}

void write_creature(std::string& out, const JsonValue& creature) {
    out += '{';
    write_text_or_null(out, "id", json_object_get(creature, "id"));
    // A creature's "on" defaults to true, unlike the other flags here.
    write_bool(out, "on", json_object_get(creature, "on"), true);
    open_member(out, "names");
    out += '{';
    const JsonValue* names = json_object_get(creature, "names");
    if (names != nullptr && names->kind() == JsonKind::object) {
        for (const JsonMember& member : names->members()) {
            // Only names with string values are kept, under their own keys.
            if (member.value.kind() != JsonKind::string) continue;
            open_member(out, member.key);
            json_append_string(out, member.value.text());
        }
    }
    out += '}';
    write_text_or(out, "dimension", json_object_get(creature, "dimension"), "");
    out += '}';
}

void write_creature_spawns(std::string& out, const JsonValue* spawns) {
    out += '{';
    write_bool(out, "locked", member_of(spawns, "locked"), false);
    write_text_or_null(out, "reason", member_of(spawns, "reason"));
    write_text_or_null(out, "until", member_of(spawns, "until"));
    open_member(out, "creatures");
    out += '[';
    bool first = true;
    for (const JsonValue& creature : json_elements_of(member_of(spawns, "creatures"))) {
        // Creatures without a text id are left out entirely.
        if (!json_text_of(json_object_get(creature, "id"))) continue;
        if (!first) out += ',';
        first = false;
        write_creature(out, creature);
    }
    out += "]}";
}

bool is_short_digit_text(std::string_view text) {
    // Only one to three ASCII digits pass, so std::stoi cannot throw or overflow: "12" gives 12
    // and "007" gives 7, while "1234", "-1" or "" give null.
    if (text.empty() || text.size() > 3) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void write_view_distance(std::string& out, const JsonValue& view) {
    out += '{';
    // Defaults passed here: value 32, min 4, max 32.
    write_int(out, "value", json_object_get(view, "value"), 32);
    write_bool(out, "set", json_object_get(view, "set"), false);
    write_int(out, "min", json_object_get(view, "min"), 4);
    write_int(out, "max", json_object_get(view, "max"), 32);
    open_member(out, "server_file");
    const auto file = json_text_of(json_object_get(view, "serverFile"));
    if (file && is_short_digit_text(*file)) {
        out += std::to_string(std::stoi(std::string(*file)));
    } else {
        out += "null";
    }
    out += '}';
}

bool has_member_named(const JsonValue* object, std::string_view key) {
    if (object == nullptr || object->kind() != JsonKind::object) return false;
    for (const JsonMember& member : object->members()) {
        if (member.key == key) return true;
    }
    return false;
}

// An object member: `write` when the agent's member is a filled object,
// else null.
template <class Write>
void write_filled_or_null(std::string& out, std::string_view key, const JsonValue* value,
                          Write write) {
    open_member(out, key);
    if (is_filled_object(value)) {
        write(out, value);
    } else {
        out += "null";
    }
}

std::string_view derived_strength(const JsonValue* value) {
    const auto text = json_text_of(value);
    // A value that is not text gives "medium". The text is trimmed and lower-cased first, so " PRO
    // " gives "pro"; anything but "pro" or "plexor" gives "medium".
    if (!text) return "medium";
    const std::string word = java::ascii_lower(java::trim(*text));
    if (word == "pro") return "pro";
    if (word == "plexor") return "plexor";
    return "medium";
}

}  // namespace

// The first word of the list that matches ignoring case is returned in the list's spelling; no
// match gives "UNKNOWN".
std::string_view canonical_word(std::string_view text, std::span<const std::string_view> words) {
    for (const std::string_view word : words) {
        if (java::equals_ignore_case(text, word)) return word;
    }
    return "UNKNOWN";
}

void convert_tool_status(const JsonValue& difficulty, std::string& out) {
    const JsonValue* tool = &difficulty;
    out += '{';
    write_text_or(out, "value", member_of(tool, "value"), "plexor");
    write_bool(out, "set", member_of(tool, "set"), false);
    write_bool(out, "plexor_installed", member_of(tool, "plexorInstalled"), false);
    write_bool_or_null(out, "plexor_enabled", member_of(tool, "plexorEnabled"));
    write_text_or_null(out, "world_difficulty", member_of(tool, "worldDifficulty"));
    write_bool(out, "plexor_active", member_of(tool, "plexorActive"), false);
    // "last" is written only when it is a filled object, with from, to, state and sentence each as
    // text or null.
    write_filled_or_null(out, "last", member_of(tool, "last"), [](std::string& o, const JsonValue* last) {
        o += '{';
        for (const std::string_view key : {"from", "to", "state", "sentence"}) {
            write_text_or_null(o, key, member_of(last, key));
        }
        o += '}';
    });
    write_text_or_null(out, "plexor_level", member_of(tool, "plexorLevel"));
    open_member(out, "lock");
    const JsonValue* lock = member_of(tool, "lock");
    // The lock needs both a filled object and a text "until"; with either missing, the whole lock
    // is null.
    if (is_filled_object(lock) && json_text_of(member_of(lock, "until"))) {
        out += '{';
        for (const std::string_view key : {"level", "from", "until"}) {
            write_text_or_null(out, key, member_of(lock, key));
        }
        write_bool(out, "active", member_of(lock, "active"), false);
        out += '}';
    } else {
        out += "null";
    }
    open_member(out, "strength");
    const auto strength = json_text_of(member_of(tool, "strength"));
    // An explicit strength text wins; otherwise it is derived from "value", so a value of "pro"
    // gives "pro" and an absent one gives "medium".
    json_append_string(out, strength ? *strength : derived_strength(member_of(tool, "value")));
    write_text_or(out, "spawn_rate", member_of(tool, "spawnRate"), "medium");
    write_text_or_null(out, "min_strength", member_of(tool, "minStrength"));
    out += '}';
}

void convert_agent_status(const JsonValue& answer, std::string& out) {
    // These tables pair output keys with agent keys; only retirements renames one, removeAfter to
    // remove_after.
    static constexpr std::pair<std::string_view, std::string_view> update_keys[] = {
        {"brand", "brand"}, {"from", "from"}, {"to", "to"}};
    static constexpr std::pair<std::string_view, std::string_view> retirement_keys[] = {
        {"brand", "brand"}, {"state", "state"}, {"remove_after", "removeAfter"}};
    const JsonValue* status = &answer;
    out += '{';
    write_text_or_null(out, "agent_version", member_of(status, "agent"));
    write_text_or_null(out, "mode", member_of(status, "mode"));
    // The server state is mapped onto server_state_words, so other casings come out in the list's
    // spelling and unknown states as "UNKNOWN".
    write_word(out, "server_state", member_of(status, "serverState"), server_state_words);
    write_int_or_null(out, "players", member_of(status, "players"));
    write_instant(out, "server_up_since", member_of(status, "serverUpSince"));
    write_filled_or_null(out, "tunnel", member_of(status, "tunnel"), write_tunnel);
    write_filled_or_null(out, "last_backup", member_of(status, "lastBackup"), write_last_backup);
    write_instant(out, "next_backup", member_of(status, "nextBackup"));
    write_bool(out, "auto_update", member_of(status, "autoUpdate"), false);
    write_bool(out, "auto_backup", member_of(status, "autoBackup"), false);
    write_object_list(out, "pending_update", member_of(status, "pendingUpdate"), update_keys);
    const JsonValue* last_sync = member_of(status, "lastSync");
    // The agent's lastSync object is flattened into two top-level members, taken from its
    // finishedAt and sentence.
    write_instant(out, "last_sync_at", member_of(last_sync, "finishedAt"));
    write_text_or_null(out, "last_sync_sentence", member_of(last_sync, "sentence"));
    write_bool(out, "busy", member_of(status, "busy"), false);
    write_text_or_null(out, "current_action", member_of(status, "action"));
    write_object_list(out, "retirements", member_of(status, "retirements"), retirement_keys);
    // The lambda adapts convert_tool_status's argument order, value first and then output, to the
    // writer's (out, value) form.
    write_filled_or_null(out, "difficulty", member_of(status, "difficulty"),
                         [](std::string& o, const JsonValue* d) { convert_tool_status(*d, o); });
    write_filled_or_null(out, "whitelist", member_of(status, "whitelistSync"), write_whitelist);
    write_filled_or_null(out, "creature_spawns", member_of(status, "creatureSpawns"),
                         write_creature_spawns);
    open_member(out, "view_distance");
    const JsonValue* view = member_of(status, "viewDistance");
    // Unlike the filled-object check above, view distance is written whenever the agent's object
    // has a member named "value", whatever that member holds.
    if (has_member_named(view, "value")) {
        write_view_distance(out, *view);
    } else {
        out += "null";
    }
    out += '}';
}

}  // namespace tarven
