// Agent calls through the Linux host's runner and libcurl against the
// stand-in agent: every call kind, the failure words of a real exchange,
// no proxy, no Expect wait, a prompt cancel, a token kept out of logs and
// away from another user's program on the agent's port.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "fake_agent.hpp"
#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"

namespace tarven::test {
namespace {

// The fake agent's bearer token. EveryCallKindOnce searches captured stderr and the agent's raw
// request log for this text, so it must be a string that no other output could contain.
constexpr std::string_view token = "tok-Zq81-do-not-log";

// Loopback traffic must bypass proxies by the host's own rule, so no
// NO_PROXY helps it here.
const bool proxies_cleared = [] {
    // Runs once at static initialisation, before any test, and unsets every proxy variable in both
    // spellings. A proxy set on the machine running the tests therefore cannot hide whether the
    // host ignores proxies. ProxyOfTheEnvironmentIsNotUsed sets two of them again for its own
    // call.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy",
                             "NO_PROXY", "no_proxy"}) {
        ::unsetenv(name);
    }
    // The value exists only so that SetUp can assert that this initialiser ran.
    return true;
}();

// A non-owning view of `text`. It is valid only while the string behind it lives, which is why run
// keeps the Call alive while the params are in use.
tarven_view view_of(std::string_view text) { return {text.data(), text.size()}; }

// One agent call's inputs, held in owning strings so that the views in tarven_agent_call_params
// stay valid for the whole run. An empty config makes run use the fake agent's own config, and
// timeout_ms 0 is passed on unchanged.
struct Call {
    std::uint32_t kind = TARVEN_AGENT_STATUS;
    std::string config;
    std::string arg_a;
    std::string arg_b;
    std::int64_t number = 0;
    std::uint32_t flag = 0;
    std::string json;
    std::uint32_t timeout_ms = 0;
};

// Shorthand for the test rows. It fills the kind, the two text arguments, number, flag and json,
// and leaves config empty so that run supplies the agent's own.
Call call_of(std::uint32_t kind, std::string a = {}, std::string b = {}, std::int64_t number = 0,
            std::uint32_t flag = 0, std::string json = {}) {
    Call call;
    call.kind = kind;
    call.arg_a = std::move(a);
    call.arg_b = std::move(b);
    call.number = number;
    call.flag = flag;
    call.json = std::move(json);
    return call;
}

// What run returns: the host's step result, the operation's result JSON (empty unless it could be
// read), and the time spent in run_operation alone.
struct Outcome {
    host::OperationResult run;
    std::string result;
    double elapsed_ms = 0;
};

class AgentCallE2E : public ::testing::Test {
protected:
    // agent_ is constructed with the fixture before SetUp runs, so started() already tells whether
    // the Python process reported its port. Any failed assertion here ends the test before a call
    // is made.
    void SetUp() override {
        ASSERT_TRUE(proxies_cleared);
        ASSERT_TRUE(agent_.started()) << "the stand-in agent did not start";
        host_ = host::make_linux_host("");
        tarven_error error;
        tarven_error_init(&error);
        ASSERT_EQ(tarven_context_new(host_->services(), &context_, &error), TARVEN_OK)
            << error.message;
    }
    void TearDown() override { tarven_context_free(context_); }

    // Builds the parameters from `call` and creates the operation. It then runs the operation to
    // its end on the host, passing the optional cancel flag and the trusted peer uids, reads the
    // result JSON and frees the operation. If the operation cannot be created, run records a test
    // failure and returns an empty Outcome.
    Outcome run(Call call, const std::atomic<bool>* cancel = nullptr, const host::TrustedPeers& trusted = {}) {
        if (call.config.empty()) call.config = agent_.config();
        tarven_agent_call_params params{};
        params.struct_size = sizeof params;
        params.call = call.kind;
        params.agent_config = view_of(call.config);
        params.arg_a = view_of(call.arg_a);
        params.arg_b = view_of(call.arg_b);
        params.number = call.number;
        params.flag = call.flag;
        params.json = view_of(call.json);
        params.timeout_ms = call.timeout_ms;
        tarven_op* op = nullptr;
        tarven_error error;
        tarven_error_init(&error);
        Outcome outcome;
        if (tarven_op_agent_call(context_, &params, &op, &error) != TARVEN_OK) {
            ADD_FAILURE() << error.message;
            return outcome;
        }
        // Only run_operation is timed. The timing bounds in the tests therefore exclude setting up
        // the call and reading its result.
        const auto start = std::chrono::steady_clock::now();
        outcome.run = host::run_operation(*host_, op, cancel, trusted);
        outcome.elapsed_ms = std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        // result stays empty unless the read succeeds; the cancel test expects it to be empty.
        tarven_buffer buffer{};
        if (tarven_op_result_json(op, &buffer, &error) == TARVEN_OK) {
            outcome.result.assign(buffer.data, buffer.length);
            tarven_buffer_free(&buffer);
        }
        tarven_op_free(op);
        return outcome;
    }

