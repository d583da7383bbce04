// The mods-folder scan over 300 jars against one pass of Python's zipfile
// reading fabric.mod.json from each of them, in one run: all seven brands'
// scans, and one tarven_brand_state call as the store makes it for a row. The
// counters "python_pass_over_seven_scans" and "python_pass_over_brand_state"
// are the ratios to watch (goal for the brand state: at least 7).

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <tarven/tarven.h>

#include "qt/host/linux_fs_service.hpp"
#include "manifest/brand_table.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::modsbench {
namespace {

constexpr int kJarCount = 300;

std::string python() { return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

std::string tool() { return std::string(TARVEN_SOURCE_DIR) + "/bench/mods/mods_jars.py"; }

std::string run(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
    if (::pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return output;
}

// The mods folder of 300 jars, made once and removed when the program ends.
class Corpus {
public:
    Corpus() {
        char pattern[] = "/tmp/tarven-mods-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        mods_ = root_ + "/mods";
        run(python() + " '" + tool() + "' make '" + mods_ + "' " + std::to_string(kJarCount));
    }
    ~Corpus() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    Corpus(const Corpus&) = delete;
    Corpus& operator=(const Corpus&) = delete;

    const std::string& root() const { return root_; }
    const std::string& mods() const { return mods_; }

private:
    std::string root_;
    std::string mods_;
};

const Corpus& corpus() {
    static const Corpus made;
    return made;
}

class Context {
public:
    Context() {
        tarven_fs_service fs = host::make_linux_fs_service();
        const tarven_host_services services{TARVEN_HOST_SERVICES_SIZE, nullptr, nullptr, nullptr, nullptr,
                                            &fs, nullptr, nullptr, nullptr};
        if (tarven_context_new(&services, &context_, nullptr) != TARVEN_OK) {
            throw std::runtime_error("the core refused the host services");
        }
    }
    ~Context() { tarven_context_free(context_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    tarven_context* get() const { return context_; }

private:
    tarven_context* context_ = nullptr;
};

double python_pass_seconds = 0;

void BM_PythonZipfilePass(benchmark::State& state) {
    const std::string command = python() + " '" + tool() + "' scan '" + corpus().mods() + "' 3";
    for (auto _ : state) {
        // The fastest of three passes inside one interpreter, start-up not counted.
        const double seconds = std::stod(run(command));
        python_pass_seconds = python_pass_seconds == 0 ? seconds : std::min(python_pass_seconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_ScanSevenBrands(benchmark::State& state) {
    const Context context;
    const inst::Fs fs(context.get());
    const std::string& mods = corpus().mods();
    std::size_t found = 0;
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        found = 0;
        for (const BrandBlockSpec& brand : manifest_brand_table()) {
            found += inst::list_mod_jars(fs, mods, inst::brand_mod_ids(brand.key, std::nullopt)).size();
        }
        benchmark::DoNotOptimize(found);
        spent += std::chrono::steady_clock::now() - start;
    }
    if (found != 21) state.SkipWithError("the scans did not find the 21 brand jars");
    if (python_pass_seconds > 0 && spent.count() > 0) {
        state.counters["python_pass_over_seven_scans"] =
            python_pass_seconds / (spent.count() / static_cast<double>(state.iterations()));
    }
}

// One call as the store makes it for the row of a brand that needs Fabric API.
void BM_BrandStateOneCall(benchmark::State& state) {
    const Context context;
    const std::string& root = corpus().root();
    std::chrono::duration<double> spent{0};
    bool found = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tarven_buffer json{};
        if (tarven_brand_state(context.get(), root.data(), root.size(), nullptr, "vobble", 6, &json, nullptr) !=
            TARVEN_OK) {
            state.SkipWithError("tarven_brand_state failed");
            break;
        }
        spent += std::chrono::steady_clock::now() - start;
        found = std::string_view(json.data, json.length).find("\"installed_copies\":3") != std::string_view::npos;
        tarven_buffer_free(&json);
    }
    if (!found) state.SkipWithError("the brand state did not find the brand's 3 jars");
    if (python_pass_seconds > 0 && spent.count() > 0) {
        state.counters["python_pass_over_brand_state"] =
            python_pass_seconds / (spent.count() / static_cast<double>(state.iterations()));
    }
}

// The Python pass runs first so that the others can report their ratio.
BENCHMARK(BM_PythonZipfilePass)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanSevenBrands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrandStateOneCall)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarven::modsbench
