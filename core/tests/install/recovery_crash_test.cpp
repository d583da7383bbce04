/*
 * These tests check that recover_interrupted_commits can be cut short anywhere and still finish on
 * the next run. For each layout, a reference run on an untouched copy records how many file calls
 * recovery makes and the folder state it ends in. Each later run is either stopped at one file
 * call in a child process or hit by a simulated power cut. A follow-up run must then reach the
 * reference state, and a further run must return false, finding nothing left to do.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/folder_snapshot.hpp"
#include "install/journal.hpp"
#include "install/recovery.hpp"
#include "support/power_cut_runs.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

// Two interrupted commits, one before and one past its commit point, and a
// few stray work files.
void lay_out_interrupted_commits(const test::TestHost& host) {
    // The merrin journal is uncommitted, with both jars moved aside, merrin-1.3.jar placed and
    // lib's part still unplaced, so recovery undoes it. The zenth journal is committed, so
    // recovery finishes it.
    const std::string mods = host.path("mods");
    Journal merrin;
    merrin.part_files = {mods + "/.tarven-merrin-0.jar.part", mods + "/.tarven-merrin-1.jar.part"};
    merrin.asides = {{mods + "/merrin-1.2.jar", mods + "/.tarven-merrin-2.jar.old"},
                     {mods + "/lib.jar", mods + "/.tarven-merrin-3.jar.old"}};
    merrin.places = {{mods + "/merrin-1.3.jar", true, mods + "/.tarven-merrin-0.jar.part"},
                     {mods + "/lib.jar", false, mods + "/.tarven-merrin-1.jar.part"}};
    // Written through format_journal, so the file is exactly what recovery's parser expects.
    host.dir.write("mods/.tarven-merrin.journal", format_journal(merrin));
    host.dir.write("mods/merrin-1.3.jar", "merrin 1.3");
    host.dir.write("mods/.tarven-merrin-1.jar.part", "lib 2");
    host.dir.write("mods/.tarven-merrin-2.jar.old", "merrin 1.2");
    host.dir.write("mods/.tarven-merrin-3.jar.old", "lib 1");

    Journal zenth;
    zenth.part_files = {mods + "/.tarven-zenth-0.jar.part"};
    zenth.asides = {{mods + "/zenth-1.jar", mods + "/.tarven-zenth-1.jar.old"}};
    zenth.places = {{mods + "/zenth-2.jar", true, mods + "/.tarven-zenth-0.jar.part"}};
    // Past the commit point, so recovery keeps zenth-2.jar and drops the moved-aside zenth 1.
    zenth.committed = true;
    host.dir.write("mods/.tarven-zenth.journal", format_journal(zenth));
    host.dir.write("mods/zenth-2.jar", "zenth 2");
    host.dir.write("mods/.tarven-zenth-1.jar.old", "zenth 1");

    // A part file and a temporary journal that no journal names: stray work files that recovery
    // removes.
    host.dir.write("mods/.tarven-fabric-api-0.jar.part", "half a jar");
    host.dir.write("mods/.tarven-quorine.journal.tarven-tmp", "tarven-jour");
    // A jar of the player's, which must come through every run untouched.
    host.dir.write("mods/player.jar", "player's own");
}

TEST(RecoveryCrash, ARecoveryCutShortAtAnyFileCallIsFinishedByTheNext) {
    test::TestHost reference;
    const std::string reference_mods = reference.path("mods");
    lay_out_interrupted_commits(reference);
    // Clearing the log makes call_count count only the recovery run below.
    reference.fs.reset_log();
    // True because this layout gives recovery work to do.
    ASSERT_TRUE(recover_interrupted_commits(Fs(reference.context()), reference_mods));
    // The number of file calls, and so the number of places a crash can strike.
    const int calls = reference.fs.call_count();
    const test::FolderSnapshot expected = test::snapshot_of(reference_mods);
    const test::FolderSnapshot undone_and_finished = {{"merrin-1.2.jar", "file:merrin 1.2"},
                                                      {"lib.jar", "file:lib 1"},
                                                      {"zenth-2.jar", "file:zenth 2"},
                                                      {"player.jar", "file:player's own"}};
    // Merrin is undone to 1.2 and lib 1, zenth 2 stays, the strays are gone and the player's jar
    // is kept.
    ASSERT_EQ(expected, undone_and_finished) << test::describe(expected);

    // Runs once per file call, from the first to the last, each on a fresh copy of the layout.
    for (int crash_at = 1; crash_at <= calls; ++crash_at) {
        SCOPED_TRACE("crash at file call " + std::to_string(crash_at) + " of " + std::to_string(calls));
        test::TestHost host;
        const std::string mods = host.path("mods");
        lay_out_interrupted_commits(host);
        const Fs fs(host.context());
        host.fs.reset_log();
        // The fault is set on the numbered call, and the run happens in a child, so only the child
        // dies.
        host.fs.crash_at(crash_at);
        const test::ChildOutcome outcome = test::run_in_child([&] { recover_interrupted_commits(fs, mods); });
        // A child that exited normally means the crash never struck, which would leave that call
        // point untested.
        ASSERT_TRUE(outcome.crashed) << "exit code " << outcome.exit_code;
        // Faults are cleared so the finishing run below goes through.
        host.fs.clear_faults();

        recover_interrupted_commits(fs, mods);
        const test::FolderSnapshot end = test::snapshot_of(mods);
        EXPECT_EQ(end, expected) << test::describe(end);
        // A third run must find no journal or stray file left.
        EXPECT_FALSE(recover_interrupted_commits(fs, mods));
    }
}

// A first install cut short before its commit point: one new jar placed, its
// part already moved, nothing moved aside.
void lay_out_interrupted_first_install(const test::TestHost& host) {
    // Both places have flag 1 and there are no asides. plumet-1.3.jar already holds its jar while
    // plumet-lib's part is still a part file.
    const std::string mods = host.path("mods");
    Journal plumet;
    plumet.part_files = {mods + "/.tarven-plumet-0.jar.part", mods + "/.tarven-plumet-1.jar.part"};
    plumet.places = {{mods + "/plumet-1.3.jar", true, mods + "/.tarven-plumet-0.jar.part"},
                     {mods + "/plumet-lib.jar", true, mods + "/.tarven-plumet-1.jar.part"}};
    host.dir.write("mods/.tarven-plumet.journal", format_journal(plumet));
    host.dir.write("mods/plumet-1.3.jar", "plumet 1.3");
    host.dir.write("mods/.tarven-plumet-1.jar.part", "plumet lib");
    host.dir.write("mods/player.jar", "player's own");
}

TEST(RecoveryCrash, ARecoveryCutShortByAPowerCutIsFinishedByTheNext) {
    int layout = 0;
    // Both layout functions are passed as pointers so one loop covers both.
    for (const auto lay_out : {&lay_out_interrupted_commits, &lay_out_interrupted_first_install}) {
        ++layout;
        test::TestHost reference;
        const std::string reference_mods = reference.path("mods");
        lay_out(reference);
        reference.fs.reset_log();
        // The expected end state comes from this uninterrupted run, not from a hand-written list.
        ASSERT_TRUE(recover_interrupted_commits(Fs(reference.context()), reference_mods));
        const test::FolderSnapshot expected = test::snapshot_of(reference_mods);

        // for_each_power_cut lays out a fresh host, runs recovery with a cut at each point, and
        // hands every folder image it produces to the checker. It returns how many images were
        // checked.
        const int images = test::for_each_power_cut(
            lay_out, [](test::TestHost& host) { recover_interrupted_commits(Fs(host.context()), host.path("mods")); },
            reference.fs.call_count(), [&](test::TestHost& host, int, const test::PowerCutVariant&) {
                const Fs fs(host.context());
                const std::string mods = host.path("mods");
                // Whatever a cut left on disk, one more run must bring the folder to the reference
                // state.
                recover_interrupted_commits(fs, mods);
                const test::FolderSnapshot end = test::snapshot_of(mods);
                EXPECT_EQ(end, expected) << test::describe(end);
                EXPECT_FALSE(recover_interrupted_commits(fs, mods));
            });
        // There are call_count + 1 cut points, as recorded below, and on average each must yield
        // more than two images.
        EXPECT_GT(images, 2 * (reference.fs.call_count() + 1));
        // The counts go into the test report as properties.
        RecordProperty("power_cut_points_" + std::to_string(layout), reference.fs.call_count() + 1);
        RecordProperty("power_cut_images_" + std::to_string(layout), images);
    }
}

}  // namespace
}  // namespace tarven::inst
