// What each call sends: method, address, headers in order, body bytes and
// limits; the configuration's port and token; and the calls that end
// without a request.
#include <vector>

#include "agent_call_fixture.hpp"

namespace tarven::test {
namespace {

// One expected request: the call, its method, the path below the API root and the exact body
// bytes.
struct RequestCase {
    const char* name;
    CallSpec spec;
    const char* method;
    const char* path;  // below http://127.0.0.1:8931/api/v5/
    const char* body;  // nullptr: no body
};

// Builds a spec in which only the call and the fields a row varies are set.
CallSpec call(std::uint32_t kind, std::string a = {}, std::int64_t number = 0,
              std::uint32_t flag = 0) {
    CallSpec spec;
    spec.call = kind;
    spec.arg_a = std::move(a);
    spec.number = number;
    spec.flag = flag;
    return spec;
}

std::vector<RequestCase> request_cases() {
    // Non-ASCII bytes in arg_b are sent raw, while its quote gets a backslash.
    CallSpec strength = call(TARVEN_AGENT_SET_STRENGTH, "pro");
    strength.arg_b = "h\xC3\xA9\"gh";
    CallSpec settings = call(TARVEN_AGENT_PUT_SETTINGS);
    // The settings JSON is sent with whitespace removed, but the number 1.50 and the string
    // escapes are kept as written.
    settings.json = " { \"a\" : 1.50 , \"b\":[ true,null ,\"\xE6\x97\xA5\\n\"] } ";
    CallSpec empty_array = call(TARVEN_AGENT_PUT_SETTINGS);
    empty_array.json = "[ ]";
    return {
        {"status", call(TARVEN_AGENT_STATUS), "GET", "status", nullptr},
        {"events", call(TARVEN_AGENT_EVENTS, "a b/c", 50), "GET", "events?limit=50&after=a+b%2Fc", nullptr},
        {"events_blank_cursor", call(TARVEN_AGENT_EVENTS, " \t", -3), "GET", "events?limit=-3", nullptr},
        {"logs", call(TARVEN_AGENT_LOGS, "server", 200), "GET", "logs?source=server&lines=200", nullptr},
        {"logs_empty_source", call(TARVEN_AGENT_LOGS, "", 5), "GET", "logs?source=&lines=5", nullptr},
        {"get_settings", call(TARVEN_AGENT_GET_SETTINGS), "GET", "settings", nullptr},
        {"put_settings", settings, "PUT", "settings",
         "{\"a\":1.50,\"b\":[true,null,\"\xE6\x97\xA5\\n\"]}"},
        {"put_settings_array", empty_array, "PUT", "settings", "[]"},
        {"view_distance", call(TARVEN_AGENT_SET_VIEW_DISTANCE, "", 12), "PUT", "settings",
         "{\"viewDistance\":12}"},
        {"creature_on", call(TARVEN_AGENT_SET_CREATURE_SPAWN, "minecraft:bee", 0, 7), "PUT", "settings",
         "{\"creatureSpawns\":{\"minecraft:bee\":true}}"},
        {"creature_off", call(TARVEN_AGENT_SET_CREATURE_SPAWN, "x", 0, 0), "PUT", "settings",
         "{\"creatureSpawns\":{\"x\":false}}"},
        {"difficulty", call(TARVEN_AGENT_SET_DIFFICULTY, "hard\x01"), "PUT", "settings",
         "{\"difficulty\":\"hard\\u0001\"}"},
        {"strength", strength, "PUT", "settings",
         "{\"strength\":\"pro\",\"spawnRate\":\"h\xC3\xA9\\\"gh\"}"},
        {"action", call(TARVEN_AGENT_ACTION, "Restore"), "POST", "actions/Restore", "{}"},
        {"action_backup", call(TARVEN_AGENT_ACTION, "back-up_2"), "POST", "actions/back-up_2", "{}"},
        {"restore", call(TARVEN_AGENT_RESTORE, " id 7 ", 0, 1), "POST", "actions/restore",
         "{\"id\":\" id 7 \",\"confirm\":true}"},
    };
}

// The headers are compared as an ordered list. Content-Type appears only when there is a body, and
// it sits between Accept and User-Agent.
TEST_F(AgentCallTest, RequestTable) {
    for (const RequestCase& row : request_cases()) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(made(row.spec), nullptr);
        ExchangeDriver driver(op_);
        const RecordedStep step = driver.next();
        ASSERT_EQ(step.kind, TARVEN_STEP_HTTP);
        EXPECT_EQ(step.method, row.method);
        EXPECT_EQ(step.url, std::string("http://127.0.0.1:8931/api/v5/") + row.path);
        std::vector<Header> expected = {{"Authorization", "Bearer s3cret"},
                                        {"Accept", "application/json"}};
        if (row.body != nullptr) expected.push_back({"Content-Type", "application/json"});
        expected.push_back({"User-Agent", std::string("TarvenStore/") + tarven_version()});
        expected.push_back({"Accept-Encoding", "identity"});
        expected.push_back({"Accept-Language", "*"});
        EXPECT_EQ(step.headers, expected);
        // A row with no body expects an empty body.
        EXPECT_EQ(step.body, row.body == nullptr ? "" : row.body);
    }
}

// A timeout of 0 gives 2000 ms each for connect and stall and 15000 ms in total. A nonzero timeout
// sets connect and stall: 1000 gives 1000 each. In these rows the total never drops below 15000,
// and 20000 raises it to 20000.
TEST_F(AgentCallTest, TimeLimits) {
    struct Row {
        std::uint32_t timeout, connect, stall, total;
    };
    for (const Row row : {Row{0, 2000, 2000, 15000}, Row{1000, 1000, 1000, 15000},
                          Row{20000, 20000, 20000, 20000}}) {
        CallSpec spec;
        spec.timeout_ms = row.timeout;
        ASSERT_NE(made(spec), nullptr);
        ExchangeDriver driver(op_);
        const RecordedStep step = driver.next();
        EXPECT_EQ(step.connect_ms, row.connect) << row.timeout;
        EXPECT_EQ(step.stall_ms, row.stall) << row.timeout;
        EXPECT_EQ(step.total_ms, row.total) << row.timeout;
    }
}

// A port of 0, a missing or null port, a string and -0.5 all fall back to 8931, and 8080.9 becomes
// 8080. A port outside 0 to 65535 refuses the configuration, whether it is 65536, -1, 1e10 or the
// largest 32-bit int.
TEST_F(AgentCallTest, ConfigurationTable) {
    struct Row {
        const char* config;
        int port;  // 0: NO_API
    };
    // The token must be a string that is not blank and has no control characters. A CR LF, a lone
    // LF and DEL are all refused. Empty text, an array, invalid UTF-8 and trailing text after the
    // object also give NO_API.
    const Row rows[] = {
        {R"({"listenPort":0,"token":"t"})", 8931},
        {R"({"token":"t"})", 8931},
        {R"({"listenPort":null,"token":"t"})", 8931},
        {R"({"listenPort":"9000","token":"t"})", 8931},
        {R"({"listenPort":65535,"token":"t"})", 65535},
        {R"({"listenPort":8080.9,"token":"t"})", 8080},
        {R"({"listenPort":-0.5,"token":"t"})", 8931},
        {R"({"listenPort":1,"token":"t","other":[1]})", 1},
        {R"({"listenPort":65536,"token":"t"})", 0},
        {R"({"listenPort":-1,"token":"t"})", 0},
        {R"({"listenPort":1e10,"token":"t"})", 0},
        {R"({"listenPort":2147483647,"token":"t"})", 0},
        {R"({"listenPort":8931})", 0},
        {R"({"token":null})", 0},
        {R"({"token":"   "})", 0},
        {R"({"token":"\u2003"})", 0},
        {R"({"token":42})", 0},
        {R"({"token":"a\r\nX-Injected: 1"})", 0},
        {R"({"token":"a\nb"})", 0},
        {R"({"token":"a\u007fb"})", 0},
        {"", 0},
        {"[]", 0},
        {"{\"token\":\"\xFF\"}", 0},
        {R"({"token":"t"} x)", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.config);
        CallSpec spec;
        spec.config = row.config;
        ASSERT_NE(made(spec), nullptr);
        ExchangeDriver driver(op_);
        const RecordedStep step = driver.next();
        // A refused configuration ends at the very first step, with the NO_API result.
        if (row.port == 0) {
            EXPECT_EQ(step.kind, TARVEN_STEP_DONE);
            EXPECT_EQ(result(), R"({"failure":"NO_API","http_status":0,"value":null})");
        } else {
            ASSERT_EQ(step.kind, TARVEN_STEP_HTTP);
            EXPECT_EQ(step.url, "http://127.0.0.1:" + std::to_string(row.port) + "/api/v5/status");
        }
    }
}

// Only an all-blank token is refused. Spaces inside or around a token are sent exactly as written.
TEST_F(AgentCallTest, TokenIsSentAsWritten) {
    CallSpec spec;
    spec.config = R"({"token":" two words "})";
    ASSERT_NE(made(spec), nullptr);
    ExchangeDriver driver(op_);
    EXPECT_EQ(driver.next().header("Authorization"), "Bearer  two words ");
}

// These calls finish without any request. The lowercase action "restore" is refused although
// "Restore" is sent in the table. A restore needs both a confirming flag and a non-blank id. "{ }"
// ends as UNEXPECTED, while "[ ]" is sent. Asking for another step afterwards still gives DONE.
TEST_F(AgentCallTest, EarlyEndsSendNothing) {
    CallSpec settings = call(TARVEN_AGENT_PUT_SETTINGS);
    settings.json = "{ }";
    const struct {
        CallSpec spec;
        const char* failure;
    } rows[] = {
        {call(TARVEN_AGENT_ACTION, "restore"), "NOT_CONFIRMED"},
        {call(TARVEN_AGENT_RESTORE, "b1", 0, 0), "NOT_CONFIRMED"},
        {call(TARVEN_AGENT_RESTORE, " ", 0, 1), "NOT_CONFIRMED"},
        {settings, "UNEXPECTED"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.failure);
        ASSERT_NE(made(row.spec), nullptr);
        ExchangeDriver driver(op_);
        const RecordedStep last = driver.run();
        EXPECT_EQ(last.kind, TARVEN_STEP_DONE);
        EXPECT_TRUE(driver.requests().empty());
        EXPECT_EQ(result(), std::string(R"({"failure":")") + row.failure +
                                R"(","http_status":0,"value":null})");
        EXPECT_EQ(driver.next().kind, TARVEN_STEP_DONE);
    }
}

// 1025 brackets reach depth 1024 and are accepted. 1026 brackets reach depth 1025 and are refused
// before any request is made.
TEST_F(AgentCallTest, SettingsDeeperThanTheReaderAllowsAreRefused) {
    CallSpec spec = call(TARVEN_AGENT_PUT_SETTINGS);
    // The outermost value has depth 0; depth 1024 is the deepest read.
    spec.json = std::string(1025, '[') + std::string(1025, ']');
    ASSERT_NE(made(spec), nullptr);
    spec.json = std::string(1026, '[') + std::string(1026, ']');
    EXPECT_EQ(create(spec), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(std::string_view(error_.message).substr(0, 23), "the JSON is not valid: ");
}

}  // namespace
}  // namespace tarven::test