    // The exact result of a failed exchange: the failure word, the HTTP status (0 when no answer
    // came) and a null value. For example, failed("UNAUTHORISED", 401) gives
    // {"failure":"UNAUTHORISED","http_status":401,"value":null}.
    static std::string failed(const char* word, int status) {
        return std::string(R"({"failure":")") + word + R"(","http_status":)" +
               std::to_string(status) + R"(,"value":null})";
    }

    FakeAgent agent_{std::string(token)};
    std::unique_ptr<host::LinuxHost> host_;
    tarven_context* context_ = nullptr;
};

TEST_F(AgentCallE2E, EveryCallKindOnce) {
    struct Row {
        Call call;
        const char* method;
        const char* path;
        const char* body;
        const char* value_start;
    };
    // Each row gives the call, the expected method, the path under /api/v5/, the body as the agent
    // must receive it, and how the result's value must begin. The events row pins query building:
    // "7 x" arrives as after=7+x, placed after limit. The PUT_SETTINGS row requires the JSON to
    // arrive without its spaces. Action rows send "{}", while GET rows send no body.
    const Row rows[] = {
        {call_of(TARVEN_AGENT_STATUS), "GET", "status", "",
         R"({"agent_version":"1.4.0","mode":"server","server_state":"RUNNING","players":2,)"},
        {call_of(TARVEN_AGENT_EVENTS, "7 x", "", 5), "GET", "events?limit=5&after=7+x", "",
         R"([{"time":{"epoch_seconds":1714557600,"nano":0},"kind":"started","sentence":"The server started.","fields":{"port":"25565.0"}}])"},
        {call_of(TARVEN_AGENT_LOGS, "server", "", 2), "GET", "logs?source=server&lines=2", "",
         R"(["[10:00:00] Done","ready"])"},
        {call_of(TARVEN_AGENT_GET_SETTINGS), "GET", "settings", "",
         R"({"auto_update":false,"auto_backup":true,"backup_interval_minutes":360,"backup_keep":3,)"},
        {call_of(TARVEN_AGENT_PUT_SETTINGS, "", "", 0, 0, R"({ "backupKeep" : 4 })"), "PUT", "settings",
         R"({"backupKeep":4})", R"({"auto_update":false,)"},
        {call_of(TARVEN_AGENT_SET_VIEW_DISTANCE, "", "", 12), "PUT", "settings", R"({"viewDistance":12})",
         "null"},
        {call_of(TARVEN_AGENT_SET_CREATURE_SPAWN, "bee", "", 0, 1), "PUT", "settings",
         R"({"creatureSpawns":{"bee":true}})", "null"},
        {call_of(TARVEN_AGENT_SET_DIFFICULTY, "hard"), "PUT", "settings", R"({"difficulty":"hard"})", "null"},
        {call_of(TARVEN_AGENT_SET_STRENGTH, "pro", "high"), "PUT", "settings",
         R"({"strength":"pro","spawnRate":"high"})", "null"},
        {call_of(TARVEN_AGENT_ACTION, "backup"), "POST", "actions/backup", "{}", "null"},
        {call_of(TARVEN_AGENT_RESTORE, "b-7", "", 0, 1), "POST", "actions/restore",
         R"({"id":"b-7","confirm":true})", "null"},
    };
    ::testing::internal::CaptureStderr();
    // The request log only grows, so each call must add exactly one entry. A retried or duplicated
    // request would break the count.
    std::size_t logged = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const Outcome outcome = run(row.call);
        EXPECT_EQ(outcome.run.kind, TARVEN_STEP_DONE);
        // PUT rows expect status 204; GET and POST rows expect 200.
        const int status = std::string_view(row.method) == "PUT" ? 204 : 200;
        const std::string start = R"({"failure":"NONE","http_status":)" + std::to_string(status) +
                                  R"(,"value":)" + row.value_start;
        // Only a prefix is compared, because values such as the status object continue past
        // value_start.
        EXPECT_EQ(outcome.result.substr(0, start.size()), start) << outcome.result;
        const auto requests = agent_.requests();
        ASSERT_EQ(requests.size(), ++logged);
        const AgentRequestLog& seen = requests.back();
        EXPECT_EQ(seen.method, row.method);
        EXPECT_EQ(seen.path, std::string("/api/v5/") + row.path);
        EXPECT_EQ(seen.body, row.body);
        EXPECT_TRUE(seen.bearer_ok);
        // The exact header names in order. Content-Type follows Accept and Content-Length comes
        // last, and both appear only for rows with a body. Any extra header, such as Expect, fails
        // this check.
        std::vector<std::string> expected_names = {"Host", "Authorization", "Accept"};
        if (*row.body != '\0') expected_names.push_back("Content-Type");
        expected_names.insert(expected_names.end(), {"User-Agent", "Accept-Encoding", "Accept-Language"});
        if (*row.body != '\0') expected_names.push_back("Content-Length");
        EXPECT_EQ(seen.header_names, expected_names);
    }
    // stderr was captured across all the rows, so a token printed by any call's logging shows up
    // here.
    const std::string captured = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(captured.find(token), std::string::npos);
    EXPECT_EQ(agent_.raw_log().find(token), std::string::npos);
}

