// A 256 MiB brand package installed through the store worker (its thread,
// its throttled progress signals, its brand rescan) against the same install
// driven by run_operation alone on the calling thread. Goal: the worker takes
// at most 1.05 times as long.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QEventLoop>

#include <tarven/tarven.h>

#include "qt/core_host/tarven_host.hpp"
#include "qt/host/operation_runner.hpp"
#include "test_server.hpp"
#include "worker_thread.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Passed to the package script as its size and used for the byte count, so one install counts 256
// << 20 = 268,435,456 bytes.
constexpr int packageMiB = 256;

// The server with the package, a Minecraft folder and a cache, made once.
struct Setup {
    tarven::test::TestServer server;
    std::string root;
    std::string cache;
    // Stays false when the server did not start or the script exited nonzero; both benchmarks then
    // skip with an error.
    bool ready = false;

    Setup() {
        if (!server.started()) return;
        root = server.folder() + "/minecraft";
        cache = server.folder() + "/cache";
        fs::create_directories(root + "/mods");
        // Adjacent string literals join the two source-dir macros at compile time; the script gets
        // the small manifest, the files folder, the server's https base and the size in MiB.
        const std::string command = "python3 '" TARVEN_BENCH_SOURCE_DIR "/make_package.py' '" TARVEN_SOURCE_DIR
                                    "/core/tests/ops/data/small_manifest.json' '" +
                                    server.folder() + "/files' '" + server.https("") + "' " +
                                    std::to_string(packageMiB);
        ready = std::system(command.c_str()) == 0;
    }

    std::string manifestPath() const { return server.folder() + "/files/big.json"; }

    // Back to a folder without the brand and a cache without the package.
    void reset() const {
        // Run with timing paused before every iteration of both benchmarks, so each timed install
        // starts from the same state; missing paths are not an error here.
        fs::remove_all(cache + "/work");
        fs::remove(root + "/mods/merrin-1.3.jar");
    }
};

// A function-local static, so the first benchmark to call it makes the server and package and the
// second reuses them.
Setup& setup() {
    static Setup shared;
    return shared;
}

void BM_InstallThroughRunner(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) return state.SkipWithError("the server or the package did not start");
    tarven::qt::TarvenHost host(QByteArray::fromStdString(s.server.certificate()));
    std::ifstream file(s.manifestPath());
    std::stringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    tarven_manifest* manifest = nullptr;
    // The manifest is parsed once, outside the timed loop, so only the install is measured.
    if (tarven_manifest_parse(host.context(), json.data(), json.size(), &manifest, nullptr) != TARVEN_OK)
        return state.SkipWithError("the product list was refused");
    const std::string block = "merrin";
    // Lies under cache/work, so reset's remove_all clears it between iterations.
    const std::string work = s.cache + "/work/merrin";
    for (auto _ : state) {
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
        // Zero-initialised so unset fields are empty; the string views point into strings that
        // outlive the loop.
        tarven_brand_install_params params{};
        params.struct_size = TARVEN_BRAND_INSTALL_PARAMS_SIZE;
        params.manifest = manifest;
        params.block = {block.data(), block.size()};
        params.pack_root = {s.root.data(), s.root.size()};
        params.work_dir = {work.data(), work.size()};
        params.consent = TARVEN_CONSENT_USER;
        tarven_op* op = nullptr;
        if (tarven_op_brand_install(host.context(), &params, &op, nullptr) != TARVEN_OK)
            return state.SkipWithError("the install did not start");
        // Never set, so run_operation runs the install to its end on this thread.
        const std::atomic<bool> cancel{false};
        const auto result = tarven::host::run_operation(host.linuxHost(), op, &cancel);
        tarven_op_free(op);
        // Any outcome other than done ends the benchmark with the operation's message.
        if (result.kind != TARVEN_STEP_DONE) return state.SkipWithError(result.message.c_str());
    }
    tarven_manifest_free(manifest);
    // With three iterations this reports 3 × 268,435,456 = 805,306,368 bytes, the same formula as
    // the worker benchmark so the throughputs compare.
    state.SetBytesProcessed(state.iterations() * (std::int64_t{packageMiB} << 20));
}

void BM_InstallThroughWorker(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) return state.SkipWithError("the server or the package did not start");
    tarven::test::WorkerThread run(QByteArray::fromStdString(s.server.certificate()));
    const QString cache = QString::fromStdString(s.cache);
    const QString root = QString::fromStdString(s.root);
    const QString manifest = QString::fromStdString(s.manifestPath());
    QEventLoop loop;
    // Each taskFinished quits the loop once; the relay also records every signal by name for the
    // checks below.
    QObject::connect(&run.relay(), &tarven::test::WorkerRelay::taskFinished, &loop, &QEventLoop::quit);
    // Initialising, loading and scanning are posted once, outside the timed loop, so the
    // iterations time only the install.
    run.post([=](tarven::qt::StoreWorker& w) {
        w.initialize(cache);
        w.loadManifestFile(manifest);
        w.scanBrands(root);
    });
    while (run.relay().named("taskFinished").size() < 2) loop.exec();
    for (auto _ : state) {
        state.PauseTiming();
        s.reset();
        run.relay().clear();
        state.ResumeTiming();
        // The lambda captures root by copy and runs on the worker thread; loop.exec then returns
        // at the next taskFinished.
        run.post([=](tarven::qt::StoreWorker& w) { w.install("merrin", false, "", root, false); });
        loop.exec();
        const auto finished = run.relay().named("operationFinished");
        // The second argument of the first operationFinished is read as success; no such signal or
        // false skips the run.
        if (finished.isEmpty() || !finished[0].args[1].toBool())
            return state.SkipWithError("the install through the worker failed");
    }
    state.SetBytesProcessed(state.iterations() * (std::int64_t{packageMiB} << 20));
}

// Three fixed iterations each, with real time, so time spent on the worker thread counts and not
// only this thread's CPU.
BENCHMARK(BM_InstallThroughRunner)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InstallThroughWorker)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

