// A whole-pack update cut short by a power cut at any file call. The update
// undoes a failure in memory and keeps no journal, so after a cut the pack
// root may mix old and new files; what it must never hold is a file that is
// neither: every file is whole as it was before or as the update leaves it,
// pravine.json included.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "pack/pack_update.hpp"
#include "pack_update_fixtures.hpp"
#include "support/power_cut_runs.hpp"

namespace tarven::inst {
namespace {

using packtest::Snapshot;

// This test proves states, not durability: on a memory file system the
// thousands of flushes it makes cost nothing. An explicit TMPDIR is kept.
[[maybe_unused]] const bool kTestFoldersInMemory = [] {
    if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

// The pack root's snapshot with the host's own folder written as "<host>",
// so that snapshots of different hosts compare.
Snapshot comparable_snapshot(const test::TestHost& host) {
    Snapshot snapshot = packtest::snapshot_of(host.path("mc"));
    const std::string folder = host.dir.path();
    for (auto& [path, what] : snapshot) {
        for (std::size_t at = what.find(folder); at != std::string::npos; at = what.find(folder, at)) {
            what.replace(at, folder.size(), "<host>");
        }
    }
    return snapshot;
}

void lay_out(test::TestHost& host) {
    packtest::lay_out_installed_pack(host);
    packtest::put_update_zip(host, "pack-2.0");
}

void update(test::TestHost& host) {
    apply_pack_update(Fs(host.context()), host.path("mc"), host.path("dl/pack-2.0.zip"),
                      packtest::update_zip("pack-2.0").sha256, "2.0", "1.0", "20250301T100000Z", {});
}

TEST(PackUpdatePowerCut, NoFileIsEverPartialAndTheStateFileIsWholeOldOrWholeNew) {
    test::TestHost reference;
    lay_out(reference);
    const Snapshot before = comparable_snapshot(reference);
    reference.context();
    reference.fs.reset_log();
    update(reference);
    const int calls = reference.fs.call_count();
    const Snapshot after = comparable_snapshot(reference);
    ASSERT_NE(before.at("pravine.json"), after.at("pravine.json"));

    const int images = test::for_each_power_cut(lay_out, update, calls, [&](test::TestHost& host, int,
                                                                            const test::PowerCutVariant&) {
        for (const auto& [path, what] : comparable_snapshot(host)) {
            // A temporary is only ever renamed onto a name once it is whole.
            if (what == "folder" || path.ends_with(".tarven-tmp")) continue;
            const auto old_entry = before.find(path);
            const auto new_entry = after.find(path);
            const bool whole = (old_entry != before.end() && old_entry->second == what) ||
                               (new_entry != after.end() && new_entry->second == what);
            EXPECT_TRUE(whole) << path << " is " << what.substr(0, 80);
        }
    }, "mc");  // the check reads the pack root only
    RecordProperty("power_cut_points", calls + 1);
    RecordProperty("power_cut_images", images);
}

}  // namespace
}  // namespace tarven::inst
