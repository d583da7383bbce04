// apply_pack_update of a pack of 2000 small owned files over its previous
// version, against `cp -a` of the pack root plus `unzip -q` of the same zip:
// the copy stands for the backup, the unzip for the unpacking. The update
// also hashes the zip, places every file through a flushed temporary, keeps a
// flushed undo copy of every file it overwrites, CRC-checks each file twice
// and flushes the backup. Goal: at most 2.5 times the yardstick's time (on a
// memory file system, where flushing is free: set TMPDIR=/dev/shm).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "pack/pack_update.hpp"
#include "support/command_output.hpp"
#include "support/linux_context.hpp"
#include "support/scratch_folder.hpp"

namespace {

struct PackData {
    std::string folder;
    std::string zip;
    std::string sha256;

    PackData() {
        const char* base = std::getenv("TMPDIR");
        folder = tarven::bench::make_scratch_folder(std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                                                    "/tarven-pack-bench");
        const std::string command = tarven::bench::python_script_command("bench/pack/make_pack.py", folder);
        std::istringstream(tarven::bench::command_output(command)) >> zip >> sha256;
        if (sha256.size() != 64) throw std::runtime_error("no pack from " + command);
    }
    ~PackData() { tarven::bench::remove_scratch_folder(folder); }

    // A fresh pack root holding pack 1.0.
    void reset_root() const {
        const std::string command = "rm -rf '" + folder + "/mc' '" + folder + "/pravine-staging-0' && cp -a '" +
                                    folder + "/template' '" + folder + "/mc'";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot reset the pack root");
    }
};

const PackData& data() {
    static const PackData built;
    return built;
}

void BM_ApplyPackUpdate(benchmark::State& state) {
    const PackData& pack = data();
    const tarven::bench::LinuxContext context;
    const tarven::inst::Fs fs(context.get());
    for (auto _ : state) {
        state.PauseTiming();
        pack.reset_root();
        state.ResumeTiming();
        tarven::inst::apply_pack_update(fs, pack.folder + "/mc", pack.zip, pack.sha256, "2.0", "1.0",
                                        "20250301T100000Z", {});
    }
}
BENCHMARK(BM_ApplyPackUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_CopyAndUnzip(benchmark::State& state) {
    const PackData& pack = data();
    const std::string copy = pack.folder + "/copy";
    const std::string out = pack.folder + "/unzipped";
    const std::string command = "cp -a '" + pack.folder + "/mc' '" + copy + "' && unzip -q -o '" + pack.zip +
                                "' -d '" + out + "'";
    for (auto _ : state) {
        state.PauseTiming();
        pack.reset_root();
        std::system(("rm -rf '" + copy + "' '" + out + "'").c_str());
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp or unzip failed");
    }
}
BENCHMARK(BM_CopyAndUnzip)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
