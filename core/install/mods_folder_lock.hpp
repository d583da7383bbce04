#pragma once

// Only one writer may change a mods folder at a time. ModsFolderLock keeps
// the threads of this process apart with one process-wide mutex and other
// processes apart with the host's lock file; both are polled until one
// deadline, so nobody waits without a limit.

#include <cstdint>
#include <string>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

class ModsFolderLock {
public:
    // Takes both locks within `timeout_ms`, or throws LockedError when another
    // writer holds either, or IoError when the host cannot take the lock file
    // for another reason (such as its folder missing). A thread that already
    // holds a ModsFolderLock times out too: the mutex is not recursive.
    ModsFolderLock(const Fs& fs, std::string_view lock_path, std::uint32_t timeout_ms);
    ModsFolderLock(const ModsFolderLock&) = delete;
    ModsFolderLock& operator=(const ModsFolderLock&) = delete;
    ~ModsFolderLock();

private:
    Fs fs_;
    void* handle_ = nullptr;
    bool holds_mutex_ = false;
};

}  // namespace tarven::inst

namespace tarven {

// The lock file every writer of `mods_folder` uses: `lock_path` when it is
// not empty, else ".tarven-mods.lock" beside the mods folder.
std::string mods_lock_path(std::string_view lock_path, std::string_view mods_folder);

}  // namespace tarven
