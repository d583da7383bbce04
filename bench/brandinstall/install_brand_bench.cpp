// install_brand of a 50 MiB package of 20 jars into an empty mods folder,
// against `unzip -q` of the same package plus `sha256sum` of it. The install
// also hashes every jar, reads each jar's fabric.mod.json, and flushes every
// placed jar to disk, which the yardstick does not. Goal: at most 2 times the
// yardstick's time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "brandinstall/install_brand.hpp"
#include "support/command_output.hpp"
#include "support/linux_context.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Built once per process: a Python script writes the package, and its printed listing fills in the
// brand description.
struct Package {
    std::string folder;
    std::string path;
    tarven::BrandInfo brand;

    Package() {
        folder = tarven::bench::make_scratch_folder("/tmp/tarven-brandinstall-bench");
        const std::string command =
            tarven::bench::python_script_command("bench/brandinstall/make_package.py", folder);
        const std::string listing = tarven::bench::command_output(command);
        brand.block = "plumet";
        brand.mod_id = "plumet";
        brand.latest = "1.0";
        brand.file_name = "plumet-1.0.zip";
        std::istringstream lines(listing);
        std::string entry_path, mod_id, sha256;
        std::int64_t size = 0;
        // The listing is read as whitespace-separated groups of path, mod id, size and sha256. The
        // group whose mod id is "package" describes the zip itself, and every other group
        // describes one jar.
        while (lines >> entry_path >> mod_id >> size >> sha256) {
            if (mod_id == "package") {
                path = entry_path;
                brand.file_size = size;
                brand.sha256 = sha256;
            } else {
                brand.jars.push_back({"plumet", mod_id, entry_path, "1.0", size, sha256});
            }
        }
        // Without a package path and exactly 20 jars, construction throws rather than timing a
        // wrong package.
        if (path.empty() || brand.jars.size() != 20) throw std::runtime_error("no package from " + command);
    }
    ~Package() { tarven::bench::remove_scratch_folder(folder); }
};

// Shared by both benchmarks; the destructor removes the scratch folder at exit.
const Package& package() {
    static const Package built;
    return built;
}

void BM_InstallBrand(benchmark::State& state) {
    const Package& pkg = package();
    const tarven::bench::LinuxContext context;
    const tarven::inst::Fs fs(context.get());
    const std::string mods = pkg.folder + "/mc/mods";
    tarven::inst::InstallOptions options;
    // Work files go inside the scratch folder, so they are removed along with it.
    options.work_parent = pkg.folder + "/work";
    // The parent folder is made once. The mods folder itself is removed before each pass, with
    // timing paused, so every install starts without it.
    fs.create_folder(pkg.folder + "/mc");
    for (auto _ : state) {
        state.PauseTiming();
        fs.remove_all(mods);
        state.ResumeTiming();
        tarven::inst::install_brand(fs, mods, pkg.path, pkg.brand, std::nullopt, options);
    }
    // Throughput counts the package's size, not the unpacked jars.
    state.SetBytesProcessed(state.iterations() * pkg.brand.file_size);
}
BENCHMARK(BM_InstallBrand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_UnzipAndSha256sum(benchmark::State& state) {
    const Package& pkg = package();
    const std::string out = pkg.folder + "/unzipped";
    const std::string command =
        "unzip -q -o '" + pkg.path + "' -d '" + out + "' && sha256sum '" + pkg.path + "' > /dev/null";
    for (auto _ : state) {
        state.PauseTiming();
        // The earlier output is removed with timing paused, so each unzip writes into a fresh
        // folder.
        tarven::bench::remove_scratch_folder(out);
        state.ResumeTiming();
        // A failure marks the run as errored but, unlike the other benchmarks, keeps looping.
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip or sha256sum failed");
    }
    state.SetBytesProcessed(state.iterations() * pkg.brand.file_size);
}
BENCHMARK(BM_UnzipAndSha256sum)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
