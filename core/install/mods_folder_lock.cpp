#include "install/mods_folder_lock.hpp"

#include <atomic>
#include <chrono>
#include <thread>

#include "fs/path.hpp"

namespace tarven::inst {
namespace {

// The process-wide mutex. Only ever tried, never waited on, so a flag gives
// a well-defined answer also when the holding thread asks again.
std::atomic_flag mods_mutex;

bool try_take_mutex() { return !mods_mutex.test_and_set(std::memory_order_acquire); }

void release_mutex() { mods_mutex.clear(std::memory_order_release); }

using Clock = std::chrono::steady_clock;

[[noreturn]] void throw_locked() {
    throw LockedError(
        "Another Tarven install is writing to the mods folder right now; try again in a moment.");
}

}  // namespace

ModsFolderLock::ModsFolderLock(const Fs& fs, std::string_view lock_path, std::uint32_t timeout_ms) : fs_(fs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // Every attempt is made once before the deadline is looked at, so a
    // timeout of 0 still takes free locks.
    while (!try_take_mutex()) {
        if (Clock::now() >= deadline) throw_locked();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // resumes after signals
    }
    holds_mutex_ = true;
    const tarven_fs_service& service = fs_.service();
    for (;;) {
        const int status = service.lock(service.user, lock_path.data(), lock_path.size(), &handle_);
        if (status == 0) return;
        handle_ = nullptr;
        if (status != 3) {
            release_mutex();
            holds_mutex_ = false;
            throw IoError(status, "The mods-folder lock " + std::string(lock_path) +
                                      " could not be taken: " + std::string(io_error_kind_text(status)));
        }
        if (Clock::now() >= deadline) {
            release_mutex();
            holds_mutex_ = false;
            throw_locked();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ModsFolderLock::~ModsFolderLock() {
    if (handle_ != nullptr) fs_.service().unlock(fs_.service().user, handle_);
    if (holds_mutex_) release_mutex();
}

}  // namespace tarven::inst

namespace tarven {

std::string mods_lock_path(std::string_view lock_path, std::string_view mods_folder) {
    if (!lock_path.empty()) return std::string(lock_path);
    return inst::path_join(inst::parent_folder(mods_folder), ".tarven-mods.lock");
}

}  // namespace tarven
