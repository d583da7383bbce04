/*
 * Wraps a tarven_fs_service record, the Linux one by default, so tests can log each file call and
 * make chosen calls fail, crash the process or stop at a simulated power cut. Each member of the
 * outer record builds an FsCall naming the member and its path; for handles, the path comes from a
 * table filled by open and lock. intercept then numbers the call, chooses any injected status and
 * refuses mutating calls outside a confinement root. It runs the inner member only when no status
 * was injected. While a power cut is armed, each successful change is also replayed into a
 * PowerCutDisk.
 */
#include "support/fault_injecting_fs.hpp"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "qt/host/linux_fs_service.hpp"
#include "support/forked_child.hpp"

namespace tarven::test {
namespace {

// Null data gives the empty string whatever the length.
std::string view_text(const char* data, std::size_t length) {
    return std::string(data == nullptr ? "" : data, data == nullptr ? 0 : length);
}

// An empty suffix matches every text, so fail_matching with "" hits every call of its member.
bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The absolute, lexically normal form of a path, for the confinement check.
std::filesystem::path normal_absolute(const std::string& path) {
    // A relative path is resolved against the working directory at the time of the call.
    // lexically_normal then folds . and .. without touching the disk, so symbolic links are not
    // followed.
    std::filesystem::path result(path);
    if (result.is_relative()) result = std::filesystem::current_path() / result;
    return result.lexically_normal();
}

// Compares whole path elements in order: each element of root must equal the path's element at the
// same place. /a/b lies within /a, but /ab does not.
bool is_within(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto root_part = root.begin();
    auto path_part = path.begin();
    for (; root_part != root.end(); ++root_part, ++path_part) {
        if (root_part->empty()) continue;  // the trailing slash of a root ending in "/"
        if (path_part == path.end() || *path_part != *root_part) return false;
    }
    return true;
}

}  // namespace

// The table is indexed directly by the FsMember value with no bounds check, so its order must
// match the enumerators.
std::string_view member_name(FsMember member) noexcept {
    static constexpr std::string_view names[] = {
        "open",       "read",   "write",    "sync",      "close",     "file_size",
        "rename",     "remove", "make_dirs", "free_space", "lock",     "unlock",
        "stat_kind",  "list_dir", "remove_dir", "read_at", "same_file",
    };
    return names[static_cast<int>(member)];
}

// Treats as mutating any open in a mode other than read, plus write, rename, remove, make_dirs,
// remove_dir and lock. sync, close and unlock are not mutating, so they are neither confined nor
// listed by mutating_calls.
bool FsCall::mutating() const noexcept {
    switch (member) {
        case FsMember::open: return mode != TARVEN_OPEN_READ;
        case FsMember::write:
        case FsMember::rename:
        case FsMember::remove:
        case FsMember::make_dirs:
        case FsMember::remove_dir:
        case FsMember::lock: return true;
        default: return false;
    }
}

// Produces one line such as #3 rename /t/a.tmp -> /t/a = 0. The arrow part appears only for calls
// with a second path, the mode only for open, and the suffix (injected) only for statuses that did
// not come from the inner service.
std::string describe(const FsCall& call) {
    std::ostringstream text;
    text << '#' << call.number << ' ' << member_name(call.member) << ' ' << call.path;
    if (!call.second_path.empty()) text << " -> " << call.second_path;
    if (call.member == FsMember::open) text << " mode " << call.mode;
    text << " = " << call.status;
    if (call.injected) text << " (injected)";
    return text.str();
}

// Calls are forwarded to the inner record's members together with its own user pointer.
FaultInjectingFs::FaultInjectingFs(const tarven_fs_service& inner) : inner_(inner) {}

// With no argument, it decorates a new Linux file service.
FaultInjectingFs::FaultInjectingFs() : FaultInjectingFs(host::make_linux_fs_service()) {}

// Fails only the call with this number, counted from 1 since the last reset_log. Setting the same
// number again replaces the status.
void FaultInjectingFs::fail_call(int number, int status) { failing_calls_[number] = status; }

// times limits how many matching calls fail. A negative count never runs out, because only
// positive counts are decremented.
void FaultInjectingFs::fail_matching(FsMember member, std::string path_suffix, int status,
                                     int times) {
    matches_.push_back({member, std::move(path_suffix), status, times});
}

// The numbered call ends the process with crash_exit_code, but only in a forked child. Anywhere
// else, a test failure is recorded and the call goes on.
void FaultInjectingFs::crash_at(int number) { crash_number_ = number; }

// From now on, a mutating call whose path or second path falls outside root is refused with access
// denied and reported as a test failure.
void FaultInjectingFs::confine_to(std::string root) { root_ = std::move(root); }

// The PowerCutDisk is built over the confinement root, so that root must already be set. From the
// given call number on, every call fails with an input/output error, and only changes made before
// that call are recorded.
void FaultInjectingFs::power_cut_at(int number) {
    if (!root_) {
        ADD_FAILURE() << "power_cut_at needs confine_to first";
        return;
    }
    disk_ = std::make_unique<PowerCutDisk>(*root_);
    power_cut_number_ = number;
    power_cut_reached_ = false;
}

// Throws rather than hand back a disk that was never set up.
const PowerCutDisk& FaultInjectingFs::power_cut_disk() const {
    if (!disk_) throw std::logic_error("power_cut_disk before power_cut_at");
    return *disk_;
}

// A sync on a handle whose path ends with one of these suffixes reports success without reaching
// the inner service, so the PowerCutDisk never sees it as synced.
void FaultInjectingFs::skip_syncs(std::string path_suffix) { skipped_syncs_.push_back(std::move(path_suffix)); }

// The disk records only while a power cut is armed and not yet reached. From the cut call on,
// changes are no longer replayed into it.
PowerCutDisk* FaultInjectingFs::recording() const noexcept {
    return power_cut_number_ && !power_cut_reached_ ? disk_.get() : nullptr;
}

// Any open that asks for a mode above highest fails with an input/output error.
void FaultInjectingFs::offer_open_modes_up_to(std::uint32_t highest) { highest_open_mode_ = highest; }

// A set value is returned by free_space without asking the inner service; nullopt brings back the
// real answer.
void FaultInjectingFs::set_free_space(std::optional<std::uint64_t> bytes) { free_space_ = bytes; }

// Drops every fault, the confinement root and the armed power cut. It keeps the call log, the
// handle table, the PowerCutDisk and power_cut_reached_.
void FaultInjectingFs::clear_faults() {
    failing_calls_.clear();
    matches_.clear();
    crash_number_.reset();
    root_.reset();
    free_space_.reset();
    power_cut_number_.reset();
    skipped_syncs_.clear();
    highest_open_mode_.reset();
}

// Keeps the calls that could change the disk, in the order they were made, failed and injected
// ones included.
std::vector<FsCall> FaultInjectingFs::mutating_calls() const {
    std::vector<FsCall> result;
    for (const FsCall& call : calls_) {
        if (call.mutating()) result.push_back(call);
    }
    return result;
}

// Also restarts numbering, so the numbers given to fail_call, crash_at and power_cut_at count from
// the next call.
void FaultInjectingFs::reset_log() {
    calls_.clear();
    count_ = 0;
}

// One describe line per call, each ending in a newline.
std::string FaultInjectingFs::describe_log() const {
    std::string text;
    for (const FsCall& call : calls_) text += describe(call) + "\n";
    return text;
}

// Checks in priority order. A fault on this exact call number wins, then an open above the offered
// modes, then the first fail_matching entry, in the order added, whose member matches and whose
// suffix ends either path. An exhausted entry is skipped, so a later entry for the same member can
// still apply.
std::optional<int> FaultInjectingFs::injected_status(const FsCall& call) {
    if (const auto found = failing_calls_.find(call.number); found != failing_calls_.end()) {
        return found->second;
    }
    if (call.member == FsMember::open && highest_open_mode_ && call.mode > *highest_open_mode_) {
        return TARVEN_SERVICE_IO_ERROR;
    }
    for (Match& match : matches_) {
        if (match.member != call.member || match.remaining == 0) continue;
        if (!ends_with(call.path, match.suffix) && !ends_with(call.second_path, match.suffix)) {
            continue;
        }
        if (match.remaining > 0) --match.remaining;
        return match.status;
    }
    return std::nullopt;
}

// Checks only mutating calls, and only when a root is set. The path, and any second path, must
// each lie within the root after both have been normalised lexically.
bool FaultInjectingFs::inside_root(const FsCall& call) const {
    if (!root_ || !call.mutating()) return true;
    const auto root = normal_absolute(*root_);
    if (!is_within(normal_absolute(call.path), root)) return false;
    return call.second_path.empty() || is_within(normal_absolute(call.second_path), root);
}

template <class Perform>
std::int32_t FaultInjectingFs::intercept(FsCall call, bool always_perform, Perform&& perform) {
    call.number = ++count_;
    // The crash comes before any other fault, so the crashing call is never logged or performed.
    if (crash_number_ == call.number) {
        if (in_forked_child()) ::_exit(crash_exit_code);
        ADD_FAILURE() << "crash_at(" << call.number << ") works only inside run_in_child";
    }
    std::optional<int> status = injected_status(call);
    // The cut call and every call after it fail, overriding any other injected status. Setting the
    // flag stops further recording into the PowerCutDisk.
    if (power_cut_number_ && call.number >= *power_cut_number_) {
        power_cut_reached_ = true;
        status = TARVEN_SERVICE_IO_ERROR;
    }
    // A call outside the root fails with access denied and counts as injected, so the inner
    // service never performs it.
    if (!inside_root(call)) {
        ADD_FAILURE() << "a mutating file call left " << *root_ << ": " << describe(call);
        status = TARVEN_SERVICE_ACCESS_DENIED;
    }
    // injected marks any status that did not come from the inner service, power cuts and
    // confinement refusals included.
    call.injected = status.has_value();
    if (!status || always_perform) {
        const std::int32_t performed = perform();
        if (!status) status = performed;
    }
    call.status = *status;
    calls_.push_back(call);
    return call.status;
}

// The members of the decorating record: each builds the log entry and lets
// `intercept` decide whether the inner member runs.
struct FaultInjectingFsMembers {
    static FaultInjectingFs& self(void* user) { return *static_cast<FaultInjectingFs*>(user); }

