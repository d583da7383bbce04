// The result of each kind of answer: failure words, statuses, defaults and
// the edge rows of the event, log, settings and status conversions.
#include <string>
#include <vector>

#include "agent_call_fixture.hpp"
#include "text/oracle_run.hpp"

namespace tarven::test {
namespace {

// The status value when a usable answer has no usable fields: scalars null, flags false, lists
// empty and the state "UNKNOWN". Blank bodies, Unicode-blank bodies and a JSON array give it.
constexpr const char* default_status =
    R"({"agent_version":null,"mode":null,"server_state":"UNKNOWN","players":null,"server_up_since":null,"tunnel":null,"last_backup":null,"next_backup":null,"auto_update":false,"auto_backup":false,"pending_update":[],"last_sync_at":null,"last_sync_sentence":null,"busy":false,"current_action":null,"retirements":[],"difficulty":null,"whitelist":null,"creature_spawns":null,"view_distance":null})";
// The settings value when an answer has no fields, such as a 204: for example, a backup interval
// of 360 minutes, 7 kept, and tunnel mode "none".
constexpr const char* default_settings =
    R"({"auto_update":false,"auto_backup":false,"backup_interval_minutes":360,"backup_keep":7,"backup_skip_if_idle":true,"tunnel_mode":"none","tunnel_command_set":false,"tunnel_working_dir":""})";

struct ConversionRow {
    const char* name;
    std::uint32_t call;
    // The HTTP status that the scripted answer carries.
    int status;
    std::string body;
    // The whole result, or (with `part`) a text it must hold.
    std::string expected;
    bool part = false;
};

// Wraps a converted value in the NONE envelope; for example, none("[]", 204) gives
// {"failure":"NONE","http_status":204,"value":[]}.
std::string none(const std::string& value, int status = 200) {
    return R"({"failure":"NONE","http_status":)" + std::to_string(status) + R"(,"value":)" + value + "}";
}
// A failure word with a null value; status 0 stands for an answer that never arrived.
std::string failed(const char* word, int status) {
    return std::string(R"({"failure":")") + word + R"(","http_status":)" + std::to_string(status) +
           R"(,"value":null})";
}

// The rows are in groups: failure words, defaults, then the event, log, settings and status
// conversions. Most status rows set part and check one fragment, since a whole status result is
// long.
std::vector<ConversionRow> rows() {
    const std::uint32_t status = TARVEN_AGENT_STATUS;
    const std::uint32_t events = TARVEN_AGENT_EVENTS;
    const std::uint32_t logs = TARVEN_AGENT_LOGS;
    const std::uint32_t settings = TARVEN_AGENT_GET_SETTINGS;
    const std::uint32_t action = TARVEN_AGENT_ACTION;
    // 401, 409 and 423 map to UNAUTHORISED, BUSY and LOCKED. Any other status outside the 2xx
    // range, 199 and 302 included, gives UNEXPECTED. So does a 200 body that is not UTF-8, not
    // JSON, has text after the value, or nests 1100 brackets deep. A body of only blanks, even
    // U+3000 or U+001C, counts as empty and gives defaults; leading Unicode blanks before real
    // JSON are skipped.
    return {
        // Failure words.
        {"401", status, 401, R"({"agent":"x"})", failed("UNAUTHORISED", 401)},
        {"409", action, 409, "", failed("BUSY", 409)},
        {"423", settings, 423, "not json", failed("LOCKED", 423)},
        {"500", status, 500, "{}", failed("UNEXPECTED", 500)},
        {"302", status, 302, "", failed("UNEXPECTED", 302)},
        {"199", status, 199, "{}", failed("UNEXPECTED", 199)},
        {"not_utf8", status, 200, "{\"agent\":\"\xC3\"}", failed("UNEXPECTED", 200)},
        {"not_json", status, 200, "{agent}", failed("UNEXPECTED", 200)},
        {"trailing", status, 200, "{} {}", failed("UNEXPECTED", 200)},
        {"too_deep", status, 200, "{\"a\":" + std::string(1100, '[') + std::string(1100, ']') + "}",
         failed("UNEXPECTED", 200)},
        // Defaults.
        {"status_blank", status, 200, " \n\t", none(default_status)},
        {"status_unicode_blank", status, 200, " \xE3\x80\x80\x1C", none(default_status)},
        {"logs_unicode_space_then_text", logs, 200, "\xE3\x80\x80{\"lines\":[1]}", none(R"(["1.0"])")},
        {"status_array", status, 200, "[1,2]", none(default_status)},
        {"settings_204", settings, 204, "", none(default_settings, 204)},
        {"put_settings_204", TARVEN_AGENT_PUT_SETTINGS, 204, "", none(default_settings, 204)},
        {"events_204", events, 204, "", none("[]", 204)},
        {"logs_number", logs, 200, R"({"lines":5})", none("[]")},
        {"action_answer", action, 200, R"({"ok":true})", none("null")},
        {"restore_answer", TARVEN_AGENT_RESTORE, 202, "", none("null", 202)},
        // Events.
        {"events", events, 200,
         R"({"events":[{"kind":"start","time":"2024-05-01T10:00:00.5Z","sentence":"Up","fields":{"n":5,"b":true,"s":"x","z":null,"a":[1,"y"],"o":{"k":2}}},)"
         R"({"time":"2024-05-01T10:00:00Z"},{"kind":"k","time":5},{"kind":"k","time":"yesterday"},)"
         R"(7,{"kind":"k","time":"1969-12-31T23:59:59Z","sentence":null,"fields":[1]}]})",
         none(R"([{"time":{"epoch_seconds":1714557600,"nano":500000000},"kind":"start","sentence":"Up","fields":{"n":"5.0","b":"true","s":"x","z":"null","a":"[1.0, y]","o":"{k=2.0}"}},)"
              R"({"time":{"epoch_seconds":-1,"nano":0},"kind":"k","sentence":"","fields":{}}])")},
        // Logs.
        {"logs", logs, 200, "{\"lines\":[\"a\\tb\",5,null,\"\xE6\x97\xA5\xE6\x9C\xAC\",\"\xF0\x9F\x98\x80\"]}",
         none(R"(["a\tb","5.0","null","\u65e5\u672c","\ud83d\ude00"])")},
        // Settings.
        {"settings", settings, 200,
         R"({"autoUpdate":true,"autoBackup":"yes","backupIntervalMinutes":-5.5,"backupKeep":7.9,"backupSkipIfIdle":false,"tunnelMode":"Playit","tunnelCommandSet":true,"tunnelWorkingDir":"/srv"})",
         none(R"({"auto_update":true,"auto_backup":false,"backup_interval_minutes":-5,"backup_keep":7,"backup_skip_if_idle":false,"tunnel_mode":"none","tunnel_command_set":true,"tunnel_working_dir":"/srv"})")},
        {"keep_huge", settings, 200, R"({"backupKeep":1e12,"tunnelMode":"command"})",
         R"("backup_keep":2147483647,)", true},
        {"keep_text", settings, 200, R"({"backupKeep":"9","tunnelMode":"playit"})",
         R"("backup_keep":7,"backup_skip_if_idle":true,"tunnel_mode":"playit")", true},
        // Status.
        {"state_crashed", status, 200, R"({"serverState":"crashed","players":3.7})",
         R"("server_state":"CRASHED","players":3,)", true},
        {"state_paused", status, 200, R"({"serverState":"paused","players":"3"})",
         R"("server_state":"UNKNOWN","players":null,)", true},
        {"state_number", status, 200, R"({"serverState":1})", R"("server_state":"UNKNOWN")", true},
        {"tunnel_empty", status, 200, R"({"tunnel":{}})", R"("tunnel":null,)", true},
        {"tunnel_enabled", status, 200, R"({"tunnel":{"enabled":true,"state":"gave_up"}})",
         R"("tunnel":{"enabled":true,"state":"GAVE_UP","kind":null,"installed":null,"claimed":null,"address":null,"help":null},)",
         true},
        {"backup_bytes", status, 200, R"({"lastBackup":{"bytes":1e20,"madeAt":"2024-01-01T00:00:00+01:00"}})",
         R"("last_backup":{"id":null,"made_at":{"epoch_seconds":1704063600,"nano":0},"bytes":9223372036854775807},)",
         true},
        {"view_null_value", status, 200, R"({"viewDistance":{"value":null}})",
         R"("view_distance":{"value":32,"set":false,"min":4,"max":32,"server_file":null}})", true},
        {"view_only_max", status, 200, R"({"viewDistance":{"max":20}})", R"("view_distance":null})", true},
        {"server_file", status, 200, R"({"viewDistance":{"value":10.5,"serverFile":"012"}})",
         R"("view_distance":{"value":10,"set":false,"min":4,"max":32,"server_file":12}})", true},
        {"server_file_long", status, 200, R"({"viewDistance":{"value":1,"serverFile":"0012"}})",
         R"("server_file":null})", true},
        {"server_file_letters", status, 200, R"({"viewDistance":{"value":1,"serverFile":"12a"}})",
         R"("server_file":null})", true},
        {"creatures", status, 200,
         R"({"creatureSpawns":{"locked":true,"creatures":[{"id":"bee","names":{"en":"Bee","x":1},"dimension":3},{"on":false},{"id":"cow","on":false,"dimension":"end"}]}})",
         R"("creature_spawns":{"locked":true,"reason":null,"until":null,"creatures":[{"id":"bee","on":true,"names":{"en":"Bee"},"dimension":""},{"id":"cow","on":false,"names":{},"dimension":"end"}]},)",
         true},
        {"difficulty_pro", status, 200, R"({"difficulty":{"value":"  PRO "}})",
         R"("difficulty":{"value":"  PRO ","set":false,"plexor_installed":false,"plexor_enabled":null,"world_difficulty":null,"plexor_active":false,"last":null,"plexor_level":null,"lock":null,"strength":"pro","spawn_rate":"medium","min_strength":null},)",
         true},
        {"difficulty_missing_value", status, 200, R"({"difficulty":{"set":true}})",
         R"("difficulty":{"value":"plexor","set":true,)", true},
        {"difficulty_missing_value_strength", status, 200, R"({"difficulty":{"set":true}})",
         R"("strength":"medium",)", true},
        {"lock_without_until", status, 200,
         R"({"difficulty":{"lock":{"level":"hard","active":true}}})", R"("lock":null,)", true},
        {"lock_with_until", status, 200,
         R"({"difficulty":{"lock":{"until":"x","active":true},"last":{"to":"b"}}})",
         R"("last":{"from":null,"to":"b","state":null,"sentence":null},"plexor_level":null,"lock":{"level":null,"from":null,"until":"x","active":true},)",
         true},
        {"lists", status, 200,
         R"({"pendingUpdate":[{"brand":"a","to":"2"},"x"],"retirements":[1,{"removeAfter":"d"}],"lastSync":{"finishedAt":"2024-01-01T00:00:00Z","sentence":"ok"}})",
         R"("pending_update":[{"brand":"a","from":null,"to":"2"}],"last_sync_at":{"epoch_seconds":1704067200,"nano":0},"last_sync_sentence":"ok","busy":false,"current_action":null,"retirements":[{"brand":null,"state":null,"remove_after":"d"}],)",
         true},
        {"whitelist", status, 200,
         R"({"whitelistSync":{"enabled":true,"lastAdded":["a",2,"b"],"lastError":"e"}})",
         R"("whitelist":{"enabled":true,"url":null,"secret_set":false,"last_sync_at":null,"last_added":["a","b"],"last_error":"e"},)",
         true},
    };
}

TEST_F(AgentCallTest, ConversionTable) {
    // The settings rows show that a boolean comes only from a JSON true or false ("yes" gives
    // false), numbers are cut toward zero (-5.5 to -5, 7.9 to 7), 1e12 is clamped to 2147483647,
    // and a text "9" is ignored in favour of the default 7. Tunnel mode "Playit" falls back to
    // "none" while "playit" stays.
    std::string all_results;
    // The status rows show that known states are upper-cased ("crashed" to CRASHED), while others
    // and numbers give UNKNOWN. Players 3.7 becomes 3 and the text "3" becomes null. An empty
    // tunnel object gives null. Backup bytes 1e20 clamps to the largest 64-bit value. The +01:00
    // offset moves made_at one hour before midnight UTC (1704063600 against 1704067200).
    for (const ConversionRow& row : rows()) {
        // The row name is attached to every failure inside this iteration.
        SCOPED_TRACE(row.name);
        // In the view-distance rows, a null value gives the defaults, a lone max gives null, 10.5
        // gives 10, and serverFile "012" gives 12 while "0012" and "12a" give null. Creatures
        // without an id are dropped, "on" defaults to true, non-text names and dimensions are
        // dropped or become "". Difficulty keeps its raw value but derives strength "pro", and a
        // missing value gives "plexor". Non-object list entries and non-text whitelist names are
        // dropped.
        CallSpec spec;
        spec.call = row.call;
        // Every row sends the same arguments whatever its call kind; only the scripted answer
        // differs.
        spec.arg_a = "backup";
        spec.flag = 1;
        spec.json = R"({"a":1})";
        Response response = Response::ok(row.body);
        // The status is set after Response::ok, so non-200 rows still carry their body.
        response.status = row.status;
        const std::string json = result_of(spec, response);
        if (row.part) {
            // A fragment is found by search, so the commas and keys around it pin where it stands
            // among its neighbours.
            EXPECT_NE(json.find(row.expected), std::string::npos) << json;
        } else {
            EXPECT_EQ(json, row.expected);
        }
        // One result per line, for the line-by-line Python check below.
        all_results += json + "\n";
    }
    // A real JSON reader takes every result, and every result is ASCII.
    const auto verdict = run_python_script(
        "import sys, json\n"
        "data = sys.stdin.buffer.read()\n"
        "assert all(b < 0x80 for b in data), 'not ASCII'\n"
        "for line in data.decode().splitlines():\n"
        "    r = json.loads(line)\n"
        "    assert list(r) == ['failure', 'http_status', 'value'], line\n"
        "print('ok')\n",
        all_results);
    // When Python cannot be run the test is skipped, but failures of the row checks above still
    // count.
    if (!verdict) GTEST_SKIP() << "no Python on this machine";
    EXPECT_EQ(*verdict, "ok\n");
}

// An answer that never arrives gives NOT_RUNNING with status 0: a refused connection, or a timeout
// even when a body was scripted.
TEST_F(AgentCallTest, UnreachedAnswersCarryStatusZero) {
    Response refused = Response::no_answer(TARVEN_TRANSFER_CONNECT_FAILED);
    EXPECT_EQ(result_of(CallSpec{}, refused), failed("NOT_RUNNING", 0));
    Response timed_out = Response::ok(R"({"agent":"1"})");
    // The outcome is set after Response::ok, so the body is present but the timeout makes it
    // unused.
    timed_out.outcome = TARVEN_TRANSFER_TIMED_OUT;
    EXPECT_EQ(result_of(CallSpec{}, timed_out), failed("NOT_RUNNING", 0));
}

}  // namespace
}  // namespace tarven::test
