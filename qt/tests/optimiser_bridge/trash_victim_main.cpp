// The clean-up as the user whose files are at stake, for the Trash tests that
// another user attacks.
//
//   tarven_trash_victim clean ROOT PATH
//       Makes PATH, below ROOT, an old file of the user and moves it to the
//       Trash; prints "moved=N inode=I" (N is 0 or 1, I the file's inode).
//   tarven_trash_victim race ROUNDS FOLDER ROOT DOCUMENT STOPFILE
//       ROUNDS times: puts an old file "report.txt" into the real FOLDER
//       (never through a link) and cleans it up, while another user swaps
//       FOLDER for a link to the folder of DOCUMENT. Then creates STOPFILE and
//       prints "moved=N document=intact|moved".
//   tarven_trash_victim swapped ROUNDS FOLDER ROOT STOPFILE
//       ROUNDS times: puts a new old file at FOLDER/report.txt (made under
//       another name and renamed there, replacing what is there) and cleans
//       it up, while another user swaps other files in for it. Then creates
//       STOPFILE and prints "moved=N".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "qt/host/unique_fd.hpp"
#include "qt/optimiser/trash_move.hpp"

namespace {

const std::atomic<bool> keepGoing{false};

// An old file `name` in the real folder `folder`.
bool plantOldFileAs(int folder, const char* name, int flags) {
    const tarven::host::UniqueFd file(::openat(folder, name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, 0600));
    if (!file || ::write(file.get(), "scratch", 7) != 7) return false;
    const std::time_t old = std::time(nullptr) - 30 * 86400;
    const timespec times[2] = {{old, 0}, {old, 0}};
    return ::futimens(file.get(), times) == 0;
}

bool plantOldFile(int folder) { return plantOldFileAs(folder, "report.txt", 0); }

// The real folder at `path`, never the link it is swapped with.
tarven::host::UniqueFd openRealFolder(const char* path) {
    tarven::host::UniqueFd folder;
    for (int tries = 0; tries < 100000 && !folder; ++tries) {
        folder = tarven::host::UniqueFd(::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

int race(int rounds, const char* folder, const char* root, const char* document, const char* stopFile) {
    struct stat before {};
    if (::lstat(document, &before) != 0) return 2;
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/report.txt");
    const QStringList roots{QString::fromLocal8Bit(root)};
    // Held all along: the folder stays the same one wherever it is renamed to.
    const tarven::host::UniqueFd real = openRealFolder(folder);
    int moved = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!real || !plantOldFile(real.get())) return 3;
        moved += tarven::qt::cleanUpWork({path}, roots, {}, keepGoing);
    }
    ::close(::open(stopFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    struct stat after {};
    const bool intact = ::lstat(document, &after) == 0 && after.st_ino == before.st_ino;
    std::printf("moved=%d document=%s\n", moved, intact ? "intact" : "moved");
    return 0;
}

// A new old file "report.txt" in the folder `folder`, put in place at once.
bool replaceWithOldFile(int folder) {
    ::unlinkat(folder, "report.new", 0);
    if (!plantOldFileAs(folder, "report.new", O_EXCL)) return false;
    return ::renameat(folder, "report.new", folder, "report.txt") == 0;
}

int swappedRace(int rounds, const char* folder, const char* root, const char* stopFile) {
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/report.txt");
    const QStringList roots{QString::fromLocal8Bit(root)};
    const tarven::host::UniqueFd real(::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    int moved = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!real || !replaceWithOldFile(real.get())) return 3;
        moved += tarven::qt::cleanUpWork({path}, roots, {}, keepGoing);
    }
    ::close(::open(stopFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    std::printf("moved=%d\n", moved);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "clean" && argc == 4) {
        tarven::qt::ensureDataFolder();
        const tarven::host::UniqueFd file(::open(argv[3], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        struct stat status {};
        if (!file || ::write(file.get(), "scratch", 7) != 7 || ::fstat(file.get(), &status) != 0) return 3;
        const std::time_t old = std::time(nullptr) - 30 * 86400;
        const timespec times[2] = {{old, 0}, {old, 0}};
        if (::futimens(file.get(), times) != 0) return 3;
        const int moved = tarven::qt::cleanUpWork({QString::fromLocal8Bit(argv[3])}, {QString::fromLocal8Bit(argv[2])},
                                                  {}, keepGoing);
        std::printf("moved=%d inode=%llu\n", moved, static_cast<unsigned long long>(status.st_ino));
        return 0;
    }
    if (mode == "race" && argc == 7) {
        tarven::qt::ensureDataFolder();
        return race(std::atoi(argv[2]), argv[3], argv[4], argv[5], argv[6]);
    }
    if (mode == "swapped" && argc == 6) {
        tarven::qt::ensureDataFolder();
        return swappedRace(std::atoi(argv[2]), argv[3], argv[4], argv[5]);
    }
    return 2;
}
