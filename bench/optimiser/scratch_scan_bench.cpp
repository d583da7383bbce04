// The scratch walk of a 200,000-file tree against GNU find printing the same
// facts (size, access and change time, path). Goal: at most 1.5 × find.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <ctime>
#include <stdexcept>
#include <string>

#include "optimiser/scratch_scan.hpp"
#include "support/command_output.hpp"
#include "support/scratch_folder.hpp"

namespace {

// 200 folders times 1,000 files gives the 200,000 files counted as items processed.
constexpr int folders = 200;
constexpr int files_per_folder = 1000;

// 200 folders of 1,000 small files each, made once and removed at exit.
class Tree {
public:
    // Files are created empty and closed at once, so the tree holds no bytes; a failing mkdir or
    // open throws out of the constructor.
    Tree() : root_(tarven::bench::make_scratch_folder("/tmp/tarven-scan-bench")) {
        for (int f = 0; f < folders; ++f) {
            const std::string folder = root_ + "/d" + std::to_string(f);
            if (::mkdir(folder.c_str(), 0700) != 0) throw std::runtime_error("mkdir " + folder);
            for (int i = 0; i < files_per_folder; ++i) {
                const std::string file = folder + "/f" + std::to_string(i);
                const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
                if (fd < 0) throw std::runtime_error("open " + file);
                ::close(fd);
            }
        }
    }
    ~Tree() { tarven::bench::remove_scratch_folder(root_); }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

// Built on the first call, which both benchmarks make before their timed loops, so building the
// tree is never timed.
const Tree& tree() {
    static const Tree instance;
    return instance;
}

void BM_ScanOldFiles(benchmark::State& state) {
    const std::vector<std::string> roots = {tree().root()};
    for (auto _ : state) {
        const auto scan = tarven::scan_old_files(roots, std::time(nullptr), 7, 20000);
        // The files are empty, so a scan reporting any bytes, or other than one folder entry,
        // marks the run as skipped.
        if (scan.bytes != 0 || scan.folders.size() != 1) state.SkipWithError("unexpected scan");
        benchmark::DoNotOptimize(scan.old_files);
    }
    state.SetItemsProcessed(state.iterations() * folders * files_per_folder);
}
BENCHMARK(BM_ScanOldFiles)->Unit(benchmark::kMillisecond);

void BM_FindPrintf(benchmark::State& state) {
    // -user limits find to files of the running user, and the format prints the size, the %A@ and
    // %T@ times as seconds since the epoch, and the path, one line per file.
    const std::string command = "find -P '" + tree().root() + "' -type f -user " + std::to_string(::getuid()) +
                                " -printf '%s %A@ %T@ %p\\n'";
    for (auto _ : state) {
        const std::string text = tarven::bench::command_output(command);
        benchmark::DoNotOptimize(text.size());
    }
    state.SetItemsProcessed(state.iterations() * folders * files_per_folder);
}
BENCHMARK(BM_FindPrintf)->Unit(benchmark::kMillisecond);

}  // namespace