TEST_F(AgentCallE2E, PutBodyIsSentWithoutWaitingForContinue) {
    // libcurl asks a large body to wait for "100 Continue", which the agent
    // never sends, and then waits a whole second before sending it anyway.
    for (const std::size_t size : {std::size_t{2048}, std::size_t{1536} * 1024}) {
        // 2 KiB is a small body, and 1.5 MiB is large enough to draw the Expect header. The 800 ms
        // bound stays below the one-second wait that the header would cause.
        SCOPED_TRACE(size);
        Call call = call_of(TARVEN_AGENT_PUT_SETTINGS);
        call.json = R"({"tunnelWorkingDir":")" + std::string(size, 'w') + "\"}";
        const std::size_t before = agent_.requests().size();
        const Outcome outcome = run(call);
        // 36 characters is exactly the length of {"failure":"NONE","http_status":204, which is the
        // part of the result that is fixed.
        EXPECT_EQ(outcome.result.substr(0, 36), R"({"failure":"NONE","http_status":204,)");
        EXPECT_LT(outcome.elapsed_ms, 800);
        const auto requests = agent_.requests();
        ASSERT_EQ(requests.size(), before + 1);
        // The body must arrive byte for byte; JSON that already has no spaces passes through
        // unchanged.
        EXPECT_EQ(requests.back().body, call.json);
        const auto& names = requests.back().header_names;
        EXPECT_EQ(std::count(names.begin(), names.end(), "Expect"), 0);
    }
}

TEST_F(AgentCallE2E, WrongTokenIsUnauthorised) {
    // A default Call is a STATUS call. Only its config is changed, so that the agent sees a bearer
    // it does not accept.
    Call call;
    call.config = agent_.config("another-token");
    EXPECT_EQ(run(call).result, failed("UNAUTHORISED", 401));
    // Exactly one logged request shows that the 401 was not retried.
    ASSERT_EQ(agent_.requests().size(), 1u);
    EXPECT_FALSE(agent_.requests()[0].bearer_ok);
}

TEST_F(AgentCallE2E, NothingListeningIsNotRunning) {
    // A port that was free a moment ago.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 lets the kernel choose a free loopback port. getsockname reads that port
    // back, and the socket is closed without ever listening.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    Call call;
    // The host must report a refused connection as NOT_RUNNING with status 0, yet the step itself
    // still ends as done, not failed.
    call.config = R"({"listenPort":)" + std::to_string(ntohs(address.sin_port)) + R"(,"token":"t"})";
    const Outcome outcome = run(call);
    EXPECT_EQ(outcome.run.kind, TARVEN_STEP_DONE);
    EXPECT_EQ(outcome.result, failed("NOT_RUNNING", 0));
}

TEST_F(AgentCallE2E, StallAndEarlyCloseAreNotRunning) {
    // The agent delays its first answer by 3 s while the call allows 300 ms. The 2500 ms bound
    // then shows that the timeout, not the late answer, ended the call.
    agent_.script(R"([{"delay_ms":3000}])");
    Call stalled;
    stalled.timeout_ms = 300;
    const Outcome outcome = run(stalled);
    EXPECT_EQ(outcome.result, failed("NOT_RUNNING", 0));
    EXPECT_LT(outcome.elapsed_ms, 2500);

    // The second script's first step sets close_early, and a plain step follows it. That answer
    // must also count as NOT_RUNNING with status 0.
    agent_.script(R"([{"size":1000,"close_early":true},{}])");
    EXPECT_EQ(run(call_of(TARVEN_AGENT_STATUS)).result, failed("NOT_RUNNING", 0));
}

