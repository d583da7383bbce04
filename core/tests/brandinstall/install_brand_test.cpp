/*
 * Drives install_brand end to end on a test host. InstallBench lays out mc/options.txt and a
 * downloaded package, points work_parent at host/work and records each stage name. Its install()
 * and refusal() each run on a fresh Fs. The tests check the result lists and the final mods
 * snapshot for first installs, updates and dependency handling, and the journal read mid-commit.
 * They also cover refusals that leave the mods and work folders untouched, conflicts and
 * cancellation, the choice of work folder, waiting on the mods-folder lock, and that no file call
 * is made without a work_parent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "brand_fixtures.hpp"
#include "brandinstall/install_brand.hpp"
#include "install/mods_folder_lock.hpp"

namespace tarven::inst {
namespace {

using brandtest::fixture;
using brandtest::put;
using brandtest::snapshot_of;
using ::testing::ElementsAre;

struct InstallBench {
    test::TestHost host;
    // Initialized from host, which must stay declared first.
    std::string mods = host.path("mc/mods");
    std::string package;
    InstallOptions options;
    std::vector<std::string> stages;

    explicit InstallBench(std::string_view package_fixture = "plumet-1.3.zip") {
        host.dir.write("mc/options.txt", "fov:70");
        package = put(host, "downloads/" + std::string(package_fixture), package_fixture);
        options.work_parent = host.path("work");
        // The callback captures this, so a bench must stay where it was built; tests that replace
        // on_stage no longer fill stages.
        options.on_stage = [this](const std::string& stage) { stages.push_back(stage); };
    }

    BrandInstallResult install(const BrandInfo& brand, const std::optional<ModJar>& replacing = std::nullopt) {
        // Each call builds a new Fs from the host's context, so the call log and faults on host.fs
        // cover this install.
        return install_brand(Fs(host.context()), mods, package, brand, replacing, options);
    }

    // The sentence install() fails with, or a note that it did not fail.
    std::string refusal(const BrandInfo& brand, const std::optional<ModJar>& replacing = std::nullopt) {
        try {
            install(brand, replacing);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(no failure)";
    }
};

// Snapshot values are "file:" plus the bytes for files and "folder" for folders, so this builds
// the value expected for a fixture jar.
std::string jar(std::string_view name) { return "file:" + fixture(name).bytes; }

TEST(InstallBrand, FirstInstallPlacesEveryJarAndLeavesNoWorkFiles) {
    InstallBench bench;
    BrandInfo brand = brandtest::plumet_brand();
    // Upper-case hex for the SHA-256 must still match, and setting the SHA-512 makes the package
    // check cover both hashes.
    for (char& c : brand.sha256) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    brand.sha512 = fixture("plumet-1.3.zip").sha512;

    const BrandInstallResult result = bench.install(brand);

    EXPECT_EQ(result.own_jar, bench.mods + "/plumet-1.3.jar");
    EXPECT_EQ(result.version, "1.3");
    // Installed lists the brand's own jar first, then its bundled dependency, by the names they
    // take in the folder.
    EXPECT_THAT(result.installed, ElementsAre("plumet-1.3.jar", "lib.jar"));
    EXPECT_TRUE(result.removed.empty());
    EXPECT_TRUE(result.leftover.empty());
    EXPECT_TRUE(result.kept.empty());
    EXPECT_EQ(snapshot_of(bench.mods),
              (brandtest::Snapshot{{"plumet-1.3.jar", jar("plumet-1.3.jar")}, {"lib.jar", jar("lib-2.0.jar")}}));
    EXPECT_TRUE(snapshot_of(bench.host.path("work")).empty());
    // The lock file sits beside the mods folder in mc and stays after the install.
    EXPECT_TRUE(bench.host.dir.exists("mc/.tarven-mods.lock"));
    // Stages arrive through on_stage in this order; the cancellation test below stops at two of
    // them.
    EXPECT_THAT(bench.stages, ElementsAre("verify-package", "unpack", "verify-contents", "commit"));
}

TEST(InstallBrand, AFolderNamedLikeAJournalIsPassedOverAndTheInstallGoesOn) {
    InstallBench bench;
    // Folders at another brand's journal and part names are not taken for its journal or work
    // files: the install goes on and both folders stay as they were.
    bench.host.dir.write("mc/mods/.tarven-merrin.journal/note", "player's");
    bench.host.dir.write("mc/mods/.tarven-merrin-0.jar.part/note", "another");

    const BrandInstallResult result = bench.install(brandtest::plumet_brand());

    EXPECT_THAT(result.installed, ElementsAre("plumet-1.3.jar", "lib.jar"));
    EXPECT_EQ(snapshot_of(bench.mods), (brandtest::Snapshot{{".tarven-merrin-0.jar.part", "folder"},
                                                            {".tarven-merrin-0.jar.part/note", "file:another"},
                                                            {".tarven-merrin.journal", "folder"},
                                                            {".tarven-merrin.journal/note", "file:player's"},
                                                            {"lib.jar", jar("lib-2.0.jar")},
                                                            {"plumet-1.3.jar", jar("plumet-1.3.jar")}}));
    EXPECT_EQ(bench.host.log.lines.size(), 2u);
}

TEST(InstallBrand, AFolderAtItsOwnJournalsNameStopsTheInstallWithTheFolderAsItWas) {
    InstallBench bench;
    // The brand's own journal name is taken by a folder, so the commit fails and rolls back, with
    // the same opening and ending the crash tests check.
    bench.host.dir.write("mc/mods/.tarven-plumet.journal/note", "player's");
    const brandtest::Snapshot before = snapshot_of(bench.mods);

    const std::string failure = bench.refusal(brandtest::plumet_brand());

    EXPECT_TRUE(failure.starts_with("Plumet could not be placed into " + bench.mods + ": ")) << failure;
    EXPECT_TRUE(failure.ends_with(". The mods folder was put back exactly as it was.")) << failure;
    EXPECT_EQ(snapshot_of(bench.mods), before);
}

TEST(InstallBrand, UpdateWritesTheJournalOfItsCommitAndReplacesTheOldJars) {
    InstallBench bench;
    put(bench.host, "mc/mods/plumet-1.2.jar", "plumet-1.2.jar");
    put(bench.host, "mc/mods/lib.jar", "lib-1.0.jar");
    put(bench.host, "mc/mods/player.jar", "other.jar");
    std::string journal_mid_commit;
    // Runs after the commit's renames, while the journal is still in place, so it can be read
    // before the install removes it.
    bench.options.after_renames = [&] { journal_mid_commit = bench.host.dir.read("mc/mods/.tarven-plumet.journal"); };

    const BrandInstallResult result =
        bench.install(brandtest::plumet_brand(), ModJar{bench.mods + "/plumet-1.2.jar", "plumet", "1.2"});

    const std::string& m = bench.mods;
    // The journal lists the two parts, then each old jar with the .old name it was set aside to,
    // then each target with its part. Parts and set-aside names share one counter: parts take 0
    // and 1, and the old jars take 2 and 3.
    EXPECT_EQ(journal_mid_commit, "tarven-journal 1\n"
                                  "part\t" + m + "/.tarven-plumet-0.jar.part\n"
                                  "part\t" + m + "/.tarven-plumet-1.jar.part\n"
                                  "aside\t" + m + "/plumet-1.2.jar\t" + m + "/.tarven-plumet-2.jar.old\n"
                                  "aside\t" + m + "/lib.jar\t" + m + "/.tarven-plumet-3.jar.old\n"
                                  "place\t" + m + "/plumet-1.3.jar\t1\t" + m + "/.tarven-plumet-0.jar.part\n"
                                  "place\t" + m + "/lib.jar\t0\t" + m + "/.tarven-plumet-1.jar.part\n");
    EXPECT_THAT(result.installed, ElementsAre("plumet-1.3.jar", "lib.jar"));
    // Only plumet-1.2.jar counts as removed: the old lib.jar is replaced under the same name.
    EXPECT_THAT(result.removed, ElementsAre("plumet-1.2.jar"));
    EXPECT_EQ(snapshot_of(bench.mods), (brandtest::Snapshot{{"plumet-1.3.jar", jar("plumet-1.3.jar")},
                                                            {"lib.jar", jar("lib-2.0.jar")},
                                                            {"player.jar", jar("other.jar")}}));
}

// "mods/..\..\plumet-1.2.jar" joined leads two folders up: the jar there is
// no installed copy, and replacing it would delete a file outside the folder.
TEST(InstallBrand, AJarOutsideTheModsFolderIsNeverReplacedThroughANameWithBackslashes) {
    // On this host a backslash is part of a file name, so these are two plain files inside mods
    // whose names only look like a path.
    InstallBench bench;
    put(bench.host, "plumet-1.2.jar", "plumet-1.2.jar");
    put(bench.host, "lib.jar", "lib-1.0.jar");
    put(bench.host, "mc/mods/..\\..\\plumet-1.2.jar", "plumet-1.2.jar");
    put(bench.host, "mc/mods/..\\..\\lib.jar", "lib-1.0.jar");

    const BrandInstallResult result = bench.install(brandtest::plumet_brand());

    // Nothing is removed and the files two levels up keep their bytes; the odd-named jars are left
    // alone even though they declare older versions, and a new lib.jar is placed.
    EXPECT_TRUE(result.removed.empty());
    EXPECT_EQ(bench.host.dir.read("plumet-1.2.jar"), fixture("plumet-1.2.jar").bytes);
    EXPECT_EQ(bench.host.dir.read("lib.jar"), fixture("lib-1.0.jar").bytes);
    EXPECT_EQ(snapshot_of(bench.mods), (brandtest::Snapshot{{"..\\..\\lib.jar", jar("lib-1.0.jar")},
                                                            {"..\\..\\plumet-1.2.jar", jar("plumet-1.2.jar")},
                                                            {"lib.jar", jar("lib-2.0.jar")},
                                                            {"plumet-1.3.jar", jar("plumet-1.3.jar")}}));
}

TEST(InstallBrand, SingleJarBrandCopiesItsPackageWithoutReadingItAsAZip) {
    // A package that is itself the jar; the installed copy with an upper-case .JAR ending is found
    // and replaced.
    InstallBench bench("merrin-1.3.jar");
    put(bench.host, "mc/mods/Merrin-old.JAR", "merrin-1.2.jar");

    const BrandInstallResult result =
        bench.install(brandtest::merrin_brand(), ModJar{bench.mods + "/Merrin-old.JAR", "merrin", "1.2"});

    EXPECT_THAT(result.installed, ElementsAre("merrin-1.3.jar"));
    EXPECT_THAT(result.removed, ElementsAre("Merrin-old.JAR"));
    EXPECT_EQ(snapshot_of(bench.mods), (brandtest::Snapshot{{"merrin-1.3.jar", jar("merrin-1.3.jar")}}));
    // No read_at call on the package shows that it is copied whole and never opened as a zip.
    for (const test::FsCall& call : bench.host.fs.calls()) {
        EXPECT_FALSE(call.member == test::FsMember::read_at && call.path == bench.package) << test::describe(call);
    }
}

TEST(InstallBrand, DependenciesAreKeptUnlessEveryInstalledCopyIsOlder) {
    struct Case {
        std::string installed_fixture;
        std::vector<std::string> installed;
        std::vector<std::string> removed;
        std::vector<KeptJar> kept;
    };
    // Only an installed copy older than the bundled 2.0 is removed and replaced. Equal, newer,
    // unversioned and pre-release copies, and the blank fixture, are kept, each reported in kept
    // with the installed and bundled versions.
    const std::vector<Case> cases = {
        {"lib-2.0.jar", {"plumet-1.3.jar"}, {}, {{"lib", "lib-x.jar", "2.0", "2.0", true}}},
        {"lib-9.0.jar", {"plumet-1.3.jar"}, {}, {{"lib", "lib-x.jar", "9.0", "2.0", true}}},
        {"lib-noversion.jar", {"plumet-1.3.jar"}, {}, {{"lib", "lib-x.jar", std::nullopt, "2.0", false}}},
        {"lib-beta.jar", {"plumet-1.3.jar"}, {}, {{"lib", "lib-x.jar", "1.0-beta", "2.0", false}}},
        {"lib-1.0.jar", {"plumet-1.3.jar", "lib.jar"}, {"lib-x.jar"}, {}},
        {"lib-blank.jar", {"plumet-1.3.jar"}, {}, {{"lib", "lib-x.jar", "2.0", "2.0", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed_fixture);
        InstallBench bench;
        put(bench.host, "mc/mods/lib-x.jar", c.installed_fixture);
        const BrandInstallResult result = bench.install(brandtest::plumet_brand());
        EXPECT_EQ(result.installed, c.installed);
        EXPECT_EQ(result.removed, c.removed);
        EXPECT_EQ(result.kept, c.kept);
        // A kept copy stays on disk under its own name; a replaced one is gone.
        EXPECT_EQ(bench.host.dir.exists("mc/mods/lib-x.jar"), !c.kept.empty());
    }
}

TEST(InstallBrand, SeveralOlderCopiesOfADependencyAreAllReplaced) {
    InstallBench bench;
    put(bench.host, "mc/mods/lib-a.jar", "lib-1.0.jar");
    put(bench.host, "mc/mods/lib-b.jar", "lib-1.0.jar");
    const BrandInstallResult result = bench.install(brandtest::plumet_brand());
    // Both copies are older, so both go and a single lib.jar takes their place.
    EXPECT_THAT(result.removed, ElementsAre("lib-a.jar", "lib-b.jar"));
    EXPECT_EQ(snapshot_of(bench.mods),
              (brandtest::Snapshot{{"plumet-1.3.jar", jar("plumet-1.3.jar")}, {"lib.jar", jar("lib-2.0.jar")}}));
}

TEST(InstallBrand, RefusalsBeforeAnyChangeLeaveTheModsFolderAsItWas) {
    struct Case {
        std::string name;
        std::function<void(InstallBench&, BrandInfo&, std::optional<ModJar>&)> arrange;
        std::string expected;  // "<mods>" stands for the mods folder
    };
    // Each case breaks one input that must be caught before any change. Those inputs are the
    // package's size or hashes, an escaping zip entry, a jar for another product's id, a bundled
    // id equal to an own id, a jar path leaving mods, an unlisted jar, an update whose old jar is
    // gone, dependency copies not all older, and a foreign jar on a target name.
    const std::vector<Case> cases = {
        {"package one byte short",
         [](InstallBench& b, BrandInfo&, auto&) {
             const std::string& bytes = fixture("plumet-1.3.zip").bytes;
             b.host.dir.write("downloads/plumet-1.3.zip", bytes.substr(0, bytes.size() - 1));
         },
         "The downloaded plumet-1.3.zip is " + std::to_string(fixture("plumet-1.3.zip").size - 1) +
             " bytes, but the manifest publishes " + std::to_string(fixture("plumet-1.3.zip").size) +
             "; aborting before making any change to <mods>"},
        {"wrong SHA-256", [](InstallBench&, BrandInfo& brand, auto&) { brand.sha256 = std::string(64, 'A'); },
         "SHA-256 mismatch for plumet-1.3.zip (expected " + std::string(64, 'A') +
             "); aborting before making any change to <mods>"},
        {"wrong SHA-512", [](InstallBench&, BrandInfo& brand, auto&) { brand.sha512 = std::string(128, 'b'); },
         "SHA-512 mismatch for plumet-1.3.zip (expected " + std::string(128, 'b') +
             "); aborting before making any change to <mods>"},
        {"escaping entry",
         [](InstallBench& b, BrandInfo& brand, auto&) {
             // The other package gets its own size and SHA-256, so it passes the package check and
             // is refused later, at unpack.
             put(b.host, "downloads/plumet-1.3.zip", "plumet-slip.zip");
             brand.file_size = fixture("plumet-slip.zip").size;
             brand.sha256 = fixture("plumet-slip.zip").sha256;
         },
         "Refusing to unpack plumet-1.3.zip: Refusing to extract zip entry that escapes the target directory: "
         "'../x'. Nothing in <mods> was changed."},
        {"another product's jar",
         [](InstallBench&, BrandInfo& brand, auto&) { brand.jars[1].mod_id = " MERRIN "; },
         "Refusing to install Plumet: its package lists a jar for mod id  MERRIN , which belongs to another "
         "product that Tarven only installs when the player asks for it. Nothing in <mods> was changed."},
        {"own id bundled",
         [](InstallBench&, BrandInfo& brand, auto&) {
             brand.mod_id = "plumet-core";
             brand.jars = {brandtest::jar_entry("plumet", "plumet-core", "mods/core.jar", "plumet-core.jar", "1.3"),
                           brandtest::jar_entry("plumet", "plumet", "mods/plumet-1.3.jar", "plumet-1.3.jar", "1.3")};
         },
         "Refusing to install Plumet: its package lists plumet as a bundled dependency, but that is one of "
         "Plumet's own mod ids [plumet-core, plumet]. Nothing in <mods> was changed."},
        {"jar path leaving the mods folder",
         [](InstallBench&, BrandInfo& brand, auto&) { brand.jars[1].path = "mods/../../lib.jar"; },
         "Refusing to install Plumet: its manifest lists the jar mods/../../lib.jar, which is not a plain file "
         "name inside mods/. Nothing in <mods> was changed."},
        {"unlisted jar",
         [](InstallBench& b, BrandInfo& brand, auto&) {
             put(b.host, "downloads/plumet-1.3.zip", "plumet-extra.zip");
             brand.file_size = fixture("plumet-extra.zip").size;
             brand.sha256 = fixture("plumet-extra.zip").sha256;
         },
         "Refusing to install plumet-1.3.zip: it carries mods/extra/old.JAR, which its manifest does not list. "
         "The manifest's list is the whole of what Tarven installs, so a package holding more than it describes "
         "is not installed at all. Nothing in <mods> was changed."},
        {"update of a jar that is gone",
         [](InstallBench& b, BrandInfo&, std::optional<ModJar>& replacing) {
             // Replacing a jar that is not in the folder is refused rather than turned into a
             // first install.
             replacing = ModJar{b.mods + "/plumet-1.2.jar", "plumet", "1.2"};
         },
         "Plumet is no longer installed in <mods> (expected plumet-1.2.jar), so there is nothing to update. "
         "Nothing was installed \u2014 an automatic update must never become a first install."},
        {"two dependency copies, one newer",
         [](InstallBench& b, BrandInfo&, auto&) {
             // Three copies, one older, one newer and one unversioned: since not all are older,
             // the install refuses to choose.
             put(b.host, "mc/mods/lib-1.0.jar", "lib-1.0.jar");
             put(b.host, "mc/mods/lib-9.jar", "lib-9.0.jar");
             put(b.host, "mc/mods/lib-x.jar", "lib-noversion.jar");
         },
         "Refusing to install Plumet: <mods> already holds 3 jars declaring lib \u2014 lib-1.0.jar (1.0), "
         "lib-9.jar (9.0), lib-x.jar (no version). Fabric refuses to load two jars declaring the same mod id, and "
         "at least one of these is not older than the 2.0 that Plumet bundles, so Tarven will not choose which "
         "of them to delete. Remove the copy you do not want, then try again. Nothing was changed."},
        {"target name taken by a foreign jar",
         [](InstallBench& b, BrandInfo&, auto&) { put(b.host, "mc/mods/lib.jar", "other.jar"); },
         "Refusing to install Plumet: <mods>/lib.jar already exists and is not a jar this install replaces (it "
         "does not declare lib at an older version). Nothing in <mods> was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallBench bench;
        // keep.jar makes the before snapshot non-empty, so a refusal that touched the folder would
        // show.
        put(bench.host, "mc/mods/keep.jar", "rival.jar");
        BrandInfo brand = brandtest::plumet_brand();
        std::optional<ModJar> replacing;
        c.arrange(bench, brand, replacing);
        const brandtest::Snapshot before = snapshot_of(bench.mods);

        std::string expected = c.expected;
        // Every <mods> is replaced, since several messages name the folder twice; at is assigned
        // in the condition before each use.
        for (std::size_t at; (at = expected.find("<mods>")) != std::string::npos;) expected.replace(at, 6, bench.mods);
        EXPECT_EQ(bench.refusal(brand, replacing), expected);
        EXPECT_EQ(snapshot_of(bench.mods), before);
        // The work folder is empty after each refusal, including those raised after unpacking.
        EXPECT_TRUE(snapshot_of(bench.host.path("work")).empty());
    }
}

TEST(InstallBrand, AnOwnJarBreakingInstalledModsIsRefusedNamingThem) {
    // Runs with one conflicting mod and with two; the message names them sorted and comma-joined,
    // and conflicts() holds one entry per jar.
    for (const bool two : {false, true}) {
        InstallBench bench("plumet-breaks.zip");
        put(bench.host, "mc/mods/rival.jar", "rival.jar");
        if (two) put(bench.host, "mc/mods/feud.jar", "feud.jar");
        BrandInfo brand = brandtest::plumet_brand("plumet-breaks.zip", "plumet-breaks.jar");
        const std::string& m = bench.mods;
        try {
            bench.install(brand);
            // Reached only if the install returns; an exception other than ConflictError leaves
            // the test.
            ADD_FAILURE() << "installed";
        } catch (const ConflictError& error) {
            const std::string names = two ? "feud.jar, rival.jar" : "rival.jar";
            EXPECT_EQ(std::string(error.what()),
                      "Plumet cannot be used together with " + names +
                          ": Fabric Loader refuses to start the game when they are installed together. Remove " +
                          (two ? "those jars" : "that jar") + " from " + m +
                          " first (or choose another install location), then install Plumet again. Nothing in " + m +
                          " was changed.");
            EXPECT_EQ(error.conflicts().size(), two ? 2U : 1U);
        }
    }
}

TEST(InstallBrand, StageCallbacksCanStopTheInstallWithoutAChange) {
    // A CancelledError thrown from on_stage at unpack, or at commit, must leave the mods and work
    // folders unchanged and release the lock.
    for (const std::string stop_at : {"unpack", "commit"}) {
        SCOPED_TRACE(stop_at);
        InstallBench bench;
        put(bench.host, "mc/mods/plumet-1.2.jar", "plumet-1.2.jar");
        const brandtest::Snapshot before = snapshot_of(bench.mods);
        bench.options.on_stage = [&](const std::string& stage) {
            if (stage == stop_at) throw CancelledError();
        };
        EXPECT_THROW(bench.install(brandtest::plumet_brand()), CancelledError);
        EXPECT_EQ(snapshot_of(bench.mods), before);
        EXPECT_TRUE(snapshot_of(bench.host.path("work")).empty());
        const Fs fs(bench.host.context());
        // Taking the lock here must not throw, which holds only if the cancelled install released
        // it.
        EXPECT_NO_THROW(ModsFolderLock(fs, bench.host.path("mc/.tarven-mods.lock"), 0));
    }
}

TEST(InstallBrand, TakesTheFirstFreeWorkFolderAndRemovesOnlyThatOne) {
    InstallBench bench;
    // Work folders 0 and 1 already hold files, so the install must take tarven-plumet-2.
    bench.host.dir.write("work/tarven-plumet-0/a", "left");
    bench.host.dir.write("work/tarven-plumet-1/b", "left");
    bool third_in_use = false;
    bench.options.on_stage = [&](const std::string& stage) {
        // During verify-contents the unpacked dependency must sit in the third folder.
        if (stage == "verify-contents") third_in_use = bench.host.dir.exists("work/tarven-plumet-2/mods/lib.jar");
    };
    bench.install(brandtest::plumet_brand());
    EXPECT_TRUE(third_in_use);
    // Afterwards only the two earlier folders remain, untouched.
    EXPECT_EQ(snapshot_of(bench.host.path("work")),
              (brandtest::Snapshot{{"tarven-plumet-0", "folder"}, {"tarven-plumet-0/a", "file:left"},
                                   {"tarven-plumet-1", "folder"}, {"tarven-plumet-1/b", "file:left"}}));
}

TEST(InstallBrand, WaitsForTheModsFolderLockAndGivesUpWithoutAChange) {
    InstallBench bench;
    bench.options.lock_timeout_ms = 50;
    const Fs fs(bench.host.context());
    // This lock is held for the whole test, so the install waits its 50 ms and gives up with
    // LockedError.
    const ModsFolderLock other_writer(fs, bench.host.path("mc/.tarven-mods.lock"), 0);
    EXPECT_THROW(bench.install(brandtest::plumet_brand()), LockedError);
    // Neither work nor mods was created, so the lock is taken before either folder is made.
    EXPECT_FALSE(bench.host.dir.exists("work"));
    EXPECT_FALSE(bench.host.dir.exists("mc/mods"));
}

TEST(InstallBrand, WithoutAWorkParentNothingIsTouched) {
    InstallBench bench;
    bench.options.work_parent.clear();
    // The log is reset just before the install, so a count of zero shows that the empty
    // work_parent was refused before the first file call.
    bench.host.fs.reset_log();
    try {
        bench.install(brandtest::plumet_brand());
        ADD_FAILURE() << "installed";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "InstallOptions.work_parent is required");
    }
    EXPECT_EQ(bench.host.fs.call_count(), 0);
}

}  // namespace
}  // namespace tarven::inst
