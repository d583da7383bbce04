// One STATUS call with a 2 KiB answer through run_operation and libcurl,
// against the curl program fetching the same answer from the same stand-in
// agent. Goal: the median call at most 1.3 times curl's.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <memory>
#include <string>

#include <tarven/tarven.h>

#include "fake_agent.hpp"
#include "qt/host/linux_host.hpp"
#include "qt/host/operation_runner.hpp"

namespace {

constexpr const char* token = "bench-token";

// A status answer of about 2 KiB.
std::string status_answer() {
    std::string answer = R"({"agent":"1.4.0","mode":"server","serverState":"running","players":3,"pendingUpdate":[)";
    // The size is checked before each entry is added, so the finished answer passes 2000 bytes by
    // up to one entry, plus the closing "]}".
    for (int i = 0; answer.size() < 2000; ++i) {
        if (i > 0) answer += ',';
        answer += R"({"brand":"brand)" + std::to_string(i) + R"(","from":"1.0.0","to":"1.1.0"})";
    }
    return answer + "]}";
}

// A function-local static lets both benchmarks share one agent, started on first use; the scripted
// lambda runs once during static initialisation, so the answer is scripted only once per process.
tarven::test::FakeAgent& agent() {
    static tarven::test::FakeAgent instance(token);
    static const bool scripted = [] {
        std::string body = status_answer();
        std::string escaped;
        // Backslashing quotes and backslashes lets the JSON answer sit inside the script's "body"
        // string; for example, {"agent" becomes {\"agent\".
        for (const char c : body) {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c;
        }
        instance.script("[{\"body\":\"" + escaped + "\"}]");
        return true;
    }();
    (void)scripted;
    return instance;
}

void BM_StatusCallThroughRunner(benchmark::State& state) {
    ::unsetenv("http_proxy");
    if (!agent().started()) return state.SkipWithError("the stand-in agent did not start");
    auto host = tarven::host::make_linux_host("");
    tarven_context* context = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    // The context is created once, outside the timed loop, so only the call itself is measured.
    if (tarven_context_new(host->services(), &context, &error) != TARVEN_OK) {
        return state.SkipWithError(error.message);
    }
    // params.agent_config points into this string, so it must outlive every call in the loop.
    const std::string config = agent().config();
    for (auto _ : state) {
        tarven_agent_call_params params{};
        params.struct_size = sizeof params;
        params.call = TARVEN_AGENT_STATUS;
        params.agent_config = {config.data(), config.size()};
        tarven_op* op = nullptr;
        if (tarven_op_agent_call(context, &params, &op, &error) != TARVEN_OK) {
            state.SkipWithError(error.message);
            break;
        }
        tarven::host::run_operation(*host, op, nullptr);
        tarven_buffer result{};
        // Success means the result JSON contains "NONE". A failure marks the run as errored but
        // does not leave the loop.
        if (tarven_op_result_json(op, &result, &error) != TARVEN_OK ||
            std::string_view(result.data, result.length).find("\"NONE\"") == std::string_view::npos) {
            state.SkipWithError("the call did not succeed");
        }
        // Both are freed on every pass, including the failing ones.
        tarven_buffer_free(&result);
        tarven_op_free(op);
    }
    tarven_context_free(context);
}
// Nine repetitions with aggregates only give a median to compare with curl's.
BENCHMARK(BM_StatusCallThroughRunner)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StatusCallWithCurlProgram(benchmark::State& state) {
    if (!agent().started()) return state.SkipWithError("the stand-in agent did not start");
    // -f makes an HTTP error a nonzero exit and -o discards the body; each pass starts a shell and
    // a curl process, which is part of the time.
    const std::string command = "curl -s -f --noproxy '*' -o /dev/null -H 'Authorization: Bearer " +
                                std::string(token) + "' http://127.0.0.1:" +
                                std::to_string(agent().port()) + "/api/v5/status";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
}
BENCHMARK(BM_StatusCallWithCurlProgram)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