    static FsCall on_path(FsMember member, const char* path, std::size_t length) {
        FsCall call;
        call.member = member;
        call.path = view_text(path, length);
        return call;
    }

    // A handle that was not opened or locked through this wrapper is logged under the text
    // <unknown handle>.
    static FsCall on_handle(FaultInjectingFs& fs, FsMember member, void* handle) {
        FsCall call;
        call.member = member;
        const auto found = fs.handles_.find(handle);
        call.path = found == fs.handles_.end() ? "<unknown handle>" : found->second;
        return call;
    }

    static std::int32_t open(void* user, const char* path, std::size_t length,
                             std::uint32_t mode, void** out_handle) {
        FaultInjectingFs& fs = self(user);
        FsCall call = on_path(FsMember::open, path, length);
        call.mode = mode;
        // The handle is mapped to its path only after the inner open succeeds. Later read, write,
        // sync and close calls on it are then logged and matched by that path.
        return fs.intercept(call, false, [&] {
            const std::int32_t status =
                fs.inner_.open(fs.inner_.user, path, length, mode, out_handle);
            if (status == TARVEN_SERVICE_OK) {
                fs.handles_[*out_handle] = call.path;
                if (PowerCutDisk* disk = fs.recording()) disk->opened(*out_handle, call.path, mode);
            }
            return status;
        });
    }

