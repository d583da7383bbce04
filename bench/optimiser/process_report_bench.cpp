// The process report over 2,000 sleeping children against
// `ps -e -o pid=,comm=,rss=` reading the same /proc. Goal: no slower.
//
// Run as root, the program first moves into a new PID namespace with its own
// /proc as uid 65534 (the report lists nothing for root), so that both sides
// see exactly the children and nothing else of the machine.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <tarven/tarven.h>

#include "support/command_output.hpp"

namespace {

constexpr int children = 2000;

// Forked copies that only wait; the namespace's end takes them along.
void start_children() {
    static bool started = false;
    if (started) return;
    started = true;
    for (int i = 0; i < children; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) ::pause();
        }
        if (pid < 0) std::abort();
    }
}

void BM_ProcessReport(benchmark::State& state) {
    start_children();
    std::size_t listed = 0;
    for (auto _ : state) {
        tarven_buffer out{nullptr, 0};
        if (tarven_sys_process_list_json(&out, nullptr) != TARVEN_OK) state.SkipWithError("report failed");
        const std::string_view text(out.data, out.length);
        listed = 0;
        for (std::size_t at = text.find("\"pid\":"); at != std::string_view::npos; at = text.find("\"pid\":", at + 1)) {
            ++listed;
        }
        tarven_buffer_free(&out);
    }
    state.counters["processes"] = static_cast<double>(listed);
}
BENCHMARK(BM_ProcessReport)->Unit(benchmark::kMillisecond);

void BM_PsReport(benchmark::State& state) {
    start_children();
    for (auto _ : state) {
        const std::string text = tarven::bench::command_output("ps -e -o pid=,comm=,rss=");
        benchmark::DoNotOptimize(text.size());
        state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    }
}
BENCHMARK(BM_PsReport)->Unit(benchmark::kMillisecond);

// As root: run this program again in a fresh PID namespace as uid 65534.
void move_into_namespace(int argc, char** argv) {
    if (::getuid() != 0 || std::getenv("TARVEN_BENCH_INSIDE") != nullptr) return;
    std::vector<const char*> args = {"unshare", "--pid", "--fork", "--kill-child", "--mount-proc", "--",
                                     "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                     "env", "TARVEN_BENCH_INSIDE=1", "/proc/self/exe"};
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0) return;
    self.resize(static_cast<std::size_t>(length));
    args.back() = self.c_str();
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp("unshare", const_cast<char* const*>(args.data()));
}

}  // namespace

int main(int argc, char** argv) {
    move_into_namespace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
