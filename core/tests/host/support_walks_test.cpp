// The support host's helpers that walk a folder or a run's power cuts.
#include <unistd.h>

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "capi/context.hpp"
#include "support/folder_snapshot.hpp"
#include "support/power_cut_runs.hpp"

namespace {

using tarven::test::TestHost;

// The snapshot maps each name to "file:" plus its contents or "link:" plus the link's target text,
// read without following it, even when that target lies outside the folder.
TEST(FolderSnapshot, NamesALinkByItsOwnPathNotItsTarget) {
    TestHost host;
    host.dir.write("f/a.txt", "A");
    ASSERT_EQ(::symlink("../outside", host.path("f/link").c_str()), 0);
    ASSERT_EQ(::symlink("a.txt", host.path("f/to-a").c_str()), 0);
    EXPECT_EQ(tarven::test::snapshot_of(host.path("f")),
              (tarven::test::FolderSnapshot{{"a.txt", "file:A"}, {"link", "link:../outside"}, {"to-a", "link:a.txt"}}));
}

// Puts "new" in a.txt through a temporary renamed into place, without a
// sync: a cut after the rename may leave a.txt without its bytes.
void lay_out(TestHost& host) { host.dir.write("a.txt", "old"); }
// The calls go through the context's fs service, which the TestHost counts and can cut; any
// nonzero result throws, so the run stops where the cut fell.
void replace_unsynced(TestHost& host) {
    const tarven::test::FsCalls fs(*tarven::fs_service(host.context()));
    // A cut fails the calls from there on, as it fails the core's.
    if (fs.write_file(host.path("a.tmp"), "new") != 0 || fs.rename(host.path("a.tmp"), host.path("a.txt"), true) != 0) {
        throw std::runtime_error("cut");
    }
}
// The later walk expects 7 calls from one make_dirs and two write_file calls, so each write_file
// counts as three.
constexpr int kCalls = 4;  // open, write, close, rename

// find_power_cut replays the run with a cut at each point and hands each resulting image to the
// check, stopping at the first that returns true.
TEST(PowerCutSearch, StopsAtTheFirstImageFoundAndVisitsNoneAfterIt) {
    int visited_after_hit = 0;
    bool hit = false;
    int hit_at = 0;
    const bool found = tarven::test::find_power_cut(
        lay_out, replace_unsynced, kCalls, [&](TestHost& host, int cut_at, const tarven::test::PowerCutVariant&) {
            if (hit) ++visited_after_hit;
            const std::string bytes = host.dir.read("a.txt");
            // A hit is an a.txt holding neither "old" nor "new".
            hit = bytes != "old" && bytes != "new";
            if (hit) hit_at = cut_at;
            return hit;
        });
    EXPECT_TRUE(found);
    // The first hit is expected at cut 5, kCalls + 1, the cut after all four calls and so after
    // the unsynced rename.
    EXPECT_EQ(hit_at, kCalls + 1);
    EXPECT_EQ(visited_after_hit, 0);
}

// With no hit, the search visits exactly the images that for_each_power_cut checks; more than
// kCalls + 1 of them means some cuts yield several variants.
TEST(PowerCutSearch, WithoutAHitVisitsEveryImageTheFullWalkChecks) {
    int searched = 0;
    const bool found = tarven::test::find_power_cut(lay_out, replace_unsynced, kCalls,
                                                    [&](TestHost&, int, const tarven::test::PowerCutVariant&) {
                                                        ++searched;
                                                        return false;
                                                    });
    EXPECT_FALSE(found);
    int checked = 0;
    const int images = tarven::test::for_each_power_cut(
        lay_out, replace_unsynced, kCalls, [&](TestHost&, int, const tarven::test::PowerCutVariant&) { ++checked; });
    EXPECT_EQ(searched, checked);
    EXPECT_GT(checked, kCalls + 1);
    EXPECT_GE(images, checked);
}

// for_each_power_cut takes an optional folder, and images that agree within it are checked once.
TEST(PowerCutWalk, ChecksOnceTheImagesThatAgreeInTheFolderTheCheckReads) {
    // The run changes only out/: every image agrees in in/.
    const auto lay_out_both = [](TestHost& host) { host.dir.write("in/a.txt", "kept"); };
    const auto write_outside = [](TestHost& host) {
        const tarven::test::FsCalls fs(*tarven::fs_service(host.context()));
        if (fs.make_dirs(host.path("out")) != 0 || fs.write_file(host.path("out/b.txt"), "b") != 0 ||
            fs.write_file(host.path("out/c.txt"), "c") != 0) {
            throw std::runtime_error("cut");
        }
    };
    const auto count_checks = [&](std::string_view checked_folder) {
        int checked = 0;
        tarven::test::for_each_power_cut(
            lay_out_both, write_outside, 7,
            [&](TestHost& host, int, const tarven::test::PowerCutVariant&) {
                EXPECT_EQ(host.dir.read("in/a.txt"), "kept");
                ++checked;
            },
            checked_folder);
        return checked;
    };
    // 7 calls give 8 cut points, from before the first call to after the last. Every image agrees
    // in in/, so each cut is checked once; with no folder given, images that differ in out/ are
    // checked separately.
    EXPECT_EQ(count_checks("in"), 8);  // one per cut
    EXPECT_GT(count_checks({}), 8);
}

}  // namespace