    static std::int32_t read(void* user, void* handle, void* buffer, std::size_t capacity,
                             std::size_t* out_count) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_handle(fs, FsMember::read, handle), false, [&] {
            return fs.inner_.read(fs.inner_.user, handle, buffer, capacity, out_count);
        });
    }

    static std::int32_t write(void* user, void* handle, const void* data, std::size_t length) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_handle(fs, FsMember::write, handle), false, [&] {
            const std::int32_t status = fs.inner_.write(fs.inner_.user, handle, data, length);
            // Only successful writes made before the cut are replayed into the disk.
            if (PowerCutDisk* disk = fs.recording(); disk != nullptr && status == TARVEN_SERVICE_OK) {
                disk->wrote(handle, std::string_view(static_cast<const char*>(data), length));
            }
            return status;
        });
    }

    static std::int32_t sync(void* user, void* handle) {
        FaultInjectingFs& fs = self(user);
        const FsCall call = on_handle(fs, FsMember::sync, handle);
        // skip_syncs is checked inside perform, so a skipped sync is still numbered, logged and
        // open to injected faults.
        return fs.intercept(call, false, [&]() -> std::int32_t {
            for (const std::string& suffix : fs.skipped_syncs_) {
                if (ends_with(call.path, suffix)) return TARVEN_SERVICE_OK;
            }
            const std::int32_t status = fs.inner_.sync(fs.inner_.user, handle);
            if (PowerCutDisk* disk = fs.recording(); disk != nullptr && status == TARVEN_SERVICE_OK) {
                disk->synced(handle);
            }
            return status;
        });
    }

    static std::int32_t close(void* user, void* handle) {
        FaultInjectingFs& fs = self(user);
        const FsCall call = on_handle(fs, FsMember::close, handle);
        // Performed even when failing: the handle is forgotten, and the PowerCutDisk, if any, is
        // told of the close whether or not it is still recording. The inner close then runs, and
        // an injected status only replaces its result.
        return fs.intercept(call, true, [&] {
            fs.handles_.erase(handle);
            if (fs.disk_) fs.disk_->closed(handle);
            return fs.inner_.close(fs.inner_.user, handle);
        });
    }

    static std::int32_t file_size(void* user, const char* path, std::size_t length,
                                  std::uint64_t* out_size) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_path(FsMember::file_size, path, length), false, [&] {
            return fs.inner_.file_size(fs.inner_.user, path, length, out_size);
        });
    }

    static std::int32_t rename(void* user, const char* from, std::size_t from_length,
                               const char* to, std::size_t to_length, std::int32_t replace) {
        FaultInjectingFs& fs = self(user);
        FsCall call = on_path(FsMember::rename, from, from_length);
        call.second_path = view_text(to, to_length);
        return fs.intercept(call, false, [&] {
            const std::int32_t status =
                fs.inner_.rename(fs.inner_.user, from, from_length, to, to_length, replace);
            if (PowerCutDisk* disk = fs.recording(); disk != nullptr && status == TARVEN_SERVICE_OK) {
                disk->renamed(call.path, call.second_path);
            }
            return status;
        });
    }

    static std::int32_t remove(void* user, const char* path, std::size_t length) {
        FaultInjectingFs& fs = self(user);
        const FsCall call = on_path(FsMember::remove, path, length);
        return fs.intercept(call, false, [&] {
            const std::int32_t status = fs.inner_.remove(fs.inner_.user, path, length);
            if (PowerCutDisk* disk = fs.recording(); disk != nullptr && status == TARVEN_SERVICE_OK) {
                disk->removed(call.path);
            }
            return status;
        });
    }

    static std::int32_t make_dirs(void* user, const char* path, std::size_t length) {
        FaultInjectingFs& fs = self(user);
        const FsCall call = on_path(FsMember::make_dirs, path, length);
        return fs.intercept(call, false, [&] {
            const std::int32_t status = fs.inner_.make_dirs(fs.inner_.user, path, length);
            if (PowerCutDisk* disk = fs.recording(); disk != nullptr && status == TARVEN_SERVICE_OK) {
                disk->made_dirs(call.path);
            }
            return status;
        });
    }

    static std::int32_t free_space(void* user, const char* path, std::size_t length,
                                   std::uint64_t* out_bytes) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_path(FsMember::free_space, path, length), false,
                            [&]() -> std::int32_t {
                                // A fixed amount set by set_free_space is reported without asking
                                // the inner service.
                                if (fs.free_space_) {
                                    *out_bytes = *fs.free_space_;
                                    return TARVEN_SERVICE_OK;
                                }
                                return fs.inner_.free_space(fs.inner_.user, path, length,
                                                            out_bytes);
                            });
    }

    static std::int32_t lock(void* user, const char* path, std::size_t length,
                             void** out_handle) {
        FaultInjectingFs& fs = self(user);
        const FsCall call = on_path(FsMember::lock, path, length);
        return fs.intercept(call, false, [&] {
            const std::int32_t status = fs.inner_.lock(fs.inner_.user, path, length, out_handle);
            if (status == TARVEN_SERVICE_OK) {
                fs.handles_[*out_handle] = call.path;
                if (PowerCutDisk* disk = fs.recording()) disk->locked(call.path);
            }
            return status;
        });
    }

    static void unlock(void* user, void* handle) {
        FaultInjectingFs& fs = self(user);
        // The inner unlock returns no status, so the call is logged as a success unless a fault
        // was injected. The lock is released either way.
        fs.intercept(on_handle(fs, FsMember::unlock, handle), true, [&]() -> std::int32_t {
            fs.handles_.erase(handle);
            fs.inner_.unlock(fs.inner_.user, handle);
            return TARVEN_SERVICE_OK;
        });
    }

    static std::int32_t stat_kind(void* user, const char* path, std::size_t length,
                                  std::int32_t follow, std::int32_t* out_kind,
                                  std::uint64_t* out_size) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_path(FsMember::stat_kind, path, length), false, [&] {
            return fs.inner_.stat_kind(fs.inner_.user, path, length, follow, out_kind, out_size);
        });
    }

    static std::int32_t list_dir(void* user, const char* path, std::size_t length,
                                 tarven_list_dir_fn callback, void* callback_user) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_path(FsMember::list_dir, path, length), false, [&] {
            return fs.inner_.list_dir(fs.inner_.user, path, length, callback, callback_user);
        });
    }

    static std::int32_t remove_dir(void* user, const char* path, std::size_t length) {
        FaultInjectingFs& fs = self(user);
        const FsCall call = on_path(FsMember::remove_dir, path, length);
        return fs.intercept(call, false, [&] {
            const std::int32_t status = fs.inner_.remove_dir(fs.inner_.user, path, length);
            if (PowerCutDisk* disk = fs.recording(); disk != nullptr && status == TARVEN_SERVICE_OK) {
                disk->removed_dir(call.path);
            }
            return status;
        });
    }

    static std::int32_t read_at(void* user, void* handle, std::uint64_t offset, void* buffer,
                                std::size_t capacity, std::size_t* out_count) {
        FaultInjectingFs& fs = self(user);
        return fs.intercept(on_handle(fs, FsMember::read_at, handle), false, [&] {
            return fs.inner_.read_at(fs.inner_.user, handle, offset, buffer, capacity,
                                     out_count);
        });
    }

    static std::int32_t same_file(void* user, const char* a, std::size_t a_length,
                                  const char* b, std::size_t b_length, std::int32_t* out_same) {
        FaultInjectingFs& fs = self(user);
        FsCall call = on_path(FsMember::same_file, a, a_length);
        call.second_path = view_text(b, b_length);
        return fs.intercept(call, false, [&] {
            return fs.inner_.same_file(fs.inner_.user, a, a_length, b, b_length, out_same);
        });
    }
};

// Builds the outer record with this object as its user pointer. It then replaces struct_size with
// the value passed in and leaves every member filled, whatever size is claimed.
tarven_fs_service FaultInjectingFs::record(std::uint32_t struct_size) {
    using M = FaultInjectingFsMembers;
    tarven_fs_service result{
        TARVEN_FS_SERVICE_SIZE, this,     M::open,       M::read,     M::write,  M::sync,
        M::close,               M::file_size, M::rename, M::remove,   M::make_dirs,
        M::free_space,          M::lock,  M::unlock,     M::stat_kind, M::list_dir,
        M::remove_dir,          M::read_at, M::same_file,
    };
    result.struct_size = struct_size;
    return result;
}

}  // namespace tarven::test
