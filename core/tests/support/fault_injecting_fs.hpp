// A decorator over a file service (by default the Linux one) that logs every
// call and can fail, crash or refuse chosen calls.
//
//   tarven::test::FaultInjectingFs fs;          // over the Linux file service
//   fs.fail_call(3, TARVEN_SERVICE_IO_ERROR);   // the third call fails
//   fs.fail_matching(FsMember::rename, ".jar", TARVEN_SERVICE_ACCESS_DENIED);
//   fs.confine_to(dir.path());                  // mutating calls must stay inside
//   ... hand fs.record() to a context, run the code under test ...
//   fs.calls()                                  // what was called, in order
//
// Crashing: `crash_at(n)` makes call n end the process with _exit(86) before
// it is performed; this works only inside `run_in_child` (forked_child.hpp).
// The kernel then keeps every byte written before it.
//
// A power cut is harsher: `power_cut_at(n)` (after `confine_to`) records what
// reaches the disk below the root; call n and every later one answer an I/O
// error without being performed, and `power_cut_disk()` then gives every
// image the disk may hold (power_cut_disk.hpp), to write over the root before
// a recovery runs:
//
//   fs.confine_to(dir.path());
//   fs.power_cut_at(12);
//   try { run_install(ctx); } catch (...) {}
//   fs.clear_faults();
//   for (const auto& variant : fs.power_cut_disk().variants()) {
//       fs.power_cut_disk().write_image(variant);
//       ... recover and check ...
//   }
//
// Calls are numbered from 1 in the order they arrive, counting every member.
// An injected failure is returned without performing the call, except for
// close and unlock, which free their handle whatever the status.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tarven/host_services.h>

#include "support/power_cut_disk.hpp"

namespace tarven::test {

enum class FsMember {
    open, read, write, sync, close, file_size, rename, remove, make_dirs, free_space, lock,
    unlock, stat_kind, list_dir, remove_dir, read_at, same_file,
};

std::string_view member_name(FsMember member) noexcept;

struct FsCall {
    int number = 0;
    FsMember member = FsMember::open;
    // The path, or for a handle the path it was opened or locked with.
    std::string path;
    // The second path of rename (the target) and same_file.
    std::string second_path;
    // The mode of open; 0 otherwise.
    std::uint32_t mode = 0;
    // What the call returned to the caller.
    int status = 0;
    // True when the status was injected rather than performed.
    bool injected = false;

    // Whether the call may change the file system: open for writing, write,
    // rename, remove, make_dirs, remove_dir and lock (which may create its file).
    bool mutating() const noexcept;
};

// "#3 rename /a -> /b = 6 (injected)": for failure messages.
std::string describe(const FsCall& call);

class FaultInjectingFs {
public:
    // Decorates `inner`, whose members and user pointer stay valid meanwhile.
    explicit FaultInjectingFs(const tarven_fs_service& inner);
    // Decorates the Linux file service.
    FaultInjectingFs();
    FaultInjectingFs(const FaultInjectingFs&) = delete;
    FaultInjectingFs& operator=(const FaultInjectingFs&) = delete;

    // The decorating record: all seventeen members, `user` pointing at this
    // object. `struct_size` 112 gives a host of the interface before 0.3.
    tarven_fs_service record(std::uint32_t struct_size = TARVEN_FS_SERVICE_SIZE);

    // Call number `number` answers `status` instead of being performed.
    void fail_call(int number, int status);
    // Every call of `member` whose path (either path, for rename and
    // same_file) ends with `path_suffix` answers `status`; an empty suffix
    // matches every path. `times` limits how often it fires (-1: always).
    void fail_matching(FsMember member, std::string path_suffix, int status, int times = -1);
    // Call number `number` ends the process with _exit(86) before it runs.
    void crash_at(int number);
    // Calls from number `number` on are refused unperformed, and what reached
    // the disk below the confinement root until then is recorded; the root's
    // content now counts as durable.
    void power_cut_at(int number);
    // The record of the last power_cut_at; it stays after clear_faults.
    const PowerCutDisk& power_cut_disk() const;
    // Whether the last power_cut_at's call was reached.
    bool power_was_cut() const noexcept { return power_cut_reached_; }
    // Opens in a mode above `highest` answer an I/O error unperformed, as
    // from a host that knows only the modes up to it (4: no owner-only files).
    void offer_open_modes_up_to(std::uint32_t highest);
    // Every sync of a file whose path ends with `path_suffix` answers success
    // without being performed: a sync the code under test forgot.
    void skip_syncs(std::string path_suffix);
    // Every mutating call must stay inside `root` (compared after making the
    // path absolute and resolving "." and ".." as text); one that leaves it is
    // a test failure and answers access denied without being performed.
    void confine_to(std::string root);
    // free_space answers `bytes` without asking the inner service.
    void set_free_space(std::optional<std::uint64_t> bytes);
    // Forgets every fault, the confinement, the free-space answer, the power
    // cut's call number, the skipped syncs and the limit on open modes.
    void clear_faults();

    const std::vector<FsCall>& calls() const noexcept { return calls_; }
    int call_count() const noexcept { return count_; }
    std::vector<FsCall> mutating_calls() const;
    // Empties the log and restarts the numbering at 1.
    void reset_log();
    // One line per call, for failure messages.
    std::string describe_log() const;

private:
    friend struct FaultInjectingFsMembers;

    struct Match {
        FsMember member;
        std::string suffix;
        int status;
        int remaining;
    };

    template <class Perform>
    std::int32_t intercept(FsCall call, bool always_perform, Perform&& perform);
    std::optional<int> injected_status(const FsCall& call);
    bool inside_root(const FsCall& call) const;

    tarven_fs_service inner_;
    std::vector<FsCall> calls_;
    int count_ = 0;
    std::unordered_map<int, int> failing_calls_;
    std::vector<Match> matches_;
    std::optional<int> crash_number_;
    std::optional<std::string> root_;
    std::optional<std::uint64_t> free_space_;
    std::unordered_map<void*, std::string> handles_;
    std::optional<int> power_cut_number_;
    bool power_cut_reached_ = false;
    std::unique_ptr<PowerCutDisk> disk_;
    std::vector<std::string> skipped_syncs_;
    std::optional<std::uint32_t> highest_open_mode_;

    // The disk record while a power cut is armed and not reached, else null.
    PowerCutDisk* recording() const noexcept;
};

}  // namespace tarven::test
