// apply_pack_update of a pack of 2000 small owned files over its previous
// version, against `cp -a` of the pack root plus `unzip -q` of the same zip:
// the copy stands for the backup, the unzip for the unpacking. The update
// also hashes the zip, places every file through a flushed temporary, keeps a
// flushed undo copy of every file it overwrites, CRC-checks each file twice
// and flushes the backup. Goal: at most 2.5 times the yardstick's time (on a
// memory file system, where flushing is free: set TMPDIR=/dev/shm).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <tarven/tarven.h>

#include "host/linux_fs_service.hpp"
#include "pack/pack_update.hpp"

namespace {

struct PackData {
    std::string folder;
    std::string zip;
    std::string sha256;

    PackData() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tarven-pack-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        const std::string command =
            "python3 '" + std::string(TARVEN_SOURCE_DIR) + "/bench/pack/make_pack.py' '" + folder + "'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        if (!pipe) throw std::runtime_error("cannot run " + command);
        std::string listing;
        char buffer[4096];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) listing.append(buffer, got);
        std::istringstream(listing) >> zip >> sha256;
        if (sha256.size() != 64) throw std::runtime_error("no pack from " + command);
    }
    ~PackData() { std::system(("rm -rf '" + folder + "'").c_str()); }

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
    tarven_fs_service fs_service = tarven::host::make_linux_fs_service();
    tarven_host_services services{};
    services.struct_size = sizeof services;
    services.fs = &fs_service;
    tarven_context* context = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_context_new(&services, &context, &error) != 0) throw std::runtime_error(error.message);
    const tarven::inst::Fs fs(context);
    for (auto _ : state) {
        state.PauseTiming();
        pack.reset_root();
        state.ResumeTiming();
        tarven::inst::apply_pack_update(fs, pack.folder + "/mc", pack.zip, pack.sha256, "2.0", "1.0",
                                        "20250301T100000Z", {});
    }
    tarven_context_free(context);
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