TEST_F(AgentCallE2E, AListenerOfAnotherUserGetsNothing) {
    // Another user's program took the agent's port while the agent was down.
    ASSERT_EQ(::geteuid(), 0u) << "the other user's listener needs root to start";
    constexpr uid_t nobody = 65534;
    // A second agent with the same token but run as uid 65534, on its own port. It is given no
    // script, since an agent run as another user must not have a script of several steps.
    const FakeAgent stranger(std::string(token), nobody);
    ASSERT_TRUE(stranger.started());
    Call call;
    call.config = stranger.config();
    // With no trusted uids, the host refuses the peer before sending anything. peer_refused is
    // set, the result is NOT_RUNNING, and the stranger's log must stay empty, so not even the
    // token reached it.
    const Outcome refused = run(call);
    EXPECT_EQ(refused.run.kind, TARVEN_STEP_DONE);
    EXPECT_TRUE(refused.run.peer_refused);
    EXPECT_EQ(refused.result, failed("NOT_RUNNING", 0));
    EXPECT_TRUE(stranger.raw_log().empty()) << "the request reached the other user's program";

    // The same program, once its user is trusted (the owner of the agent's
    // folder), gets the call; the user's own agent needs no such trust.
    const Outcome trusted = run(call, nullptr, host::TrustedPeers{nobody});
    // Listing 65534 in TrustedPeers lets the same listener through. It receives one request with
    // the correct bearer.
    EXPECT_FALSE(trusted.run.peer_refused);
    EXPECT_EQ(trusted.result.substr(0, 36), R"({"failure":"NONE","http_status":200,)");
    ASSERT_EQ(stranger.requests().size(), 1u);
    EXPECT_TRUE(stranger.requests()[0].bearer_ok);
    // The fixture's agent runs as this user and passes with the default, empty trust list.
    const Outcome own = run(call_of(TARVEN_AGENT_STATUS));
    EXPECT_FALSE(own.run.peer_refused);
    EXPECT_EQ(own.result.substr(0, 36), R"({"failure":"NONE","http_status":200,)");
}

TEST_F(AgentCallE2E, RedirectIsNotFollowed) {
    // A 302 with a Location back to status, followed by a normal step. Following the redirect
    // would reach the second step and log a second request.
    agent_.script(R"([{"status":302,"headers":{"Location":"/api/v5/status"}},{}])");
    EXPECT_EQ(run(call_of(TARVEN_AGENT_STATUS)).result, failed("UNEXPECTED", 302));
    EXPECT_EQ(agent_.requests().size(), 1u);
}

TEST_F(AgentCallE2E, ProxyOfTheEnvironmentIsNotUsed) {
    // A second fake agent serves as the proxy's address. Any request it logs would show that the
    // environment's proxy was used.
    const FakeAgent recorder("unused");
    ASSERT_TRUE(recorder.started());
    const std::string proxy = "http://127.0.0.1:" + std::to_string(recorder.port());
    ::setenv("http_proxy", proxy.c_str(), 1);
    ::setenv("ALL_PROXY", proxy.c_str(), 1);
    const Outcome outcome = run(call_of(TARVEN_AGENT_STATUS));
    ::unsetenv("http_proxy");
    ::unsetenv("ALL_PROXY");
    EXPECT_EQ(outcome.result.substr(0, 36), R"({"failure":"NONE","http_status":200,)");
    EXPECT_TRUE(recorder.requests().empty());
    EXPECT_EQ(agent_.requests().size(), 1u);
}

TEST_F(AgentCallE2E, CancelDuringADrippedBodyEndsPromptly) {
    // 1 MB at 100 bytes every 20 ms would take over three minutes.
    agent_.script(R"([{"size":1000000,"drip_ms":20}])");
    // A second thread raises the cancel flag 300 ms after the start, while the dripped body is
    // still arriving.
    std::atomic<bool> cancel{false};
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    const Outcome outcome = run(call_of(TARVEN_AGENT_STATUS), &cancel);
    // The thread is joined before the expectations, so it never outlives `cancel`.
    canceller.join();
    // A cancelled call ends as a failed step with this code and message, and it leaves no result
    // JSON.
    EXPECT_EQ(outcome.run.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(outcome.run.code, 10);
    EXPECT_EQ(outcome.run.message, "The request was cancelled.");
    EXPECT_TRUE(outcome.result.empty());
    EXPECT_LT(outcome.elapsed_ms, 60000);  // a bound far below the whole body's minutes
}

}  // namespace
}  // namespace tarven::test
