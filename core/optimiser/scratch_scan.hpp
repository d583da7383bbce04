// The user's scratch folders (the cache folder and /tmp) and the walk that
// totals the user's files there and finds the ones nobody has read or
// changed for a number of days.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarven {

// Days without a read or a change after which a scratch file counts as old;
// the trash move asks the same of a file before it takes it.
inline constexpr std::uint64_t scratch_old_days = 7;

// Whether a file last read at `read_time` and changed at `change_time` is
// old at `now` after scratch_old_days, as the walk below counts it.
bool scratch_file_old(std::int64_t read_time, std::int64_t change_time, std::int64_t now);

// The most folders a walk holds open at once, the root's included; what lies
// deeper is passed over.
inline constexpr std::size_t scratch_max_open_folders = 64;

struct ScratchFolder {
    std::string path;
    std::uint64_t bytes = 0;
};

struct ScratchScan {
    std::uint64_t bytes = 0;
    std::uint64_t old_bytes = 0;
    // Every old file, also those beyond the cap on `old_paths`.
    std::uint64_t old_files = 0;
    // One entry per root that could be walked, in root order.
    std::vector<ScratchFolder> folders;
    // Old files as the walk spells them, in walk order, at most the cap.
    std::vector<std::string> old_paths;
};

// The cache folder (an absolute XDG_CACHE_HOME, else HOME + "/.cache"), then
// "/tmp". A cache root that is "/", the home folder or one of its ancestors is
// dropped: it would make the user's documents look like scratch files.
std::vector<std::string> scratch_roots();

// Walks the roots without following links to folders and without entering
// a folder that SparedFolders(spared) spares (a root that is one counts as
// not walkable), nor any folder more than scratch_max_open_folders - 1
// levels below its root, counting the real user's regular files. A file is
// old when the later of its access and change times, in whole seconds, is
// before now − days × 86400. Missing or unreadable roots count nothing.
ScratchScan scan_old_files(const std::vector<std::string>& roots, std::int64_t now,
                           std::uint64_t days, std::uint64_t cap,
                           const std::vector<std::string>& spared = {});

// The scan behind the scratch report: scratch_roots(), files old after
// scratch_old_days, at most `cap` paths, `spared` passed over besides the
// home and data folders. Run as root (real uid 0) it scans nothing: every
// file of the machine would count as the user's.
ScratchScan scan_user_scratch(std::int64_t now, std::uint64_t cap, const std::vector<std::string>& spared);

}  // namespace tarven
