// Reading crafted start scripts of 1 MB and 10 MB: detecting the server
// command from a start.bat of "java -jar server.jar " and then the agent
// script's marker over and over, and re-targeting a start-with-tarven.bat of
// that marker alone. Both texts look like this program's own script at every
// marker; each must still be read in one pass. Goal: 1 MB within a second,
// 10 MB within a few seconds (the size a person's script never reaches).
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "agentsetup/script_retargeting.hpp"
#include "serverfolder/server_command.hpp"
#include "support/linux_context.hpp"
#include "support/scratch_folder.hpp"

namespace {

constexpr std::string_view kMarker = "%~dp0tarven-agent";

std::string repeated_marker(std::string prefix, std::size_t bytes) {
    while (prefix.size() + kMarker.size() <= bytes) prefix += kMarker;
    return prefix;
}

// A server folder holding one file, removed with the object.
class ScriptFolder {
public:
    ScriptFolder(const std::string& name, const std::string& bytes)
        : folder_(tarven::bench::make_scratch_folder("/tmp/tarven-agentsetup-bench")) {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }
    ~ScriptFolder() { tarven::bench::remove_scratch_folder(folder_); }
    ScriptFolder(const ScriptFolder&) = delete;
    ScriptFolder& operator=(const ScriptFolder&) = delete;

    const std::string& path() const { return folder_; }

private:
    std::string folder_;
};

void BM_DetectServerCommand(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const ScriptFolder folder("start.bat", repeated_marker("java -jar server.jar ", bytes));
    const tarven::bench::LinuxContext context;
    const tarven::inst::Fs fs(context.get());
    for (auto _ : state) {
        const tarven::inst::ServerCommandGuess guess = tarven::inst::detect_server_command(fs, folder.path());
        if (guess.placeholder) throw std::runtime_error("the crafted start.bat gave no command");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DetectServerCommand)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RetargetStartScripts(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const ScriptFolder folder("start-with-tarven.bat", repeated_marker("", bytes));
    const tarven::bench::LinuxContext context;
    const tarven::inst::Fs fs(context.get());
    for (auto _ : state) {
        const tarven::inst::ScriptRetargeting outcome = tarven::inst::retarget_start_scripts(fs, folder.path(), true);
        if (outcome.scripts_to_edit.size() != 1) throw std::runtime_error("the crafted script was not left to edit");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RetargetStartScripts)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
