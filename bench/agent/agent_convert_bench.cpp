// Converting a 4 MiB EVENTS answer into the call's result, against Python
// reading the same bytes with json.loads and writing them with
// json.dumps(ensure_ascii=True). Goal: no slower than Python.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "agent/agent_answer.hpp"
#include "support/command_output.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Just under the 4 MiB answer cap: events with fields, some non-ASCII text.
const std::string& events_answer() {
    static const std::string answer = [] {
        std::string out = R"({"events":[)";
        for (int i = 0;; ++i) {
            std::string event = (i > 0 ? "," : "") + std::string(R"({"kind":"player_joined","time":"2024-05-01T10:)") +
                                std::to_string(10 + i % 50) + R"(:00.25Z","sentence":"Grüße, player )" +
                                std::to_string(i) + R"( joined.","fields":{"player":"Steve)" + std::to_string(i) +
                                R"(","count":)" + std::to_string(i % 20) + R"(,"op":false}})";
            if (out.size() + event.size() + 2 > 4194304) break;
            out += event;
        }
        return out + "]}";
    }();
    return answer;
}

// Python's median time for json.loads and json.dumps(ensure_ascii=True) of
// the same bytes, measured inside Python so that its start-up does not
// count; 0 when Python cannot be run.
double python_median_ms() {
    const std::string folder = tarven::bench::make_scratch_folder("/tmp/tarven-agent-bench-");
    std::ofstream(folder + "/events.json", std::ios::binary) << events_answer();
    std::ofstream(folder + "/convert.py") << "import json, sys, time\n"
                                             "data = open(sys.argv[1], 'rb').read()\n"
                                             "times = []\n"
                                             "for _ in range(7):\n"
                                             "    t = time.perf_counter()\n"
                                             "    json.dumps(json.loads(data.decode('utf-8')), ensure_ascii=True,\n"
                                             "               separators=(',', ':'))\n"
                                             "    times.append(time.perf_counter() - t)\n"
                                             "print(sorted(times)[3] * 1000)\n";
    double milliseconds = 0;
    try {
        milliseconds = std::stod(tarven::bench::command_output("python3 " + folder + "/convert.py " +
                                                               folder + "/events.json"));
    } catch (const std::exception&) {
    }
    tarven::bench::remove_scratch_folder(folder);
    return milliseconds;
}

void BM_ConvertEventsAnswer(benchmark::State& state) {
    const std::string& body = events_answer();
    for (auto _ : state) {
        std::string result =
            tarven::agent_call_result(tarven::AgentCallKind::events, true, 200, body, false);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.counters["python_ms"] = python_median_ms();
}
BENCHMARK(BM_ConvertEventsAnswer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
