// The other user of the Trash races, until STOPFILE appears or for a minute
// at most; prints how often it swapped.
//
//   tarven_trash_race_attacker FOLDER LINK STOPFILE
//       Swaps FOLDER and LINK (a link to the victim's documents) back and
//       forth with renameat2(RENAME_EXCHANGE).
//   tarven_trash_race_attacker entries FOLDER NAME STOPFILE
//       In FOLDER, its own: swaps FOLDER/NAME with a file of its own,
//       FOLDER/decoy, back and forth; whenever NAME is gone, puts the decoy
//       there at once, and makes a new decoy whenever that is gone.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace {

// Runs `step` (true when it swapped) until `stopFile` appears or a minute
// has passed; prints the number of swaps.
template <typename Step>
int repeat(const char* stopFile, Step step) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    long swaps = 0;
    for (long round = 1;; ++round) {
        if (step()) ++swaps;
        if (round % 64 == 0 && (::access(stopFile, F_OK) == 0 || std::chrono::steady_clock::now() > end)) break;
    }
    std::printf("swaps=%ld\n", swaps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4) {
        return repeat(argv[3], [&] { return ::renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE) == 0; });
    }
    if (argc == 5 && std::string(argv[1]) == "entries") {
        const std::string decoy = std::string(argv[2]) + "/decoy";
        const std::string entry = std::string(argv[2]) + "/" + argv[3];
        return repeat(argv[4], [&] {
            if (::renameat2(AT_FDCWD, decoy.c_str(), AT_FDCWD, entry.c_str(), RENAME_EXCHANGE) == 0) return true;
            if (errno != ENOENT) return false;
            if (::renameat2(AT_FDCWD, decoy.c_str(), AT_FDCWD, entry.c_str(), RENAME_NOREPLACE) != 0) {
                ::close(::open(decoy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
            }
            return false;
        });
    }
    return 2;
}
