// The promise of a whole-pack update: whichever file call between unpacking
// and verification fails, the pack root ends exactly as it was (apart from
// the new backup), with no staging or undo folder left. Every call of that
// span is made to fail in turn.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fs/io_error.hpp"
#include "pack/pack_update.hpp"
#include "pack_update_fixtures.hpp"

namespace tarven::inst {
namespace {

using packtest::Snapshot;

// These tests prove states, not durability: on a memory file system the many
// flushes they make cost nothing. An explicit TMPDIR is kept.
[[maybe_unused]] const bool kTestFoldersInMemory = [] {
    if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

// pravine.json names the pack root, which differs from host to host.
Snapshot without_state_file(Snapshot snapshot) {
    snapshot.erase("pravine.json");
    return snapshot;
}

struct Marks {
    int extract = 0;        // calls made before "extract" began
    int verify_placed = 0;  // calls made before "verify-placed" began
};

// Lays out pack 1.0 and applies pack 2.0 with a fresh call log.
PackUpdateResult run_update(test::TestHost& host, Marks* marks) {
    const std::string zip = packtest::put_update_zip(host, "pack-2.0");
    packtest::lay_out_installed_pack(host);
    const Fs fs(host.context());
    host.fs.reset_log();
    return apply_pack_update(fs, host.path("mc"), zip, packtest::update_zip("pack-2.0").sha256, "2.0", "1.0", "L",
                             [&](std::string_view stage) {
                                 if (marks == nullptr) return;
                                 if (stage == "extract") marks->extract = host.fs.call_count();
                                 if (stage == "verify-placed") marks->verify_placed = host.fs.call_count();
                             });
}

TEST(PackUpdateUndo, AFailureAtEveryCallOfTheGuardedSpanPutsThePackRootBack) {
    Snapshot before;
    {
        test::TestHost host;
        packtest::lay_out_installed_pack(host);
        before = packtest::pack_root_without_backups(host);
    }
    Marks marks;
    Snapshot after;
    int guard_end = 0;
    {
        test::TestHost host;
        run_update(host, &marks);
        after = without_state_file(packtest::pack_root_without_backups(host));
        // The guard ends where the staging folder's removal begins.
        const std::string staging = host.path("pravine-staging-0");
        for (const test::FsCall& call : host.fs.calls()) {
            if (call.number > marks.verify_placed && call.path == staging) {
                guard_end = call.number;
                break;
            }
        }
    }
    ASSERT_GT(marks.extract, 0);
    ASSERT_GT(guard_end, marks.verify_placed);

    int undone = 0;
    for (int n = marks.extract + 1; n < guard_end; ++n) {
        test::TestHost host;
        host.fs.fail_call(n, TARVEN_SERVICE_IO_ERROR);
        try {
            run_update(host, nullptr);
            // A failure that a step absorbs (an unreadable jar is simply no
            // brand jar) lets the update finish.
            EXPECT_EQ(without_state_file(packtest::pack_root_without_backups(host)), after) << "call " << n;
            continue;
        } catch (const IoError& error) {
            ASSERT_EQ(error.kind(), TARVEN_SERVICE_IO_ERROR) << "call " << n << ": " << error.what();
        }
        ++undone;
        ASSERT_EQ(packtest::pack_root_without_backups(host), before)
            << "failing call " << n << "\n" << host.fs.describe_log();
        ASSERT_EQ(host.dir.read("mc/pravine-owned.txt"), before.at("pravine-owned.txt").substr(5));
        ASSERT_TRUE(packtest::staging_leftovers(host).empty()) << "failing call " << n;
    }
    EXPECT_GT(undone, (guard_end - marks.extract) / 2);
}

}  // namespace
}  // namespace tarven::inst
