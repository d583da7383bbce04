// The promise of a brand install: whatever file call fails or is the last one
// before a crash, the mods folder ends wholly as it was or wholly installed.
// Every call of each scenario is tried as a crash followed by a recovery, as a
// power cut (which keeps only what was synced) followed by a recovery, and as
// a failure with each status the host can answer.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include <functional>
#include <string>

#include "brand_fixtures.hpp"
#include "brandinstall/fabric_api.hpp"
#include "brandinstall/install_brand.hpp"
#include "install/recovery.hpp"
#include "support/power_cut_runs.hpp"

namespace tarven::inst {
namespace {

using brandtest::Snapshot;
using brandtest::put;
using brandtest::snapshot_of;

// These tests prove states, not durability: on a memory file system the
// thousands of flushes they make cost nothing. An explicit TMPDIR is kept.
[[maybe_unused]] const bool kTestFoldersInMemory = [] {
    // Runs once during static initialization, before any test body; the getenv check keeps a
    // TMPDIR the caller set, and the access check keeps the default temporary folder when /dev/shm
    // is absent or not writable.
    if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

// One operation under test: lay_out builds the starting files on a fresh host and run performs the
// install on that same host. Both are rebuilt for every crash, cut or failure point, so they must
// make the same file calls each time for the reference run's call numbers to line up.
struct Scenario {
    std::string name;
    std::function<void(const test::TestHost&)> lay_out;
    std::function<void(const test::TestHost&)> run;
    // The sentence every failure between the first journal write and the
    // commit point must end with; empty when the scenario keeps no journal.
    std::string rollback_ending;
};

// Every expectation compares snapshots of this folder only, so changes elsewhere under mc or work
// are not part of the before or after state.
std::string mods_of(const test::TestHost& host) { return host.path("mc/mods"); }

// Unpacking goes under host/work, outside the mods folder, so the unpacked files never show in a
// mods snapshot.
InstallOptions options_for(const test::TestHost& host) {
    InstallOptions options;
    options.work_parent = host.path("work");
    return options;
}

// The mods folder holds one unrelated jar and no installed copy, so that jar belongs to both the
// before and the after state.
Scenario first_install() {
    return {"first install",
            [](const test::TestHost& host) {
                put(host, "downloads/plumet-1.3.zip", "plumet-1.3.zip");
                put(host, "mc/mods/player.jar", "other.jar");
            },
            [](const test::TestHost& host) {
                // The scenario hands run a const host, but context() is called on a mutable one,
                // hence the const_cast.
                install_brand(Fs(const_cast<test::TestHost&>(host).context()), mods_of(host),
                              host.path("downloads/plumet-1.3.zip"), brandtest::plumet_brand(), std::nullopt,
                              options_for(host));
            },
            ". The mods folder was put back exactly as it was."};
}

// No mc/mods folder exists at the start, so a rollback must end with a mods snapshot equal to that
// of the absent folder.
Scenario first_install_into_new_mods_folder() {
    return {"first install into a new mods folder",
            [](const test::TestHost& host) {
                put(host, "downloads/plumet-1.3.zip", "plumet-1.3.zip");
                host.dir.write("mc/options.txt", "player's options");
            },
            [](const test::TestHost& host) {
                install_brand(Fs(const_cast<test::TestHost&>(host).context()), mods_of(host),
                              host.path("downloads/plumet-1.3.zip"), brandtest::plumet_brand(), std::nullopt,
                              options_for(host));
            },
            ". The mods folder was put back exactly as it was."};
}

// Replaces the 1.2 jar named as the installed copy, and an older lib.jar under the very name the
// new lib.jar takes, so the commit has to set the old file aside before placing onto its name.
Scenario update() {
    return {"update with a same-name dependency",
            [](const test::TestHost& host) {
                put(host, "downloads/plumet-1.3.zip", "plumet-1.3.zip");
                put(host, "mc/mods/plumet-1.2.jar", "plumet-1.2.jar");
                put(host, "mc/mods/lib.jar", "lib-1.0.jar");
                put(host, "mc/mods/player.jar", "other.jar");
            },
            [](const test::TestHost& host) {
                install_brand(Fs(const_cast<test::TestHost&>(host).context()), mods_of(host),
                              host.path("downloads/plumet-1.3.zip"), brandtest::plumet_brand(),
                              ModJar{mods_of(host) + "/plumet-1.2.jar", "plumet", "1.2"}, options_for(host));
            },
            ". The mods folder was put back exactly as it was."};
}

// Fabric API placement writes no journal, so rollback_ending stays empty and the reference run
// takes its commit point from the rename onto the .jar name.
Scenario fabric_api_placement() {
    return {"Fabric API placement",
            [](const test::TestHost& host) {
                put(host, "downloads/fabric-api.jar", "fabric-api.jar");
                put(host, "mc/mods/player.jar", "other.jar");
            },
            [](const test::TestHost& host) {
                fabricapi::place_if_missing(Fs(const_cast<test::TestHost&>(host).context()), mods_of(host),
                                            host.path("downloads/fabric-api.jar"), brandtest::fabric_api_info(),
                                            options_for(host));
            },
            ""};
}

// Facts from one fault-free run: the mods snapshots around it, how many file calls it made, and
// the numbers of the renames that bound the commit. Crash, cut and failure points are numbered
// against these.
struct Reference {
    Snapshot before;
    Snapshot after;
    int calls = 0;
    int first_journal_written = 0;  // the rename that puts the first journal in place; 0 when none
    // The rename that makes the change stand: the committed journal put in
    // place, or without a journal the one rename onto the jar's name.
    int commit_point = 0;
};

Reference reference_run(const Scenario& scenario) {
    test::TestHost host;
    scenario.lay_out(host);
    Reference reference;
    reference.before = snapshot_of(mods_of(host));
    // context() is taken before reset_log so any file calls made while building it stay out of the
    // numbering; the fault runs do the same by building their Fs first.
    host.context();
    host.fs.reset_log();
    scenario.run(host);
    reference.calls = host.fs.call_count();
    reference.after = snapshot_of(mods_of(host));
    // The first rename onto a .journal name sets first_journal_written, and every later one
    // overwrites commit_point, so the commit point is the last journal rename: journal renames at
    // calls 12 and 20 give 12 and 20. Renames onto .jar names count only while no journal has been
    // seen, and the last of them wins.
    for (const test::FsCall& call : host.fs.calls()) {
        if (call.member != test::FsMember::rename) continue;
        if (call.second_path.ends_with(".journal")) {
            (reference.first_journal_written == 0 ? reference.first_journal_written : reference.commit_point) =
                call.number;
        } else if (reference.first_journal_written == 0 && call.second_path.ends_with(".jar")) {
            reference.commit_point = call.number;
        }
    }
    return reference;
}

// Work files carry the .tarven- prefix, and a nested entry is keyed by its whole relative path, so
// anything inside a .tarven- folder counts too.
bool has_work_files(const Snapshot& snapshot) {
    for (const auto& [name, what] : snapshot) {
        if (name.starts_with(".tarven-")) return true;
    }
    return false;
}

// The parameter is a factory rather than a Scenario, so each test builds its own copy;
// scenario_test_name below names the instances.
class CrashSafety : public ::testing::TestWithParam<Scenario (*)()> {};

TEST_P(CrashSafety, ACrashAtAnyFileCallIsRecoveredToWhollyBeforeOrWhollyAfter) {
    const Scenario scenario = GetParam()();
    const Reference reference = reference_run(scenario);
    // Without a real change, with work files left by the clean run, or without a commit point, the
    // before-or-after choice below would prove nothing.
    ASSERT_NE(reference.before, reference.after);
    ASSERT_FALSE(has_work_files(reference.after)) << brandtest::describe(reference.after);
    ASSERT_NE(reference.commit_point, 0);

    // Each call number from 1 to the reference count is tried in turn; crash_at makes that call
    // crash the run, so the run stops just before the call takes effect.
    for (int crash_at = 1; crash_at <= reference.calls; ++crash_at) {
        SCOPED_TRACE(scenario.name + ": crash at file call " + std::to_string(crash_at) + " of " +
                     std::to_string(reference.calls));
        test::TestHost host;
        scenario.lay_out(host);
        // Built before reset_log, as in the reference run, and kept for the recovery after the
        // child has ended.
        const Fs fs(host.context());
        host.fs.reset_log();
        host.fs.crash_at(crash_at);
        // The run happens in a child process, so the crash ends only the child; the files it
        // leaves on disk are what this process then recovers.
        const test::ChildOutcome outcome = test::run_in_child([&] { scenario.run(host); });
        ASSERT_TRUE(outcome.crashed) << "exit code " << outcome.exit_code;
        // Faults are cleared so the recovery's own file calls run normally.
        host.fs.clear_faults();

        recover_interrupted_commits(fs, mods_of(host));
        const Snapshot end = snapshot_of(mods_of(host));
        // A crash at the commit rename itself means that rename never happened: with commit_point
        // 20, crash_at 20 must end wholly before and crash_at 21 wholly after.
        const bool past_commit_point = crash_at > reference.commit_point;
        EXPECT_EQ(end, past_commit_point ? reference.after : reference.before) << brandtest::describe(end);
        EXPECT_FALSE(has_work_files(end)) << brandtest::describe(end);
        // A second recovery must report that it found nothing, which shows the first one finished
        // its work in one pass.
        EXPECT_FALSE(recover_interrupted_commits(fs, mods_of(host)));
    }
}

// The folder after a power cut at `cut_at` and a recovery: wholly before or
// wholly after, no work file left, and a second recovery finds nothing.
void expect_recovered(test::TestHost& host, const Reference& reference, int cut_at) {
    const Fs fs(host.context());
    // A recovery that throws is recorded as a failure for this image only, so the other power-cut
    // images are still checked.
    try {
        recover_interrupted_commits(fs, mods_of(host));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the recovery failed: " << error.what();
        return;
    }
    const Snapshot end = snapshot_of(mods_of(host));
    EXPECT_EQ(end, cut_at > reference.commit_point ? reference.after : reference.before) << brandtest::describe(end);
    EXPECT_FALSE(has_work_files(end)) << brandtest::describe(end);
    EXPECT_FALSE(recover_interrupted_commits(fs, mods_of(host)));
}

TEST_P(CrashSafety, APowerCutAtAnyFileCallIsRecoveredToWhollyBeforeOrWhollyAfter) {
    const Scenario scenario = GetParam()();
    const Reference reference = reference_run(scenario);
    // The count of images checked is returned and recorded beside the calls + 1 cut points.
    const int images = test::for_each_power_cut(
        scenario.lay_out, scenario.run, reference.calls,
        [&](test::TestHost& host, int cut_at, const test::PowerCutVariant&) {
            expect_recovered(host, reference, cut_at);
        });
    RecordProperty("power_cut_points", reference.calls + 1);
    RecordProperty("power_cut_images", images);
    // Needs more than two images per cut point on average, so the check fails if the cuts yield
    // only one or two states each.
    EXPECT_GT(images, 2 * (reference.calls + 1));
}

// A sync left out is what the power cut exists to find; a crash cannot see it.
TEST(CrashSafetyProof, APartWrittenWithoutSyncIsCaughtByThePowerCutOnly) {
    const Scenario scenario = first_install();
    const Reference reference = reference_run(scenario);
    // Drops every sync on .jar.part files, so a power cut may lose part contents that the run
    // already renamed into place; a crash keeps all written bytes and cannot tell.
    const auto without_part_syncs = [&](test::TestHost& host) {
        host.fs.skip_syncs(".jar.part");
        scenario.run(host);
    };
    // One wrong image proves it; the crashes below must still see none.
    const bool wrong_image = test::find_power_cut(
        scenario.lay_out, without_part_syncs, reference.calls,
        [&](test::TestHost& host, int cut_at, const test::PowerCutVariant&) {
            // Returns true for an image whose recovered folder is neither of the expected states,
            // using the same commit-point boundary as the other tests.
            recover_interrupted_commits(Fs(host.context()), mods_of(host));
            const Snapshot& expected = cut_at > reference.commit_point ? reference.after : reference.before;
            return snapshot_of(mods_of(host)) != expected;
        });
    EXPECT_TRUE(wrong_image);

    // The same left-out syncs under plain crashes must still recover correctly at every call,
    // showing the defect is visible only to the power cut.
    for (int crash_at = 1; crash_at <= reference.calls; ++crash_at) {
        SCOPED_TRACE("crash at file call " + std::to_string(crash_at));
        test::TestHost host;
        scenario.lay_out(host);
        const Fs fs(host.context());
        host.fs.reset_log();
        host.fs.skip_syncs(".jar.part");
        host.fs.crash_at(crash_at);
        ASSERT_TRUE(test::run_in_child([&] { scenario.run(host); }).crashed);
        host.fs.clear_faults();
        recover_interrupted_commits(fs, mods_of(host));
        EXPECT_EQ(snapshot_of(mods_of(host)), crash_at > reference.commit_point ? reference.after : reference.before);
    }
}

TEST_P(CrashSafety, AFailingFileCallLeavesTheFolderWhollyBeforeOrInstalls) {
    const Scenario scenario = GetParam()();
    const Reference reference = reference_run(scenario);
    int rolled_back = 0;
    // Every call is failed with every status in the inclusive range from TARVEN_SERVICE_NOT_FOUND
    // to TARVEN_SERVICE_BUFFER_TOO_SMALL, each on a fresh host.
    for (int fail_at = 1; fail_at <= reference.calls; ++fail_at) {
        for (int status = TARVEN_SERVICE_NOT_FOUND; status <= TARVEN_SERVICE_BUFFER_TOO_SMALL; ++status) {
            SCOPED_TRACE(scenario.name + ": file call " + std::to_string(fail_at) + " of " +
                         std::to_string(reference.calls) + " answers " + std::to_string(status));
            test::TestHost host;
            scenario.lay_out(host);
            const Fs fs(host.context());
            host.fs.reset_log();
            // Only call fail_at answers the status; the install then either throws with a message
            // or finishes.
            host.fs.fail_call(fail_at, status);
            std::string failure;
            try {
                scenario.run(host);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            host.fs.clear_faults();
            if (!failure.empty()) {
                // An install that threw must leave the folder wholly as before, whatever call
                // failed.
                EXPECT_EQ(snapshot_of(mods_of(host)), reference.before) << failure;
                // Failures after the first journal rename, up to and including the commit rename,
                // must come back as a rollback. With those renames at 12 and 20, fail_at 13 to 20
                // check the message and 12 does not. A scenario without a journal never enters
                // this window.
                const bool in_commit = reference.first_journal_written != 0 &&
                                       fail_at > reference.first_journal_written && fail_at <= reference.commit_point;
                if (in_commit) {
                    EXPECT_TRUE(failure.starts_with("Plumet could not be placed into " + mods_of(host) + ": ") &&
                                failure.ends_with(scenario.rollback_ending))
                        << failure;
                    ++rolled_back;
                }
            } else {
                // Only tidying may have failed; the next recovery finishes it.
                recover_interrupted_commits(fs, mods_of(host));
                EXPECT_EQ(snapshot_of(mods_of(host)), reference.after);
            }
        }
    }
    if (reference.first_journal_written != 0) {
        // Journal scenarios must reach the rollback path at least once, or the window above was
        // never exercised.
        EXPECT_GT(rolled_back, 0);
    }
}

std::string scenario_test_name(const ::testing::TestParamInfo<Scenario (*)()>& info) {
    // Names follow index order, so kNames must list the scenarios in the same order as the Values
    // below.
    static const char* const kNames[] = {"FirstInstall", "Update", "FabricApiPlacement",
                                         "FirstInstallIntoNewModsFolder"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(BrandInstall, CrashSafety,
                         ::testing::Values(&first_install, &update, &fabric_api_placement,
                                           &first_install_into_new_mods_folder),
                         scenario_test_name);

}  // namespace
}  // namespace tarven::inst
