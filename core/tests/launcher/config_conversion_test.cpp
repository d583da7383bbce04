/*
 * Tests the C entry points that turn a launcher settings file into the compact state JSON and back
 * again. from_file and to_file wrap these calls, free the returned buffer, and hand back status,
 * text and error message together. defaults_state spells out the state produced when nothing
 * usable is read, and with_member edits one of its members to build each expected result. Reading
 * falls back to defaults on bad content, writing refuses lone surrogates, and
 * tarven_config_file_holds_object must agree with reading on which bytes count as an object.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "entries/python_json.hpp"
#include "launcher/update_addresses.hpp"

namespace {

// The status, output text and error message of one call, copied out before the output buffer is
// freed.
struct Outcome {
    int status;
    std::string text;
    std::string message;
};

// The output buffer starts null so that an unfilled buffer maps to an empty text; the error is
// initialized first so its message can be read whatever the call returns.
Outcome from_file(const char* bytes, uint64_t length) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    const int status = tarven_config_from_file(bytes, length, &out, &error);
    Outcome outcome{status, out.data ? std::string(out.data, out.length) : "", error.message};
    tarven_buffer_free(&out);
    return outcome;
}
Outcome from_file(std::string_view bytes) { return from_file(bytes.data(), bytes.size()); }

// Same shape as from_file but in the other direction, turning a state JSON into the file text.
Outcome to_file(std::string_view state) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    const int status = tarven_config_to_file(state.data(), state.size(), &out, &error);
    Outcome outcome{status, out.data ? std::string(out.data, out.length) : "", error.message};
    tarven_buffer_free(&out);
    return outcome;
}

// Members appear in the fixed order the reader emits, with no spaces; manifest_url holds the
// current default address and manifest_url_migrated starts false.
std::string defaults_state() {
    return R"({"pack_path":null,"manifest_url":")" + std::string(tarven::default_update_address) +
           R"(","auto_update":true,"language":null,"island_enabled":true,"linked_server_enabled":false,)"
           R"("linked_server_url":"","linked_server_token":"","agent_folder":"","agent_autostart":false,)"
           R"("agent_stop_on_quit":false,"manifest_url_migrated":false})";
}

// The state JSON with one member's value replaced by `value` (JSON text).
std::string with_member(std::string state, std::string_view key, std::string_view value) {
    // Finds the value after "key": and ends it at the closing quote for a string, or at the next
    // comma or brace otherwise. The key must be present, and the old string value must hold no
    // escaped quote. For example, with_member(defaults, "language", "\"fr\"") replaces null up to
    // the comma that follows it.
    const std::string marker = "\"" + std::string(key) + "\":";
    const std::size_t start = state.find(marker) + marker.size();
    std::size_t end = start;
    if (state[end] == '"') {
        // The +1 puts the closing quote inside the replaced span, so the old string is removed
        // whole.
        end = state.find('"', end + 1) + 1;
    } else {
        end = state.find_first_of(",}", end);
    }
    return state.replace(start, end - start, value);
}

// Empty bytes, bytes that are not UTF-8, text that is not JSON, a non-object and a cut-off object
// all still give TARVEN_OK and the defaults, because reading does not fail on content.
TEST(ConfigConversion, UnusableContentGivesTheDefaults) {
    for (std::string_view bytes : {std::string_view(""), std::string_view("\xff"), std::string_view("not json"),
                                   std::string_view("[1]"), std::string_view("{\"auto_update\":")}) {
        SCOPED_TRACE(std::string(bytes));
        const Outcome outcome = from_file(bytes);
        EXPECT_EQ(outcome.status, TARVEN_OK);
        EXPECT_EQ(outcome.text, defaults_state());
    }
    // A null pointer with length zero is read like an empty file.
    EXPECT_EQ(from_file(nullptr, 0).text, defaults_state());
    tarven::test::expect_python_round_trip(defaults_state());
}

TEST(ConfigConversion, FileReadingRules) {
    // Index 1 of the retired list; the file case adds blanks around it, and the expected result
    // shows they are trimmed before the address is matched.
    const std::string retired(tarven::retired_update_addresses[1]);
    const std::string defaults = defaults_state();
    struct Case {
        const char* name;
        std::string file;
        std::string expected;
    };
    // Each expected state is the defaults with only the members a rule changes. A wrong type, a
    // blank language or pack_path, or a non-bool island_enabled without a usable fallback leaves
    // the default. island_enabled falls back first to perch_enabled and then to lwindow_enabled.
    const Case cases[] = {
        {"a string for a bool keeps the default", R"({"auto_update":"no"})", defaults},
        {"a number for a text stays absent", R"({"pack_path":5})", defaults},
        {"a blank pack_path is absent", R"({"pack_path":"   "})", defaults},
        {"pack_path is taken untrimmed", R"({"pack_path":" /mc "})",
         with_member(defaults, "pack_path", R"(" /mc ")")},
        {"a retired address is migrated", R"({"manifest_url":"  )" + retired + R"( "})",
         with_member(with_member(defaults, "manifest_url_migrated", "true"), "manifest_url",
                     "\"" + std::string(tarven::default_update_address) + "\"")},
        {"another address keeps its blanks", R"({"manifest_url":" https://x.example/m.json "})",
         with_member(defaults, "manifest_url", R"(" https://x.example/m.json ")")},
        {"a blank address keeps the default", R"({"manifest_url":" "})", defaults},
        {"the migrated flag is not read from the file", R"({"manifest_url_migrated":true})", defaults},
        {"island_enabled falls back to perch_enabled", R"({"island_enabled":"x","perch_enabled":false})",
         with_member(defaults, "island_enabled", "false")},
        {"and then to lwindow_enabled", R"({"lwindow_enabled":false})",
         with_member(defaults, "island_enabled", "false")},
        {"island_enabled wins when it is a bool", R"({"island_enabled":true,"perch_enabled":false})", defaults},
        {"a key given twice takes its last value", R"({"language":"de","language":"fr"})",
         with_member(defaults, "language", R"("fr")")},
        {"a blank language is absent", R"({"language":" "})", defaults},
        {"texts may be blank", R"({"agent_folder":" ","linked_server_url":""})",
         with_member(defaults, "agent_folder", R"(" ")")},
        {"a stored token is read", R"({"linked_server_token":"t0k"})",
         with_member(defaults, "linked_server_token", R"("t0k")")},
        {"non-ASCII and control bytes are escaped", "{\"agent_folder\":\"/srv/caf\xc3\xa9\\u0001\"}",
         with_member(defaults, "agent_folder", R"("/srv/caf\u00e9\u0001")")},
        {"switches", R"({"linked_server_enabled":true,"agent_autostart":true,"agent_stop_on_quit":true})",
         with_member(with_member(with_member(defaults, "linked_server_enabled", "true"), "agent_autostart",
                                 "true"),
                     "agent_stop_on_quit", "true")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = from_file(c.file);
        EXPECT_EQ(outcome.status, TARVEN_OK);
        EXPECT_EQ(outcome.text, c.expected);
        // Every produced state also goes through the shared Python round-trip check.
        tarven::test::expect_python_round_trip(outcome.text);
    }
}

// Reading a state JSON keeps blank texts and a retired address exactly as given, and ignores
// perch_enabled, unlike reading a file.
TEST(ConfigConversion, StateReadingKeepsTextsAsGiven) {
    const std::string retired(tarven::retired_update_addresses[0]);
    std::string state = with_member(defaults_state(), "pack_path", R"("   ")");
    state = with_member(state, "language", R"("")");
    state = with_member(state, "manifest_url", "\"" + retired + "\"");
    // Only island_enabled counts in the state JSON.
    state.insert(1, R"("perch_enabled":false,)");
    const Outcome file = to_file(state);
    ASSERT_EQ(file.status, TARVEN_OK);
    // Reading the written file back applies the file rules. The blank pack_path and language
    // become null, and the retired address becomes the default with manifest_url_migrated set.
    const Outcome back = from_file(file.text);
    // Read back as a file, the blank texts drop out and the address migrates.
    EXPECT_NE(file.text.find("  \"pack_path\": \"   \",\n"), std::string::npos) << file.text;
    EXPECT_NE(file.text.find("  \"island_enabled\": true,\n"), std::string::npos) << file.text;
    EXPECT_EQ(back.text, with_member(defaults_state(), "manifest_url_migrated", "true"));
}

// The file text must match byte for byte what Python's json.dumps writes. That output uses
// indent=2, keeps UTF-8 as is, drops manifest_url_migrated, blanks the token and ends with a
// newline.
TEST(ConfigConversion, FileTextIsThePythonIndentedForm) {
    std::string state = with_member(defaults_state(), "pack_path", "\"/home/\\u00e9l\\u00e8ve/.minecraft\"");
    state = with_member(state, "linked_server_token", R"("secret-token")");
    state = with_member(state, "agent_folder", R"("C:\\srv\t\"x\"\u0001")");
    state = with_member(state, "language", R"("ja")");
    const Outcome file = to_file(state);
    ASSERT_EQ(file.status, TARVEN_OK);
    // Python writes the same members with indent=2, UTF-8 kept, the token empty
    // and without the migrated flag.
    const auto expected = tarven::test::run_python_script(
        "import json,sys\n"
        "d=json.loads(sys.stdin.read())\n"
        "d.pop('manifest_url_migrated'); d['linked_server_token']=''\n"
        "sys.stdout.buffer.write((json.dumps(d,indent=2,ensure_ascii=False)+'\\n').encode('utf-8'))",
        state);
    ASSERT_TRUE(expected);
    EXPECT_EQ(file.text, *expected);
    // The opening brace line, one line for each of the 11 members and the closing brace line make
    // 13 newlines.
    EXPECT_EQ(std::count(file.text.begin(), file.text.end(), '\n'), 13);
    EXPECT_NE(file.text.find("  \"linked_server_token\": \"\",\n"), std::string::npos);
    EXPECT_NE(file.text.find("\xc3\xa9l\xc3\xa8ve"), std::string::npos);
    EXPECT_EQ(file.text.find("secret-token"), std::string::npos);
    EXPECT_EQ(file.text.find("manifest_url_migrated"), std::string::npos);
}

TEST(ConfigConversion, DefaultsFileText) {
    // An empty state gives the file form of the defaults, with the last member carrying no
    // trailing comma.
    const Outcome file = to_file("");
    ASSERT_EQ(file.status, TARVEN_OK);
    EXPECT_EQ(file.text, "{\n"
                         "  \"pack_path\": null,\n"
                         "  \"manifest_url\": \"" + std::string(tarven::default_update_address) + "\",\n"
                         "  \"auto_update\": true,\n"
                         "  \"language\": null,\n"
                         "  \"island_enabled\": true,\n"
                         "  \"linked_server_enabled\": false,\n"
                         "  \"linked_server_url\": \"\",\n"
                         "  \"linked_server_token\": \"\",\n"
                         "  \"agent_folder\": \"\",\n"
                         "  \"agent_autostart\": false,\n"
                         "  \"agent_stop_on_quit\": false\n"
                         "}\n");
}

// A lone high or low surrogate anywhere in a text makes writing return TARVEN_E_ENCODING, and the
// output buffer stays null.
TEST(ConfigConversion, LoneSurrogatesCannotBeWritten) {
    for (std::string_view value : {R"("\ud800")", R"("a\udc00b")", R"("\ud83d")"}) {
        SCOPED_TRACE(std::string(value));
        tarven_error error;
        tarven_error_init(&error);
        tarven_buffer out{nullptr, 0};
        const std::string state = with_member(defaults_state(), "agent_folder", value);
        EXPECT_EQ(tarven_config_to_file(state.data(), state.size(), &out, &error), TARVEN_E_ENCODING);
        EXPECT_STREQ(error.message, "the settings hold a lone UTF-16 surrogate and cannot be written as UTF-8");
        EXPECT_EQ(out.data, nullptr);
    }
    // A proper pair is fine, and reading never reports an encoding problem.
    EXPECT_EQ(to_file(with_member(defaults_state(), "agent_folder", R"("\ud83d\ude00")")).status, TARVEN_OK);
    // The file reader keeps a lone surrogate as an escape rather than failing.
    EXPECT_EQ(from_file(R"({"agent_folder":"\ud800"})").text,
              with_member(defaults_state(), "agent_folder", R"("\ud800")"));
}

// The host asks this before writing over a file: it must agree with reading,
// which takes members only from a UTF-8 object.
TEST(ConfigConversion, HoldsObjectAgreesWithReading) {
    const struct {
        std::string_view bytes;
        // 1 when the bytes hold a single JSON object in UTF-8, else 0; an object with a wrongly
        // typed member still counts.
        int holds;
    } cases[] = {
        {"{}", 1},
        {" {\"language\":\"de\"}\n", 1},
        {"{\"auto_update\":\"yes\"}", 1},
        {"", 0},
        {"  \n", 0},
        {"\xEF\xBB\xBF{\"language\":\"de\"}", 0},  // a byte-order mark
        {"{\"language\":\"de\",}", 0},             // a trailing comma
        {"{\"language\":\"d\xC3\"}", 0},            // malformed UTF-8
        {"[{}]", 0},
        {"{} {}", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bytes));
        // Starts at -1 so that a call which never sets the flag fails the check.
        int32_t holds = -1;
        EXPECT_EQ(tarven_config_file_holds_object(c.bytes.data(), c.bytes.size(), &holds, nullptr), TARVEN_OK);
        EXPECT_EQ(holds, c.holds);
        // Every rejected input must also read as the defaults, which ties the answer to what
        // reading does.
        if (holds == 0) {
            EXPECT_EQ(from_file(c.bytes).text, defaults_state());
        }
    }
    int32_t holds = -1;
    EXPECT_EQ(tarven_config_file_holds_object(nullptr, 0, &holds, nullptr), TARVEN_OK);
    EXPECT_EQ(holds, 0);
}

// Each entry point rejects a null data pointer with a nonzero length and a null output pointer,
// and its message names both required arguments.
TEST(ConfigConversion, Refusals) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    EXPECT_EQ(tarven_config_from_file(nullptr, 2, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "file_bytes and out_state_json are required");
    EXPECT_EQ(tarven_config_from_file("{}", 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_config_to_file(nullptr, 2, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "state_json and out_text are required");
    EXPECT_EQ(tarven_config_to_file("{}", 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    int32_t holds = 0;
    EXPECT_EQ(tarven_config_file_holds_object(nullptr, 2, &holds, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "file_bytes and out_holds_object are required");
    EXPECT_EQ(tarven_config_file_holds_object("{}", 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
}

}  // namespace
