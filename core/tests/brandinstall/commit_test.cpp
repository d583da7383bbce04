/*
 * Drives the commit step of install_brand through an update of Plumet 1.2 (with lib 1.0) to 1.3
 * (with lib 2.0). Failures are injected into the test host's filesystem by call number or by
 * member and path, or raised from option hooks that run at stages of the install. Each test checks
 * the exact message and the mods folder's end state against the snapshot taken before. Where the
 * roll-back itself cannot finish, the journal must stay so that recover_interrupted_commits
 * completes the undo.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "brand_fixtures.hpp"
#include "brandinstall/install_brand.hpp"
#include "install/recovery.hpp"

namespace tarven::inst {
namespace {

using brandtest::put;
using brandtest::snapshot_of;
using test::FsMember;

// An update of Plumet 1.2 (with lib 1.0) to 1.3 (with lib 2.0).
struct UpdateBench {
    // Members are initialised in declaration order, so host must precede mods, whose initialiser
    // calls host.path.
    test::TestHost host;
    std::string mods = host.path("mc/mods");
    InstallOptions options;
    brandtest::Snapshot before;

    // Lays out the downloaded 1.3 package and the 1.2 install with lib 1.0, then takes the before
    // snapshot every test compares against.
    UpdateBench() {
        put(host, "downloads/plumet-1.3.zip", "plumet-1.3.zip");
        put(host, "mc/mods/plumet-1.2.jar", "plumet-1.2.jar");
        put(host, "mc/mods/lib.jar", "lib-1.0.jar");
        options.work_parent = host.path("work");
        before = snapshot_of(mods);
    }

    // The ModJar names the installed jar being replaced, with its mod id and version 1.2.
    BrandInstallResult install() {
        return install_brand(Fs(host.context()), mods, host.path("downloads/plumet-1.3.zip"),
                             brandtest::plumet_brand(), ModJar{mods + "/plumet-1.2.jar", "plumet", "1.2"}, options);
    }

    // Yields the message of the expected IoError, or "(no failure)" so an install that succeeds
    // shows up as a mismatched string.
    std::string failure() {
        try {
            install();
        } catch (const IoError& error) {
            EXPECT_EQ(error.kind(), 5);
            return error.what();
        }
        return "(no failure)";
    }

    // The message for a failure after which the whole folder was rolled back.
    std::string put_back(const std::string& reason) const {
        return "Plumet could not be placed into " + mods + ": " + reason +
               ". The mods folder was put back exactly as it was.";
    }
};

// The rename that moves plumet-1.2.jar aside to ".tarven-plumet-2.jar.old" is denied. The message
// names both paths and hints that Minecraft may hold the file, and the folder ends as it began.
TEST(Commit, AStaleJarThatCannotBeMovedAsideIsNamedAndEverythingPutBack) {
    UpdateBench bench;
    bench.host.fs.fail_matching(FsMember::rename, "/.tarven-plumet-2.jar.old", TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_EQ(bench.failure(),
              bench.put_back("could not move plumet-1.2.jar out of the way (Cannot move " + bench.mods +
                             "/plumet-1.2.jar to " + bench.mods +
                             "/.tarven-plumet-2.jar.old: " + std::string(io_error_kind_text(4)) +
                             ") \u2014 if Minecraft is running, close it and try again"));
    EXPECT_EQ(snapshot_of(bench.mods), bench.before);
}

// after_renames drops a copy of an old jar as zz-copy.jar once the renames are done, so the
// post-install check finds two jars for one mod id: a second Plumet or a second lib. Each reason
// names which.
TEST(Commit, PostInstallChecksRollBackWhenAModIdIsDeclaredTwice) {
    struct Case {
        std::string dropped_fixture;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"plumet-1.2.jar",
         "post-install verification failed: the folder holds 2 jar(s) declaring a Plumet mod id, expected exactly "
         "1 \u2014 the one just installed"},
        {"lib-1.0.jar",
         "post-install verification failed: the folder holds 2 jar(s) declaring lib, expected exactly 1 \u2014 "
         "Fabric refuses to load two jars declaring one mod id, and Plumet does not load without it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped_fixture);
        UpdateBench bench;
        bench.options.after_renames = [&] { put(bench.host, "mc/mods/zz-copy.jar", c.dropped_fixture); };
        EXPECT_EQ(bench.failure(), bench.put_back(c.reason));
        brandtest::Snapshot expected = bench.before;
        // Snapshot values are "file:" followed by the contents. The dropped copy is not the
        // installer's and stays after the roll-back.
        expected["zz-copy.jar"] = "file:" + brandtest::fixture(c.dropped_fixture).bytes;
        EXPECT_EQ(snapshot_of(bench.mods), expected);
    }
}

// When the commit stage is announced, another writer creates plumet-1.3.jar. The installer leaves
// that file as found and rolls back everything else.
TEST(Commit, ATargetThatAppearsMidCommitIsLeftAloneAndTheRestPutBack) {
    UpdateBench bench;
    bench.options.on_stage = [&](const std::string& stage) {
        if (stage == "commit") bench.host.dir.write("mc/mods/plumet-1.3.jar", "someone else's");
    };
    EXPECT_EQ(bench.failure(),
              bench.put_back("plumet-1.3.jar appeared in the folder while Plumet was being installed"));
    brandtest::Snapshot expected = bench.before;
    expected["plumet-1.3.jar"] = "file:someone else's";
    EXPECT_EQ(snapshot_of(bench.mods), expected);
}

// A probe run records the call number of the rename that drops the journal. A second run fails
// that very call and a remove of the journal, so the journal and the staged part of the new jar
// both stay. Recovery must then finish without touching the plumet-1.3.jar someone else put at the
// target.
TEST(Commit, ARollBackWhoseJournalStaysKeepsItsPartsSoRecoverySparesAFileAtATarget) {
    const auto someone_elses_jar_appears = [](UpdateBench& bench) {
        bench.options.on_stage = [&bench](const std::string& stage) {
            if (stage == "commit") bench.host.dir.write("mc/mods/plumet-1.3.jar", "someone else's");
        };
    };
    // The journal is dropped by renaming it onto its temporary name, or
    // removed where it stands when that fails; a first run finds the rename.
    int drop = 0;
    {
        UpdateBench probe;
        someone_elses_jar_appears(probe);
        probe.failure();
        for (const test::FsCall& call : probe.host.fs.calls()) {
            if (call.member == FsMember::rename && call.second_path.ends_with("/.tarven-plumet.journal.tarven-tmp")) {
                drop = call.number;
            }
        }
    }
    ASSERT_NE(drop, 0);
    UpdateBench bench;
    someone_elses_jar_appears(bench);
    bench.host.fs.fail_call(drop, TARVEN_SERVICE_ACCESS_DENIED);
    bench.host.fs.fail_matching(FsMember::remove, "/.tarven-plumet.journal", TARVEN_SERVICE_ACCESS_DENIED, 1);
    EXPECT_EQ(bench.failure(),
              bench.put_back("plumet-1.3.jar appeared in the folder while Plumet was being installed"));
    EXPECT_TRUE(bench.host.dir.exists("mc/mods/.tarven-plumet.journal"));
    EXPECT_TRUE(bench.host.dir.exists("mc/mods/.tarven-plumet-0.jar.part"));

    EXPECT_TRUE(recover_interrupted_commits(Fs(bench.host.context()), bench.mods));
    brandtest::Snapshot expected = bench.before;
    expected["plumet-1.3.jar"] = "file:someone else's";
    EXPECT_EQ(snapshot_of(bench.mods), expected);
}

// after_renames arms a fault on renaming the aside back, then throws to start the roll-back.
// Putting plumet-1.2.jar back fails, so the journal and the aside copy stay, and once faults are
// cleared, recovery restores the before snapshot.
TEST(Commit, AFailedPutBackKeepsTheJournalSoRecoveryFinishesTheUndo) {
    UpdateBench bench;
    bench.options.after_renames = [&] {
        bench.host.fs.fail_matching(FsMember::rename, "/.tarven-plumet-2.jar.old", TARVEN_SERVICE_IN_USE);
        throw std::runtime_error("the disk went away");
    };
    EXPECT_EQ(bench.failure(), "Plumet could not be placed into " + bench.mods +
                                   ": the disk went away. Putting the folder back failed for [plumet-1.2.jar] "
                                   "\u2014 check that folder by hand before starting Minecraft.");
    EXPECT_TRUE(bench.host.dir.exists("mc/mods/.tarven-plumet.journal"));
    EXPECT_EQ(bench.host.dir.read("mc/mods/.tarven-plumet-2.jar.old"), brandtest::fixture("plumet-1.2.jar").bytes);

    bench.host.fs.clear_faults();
    EXPECT_TRUE(recover_interrupted_commits(Fs(bench.host.context()), bench.mods));
    EXPECT_EQ(snapshot_of(bench.mods), bench.before);
}

// Failing to delete the aside after the commit point is not rolled back. The install stands, the
// aside name is reported in leftover, and the journal is gone.
TEST(Commit, AnAsideThatCannotBeDeletedAfterTheCommitPointIsReportedAsLeftOver) {
    UpdateBench bench;
    bench.host.fs.fail_matching(FsMember::remove, "/.tarven-plumet-2.jar.old", TARVEN_SERVICE_ACCESS_DENIED);
    const BrandInstallResult result = bench.install();
    EXPECT_THAT(result.leftover, ::testing::ElementsAre(".tarven-plumet-2.jar.old"));
    EXPECT_THAT(result.removed, ::testing::ElementsAre("plumet-1.2.jar"));
    EXPECT_TRUE(bench.host.dir.exists("mc/mods/plumet-1.3.jar"));
    EXPECT_FALSE(bench.host.dir.exists("mc/mods/.tarven-plumet.journal"));
}

// A tab in any jar name in the folder is refused before the journal is written. The before
// snapshot is retaken after that jar is placed, so it includes the odd jar.
TEST(Commit, AJarWhoseNameTheJournalCannotRecordIsRefusedBeforeAnyChange) {
    UpdateBench bench;
    put(bench.host, "mc/mods/odd\tname.jar", "plumet-1.2.jar");
    const brandtest::Snapshot before = snapshot_of(bench.mods);
    EXPECT_EQ(bench.failure(), "odd\tname.jar has a tab or line break in its name, which the install journal "
                               "cannot record. Nothing in " + bench.mods + " was changed.");
    EXPECT_EQ(snapshot_of(bench.mods), before);
}

}  // namespace
}  // namespace tarven::inst
