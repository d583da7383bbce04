/*
 * Checks stage_update and promote_staged. stage_update unpacks a package's jar into
 * tarven-agent.next.jar. promote_staged moves the staged jar over tarven-agent.jar when it is
 * newer or the installed jar has no version, keeping the replaced jar as tarven-agent.jar.bak.
 * Each test lays out the server folder with set_folder, runs on the test host's file system, and
 * compares the folder with folder_files. That file system logs each call and can fail or crash
 * chosen ones; crash_at_every_call uses this to check both the half-done folder and a rerun.
 */
#include "agentpackage/staging.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "agentpackage/agent_package_error.hpp"
#include "agentpackage/jar_version.hpp"
#include "package_fixture.hpp"
#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"
#include "version/invalid_version.hpp"

namespace tarven::inst::agentpackage {
namespace {

using Files = std::map<std::string, std::string>;  // file name in the server folder: bytes

constexpr const char* kJar = "tarven-agent.jar";
constexpr const char* kNext = "tarven-agent.next.jar";
constexpr const char* kBak = "tarven-agent.jar.bak";

class Staging : public ::testing::Test {
protected:
    void SetUp() override {
        // All six jars come from one zip build. "1.x" has a version that is no list of numbers,
        // and "" has no version line.
        jars_ = agenttest::agent_jars_bytes(host_.dir.path(), {"1.1.0", "1.2.0", "1.2.5", "1.3.0", "1.x", ""});
        package_ = host_.path("tarven-agent-1.3.0.zip");
        agenttest::write_zip(host_.dir.path(), package_, agenttest::package_entries("1.3.0", jars_["1.3.0"]));
        // release_ describes the 1.3.0 package file as it is on disk.
        release_ = agenttest::release_of(package_, "1.3.0");
    }

    const std::string& jar(const std::string& version) { return jars_.at(version); }
    std::string folder() const { return host_.path("srv"); }

    void set_folder(const Files& files) {
        // Wipes and rebuilds srv, so each case starts from exactly these files.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        for (const auto& [name, bytes] : files) host_.dir.write("srv/" + name, bytes);
    }

    // The folder's files by name, ".part" files left out when asked.
    Files folder_files(bool with_parts = true) const {
        Files files;
        for (const auto& [name, what] : test::snapshot_of(folder())) {
            if (!with_parts && name.ends_with(".part")) continue;
            // File snapshots read "file:" followed by the bytes. The prefix is cut so the map
            // compares with Files literals, while other kinds keep their description.
            files[name] = what.starts_with("file:") ? what.substr(5) : what;
        }
        return files;
    }

    // Crashes `run` at each of its file calls in turn (as counted in one clean
    // run from `initial`); after each crash `acceptable` must hold, and a second
    // run must end in `final_files`.
    void crash_at_every_call(const Files& initial, const std::function<void(const Fs&)>& run,
                             const std::function<bool(const Files&)>& acceptable, const Files& final_files) {
        const Fs fs(host_.context());
        set_folder(initial);
        // The clean run's log sets how many calls there are to crash at.
        host_.fs.reset_log();
        run(fs);
        const int calls = host_.fs.call_count();
        // More than three calls are required, so the crash loop has several steps to test.
        ASSERT_GT(calls, 3);
        ASSERT_EQ(folder_files(), final_files) << "the clean run";
        for (int k = 1; k <= calls; ++k) {
            set_folder(initial);
            host_.fs.reset_log();
            host_.fs.crash_at(k);
            // The crash happens in a child process, so the test outlives it and sees the folder
            // the crash left behind.
            const test::ChildOutcome outcome = test::run_in_child([&] { run(fs); });
            // Faults are cleared before the checks and the rerun, which must proceed normally.
            host_.fs.clear_faults();
            ASSERT_TRUE(outcome.crashed) << "call " << k << " of " << calls;
            // Part files are left out here, since a crash may strand one. The rerun is checked
            // with them included, so it must clear any part file away.
            EXPECT_TRUE(acceptable(folder_files(false))) << "after a crash at call " << k;
            run(fs);
            EXPECT_EQ(folder_files(), final_files) << "after a crash at call " << k << " and a second run";
        }
    }

    test::TestHost host_;
    std::map<std::string, std::string> jars_;
    std::string package_;
    AgentRelease release_;
};

TEST_F(Staging, StagesTheNewJarOverAnEarlierOneThroughItsPartFile) {
    set_folder({{kJar, jar("1.2.0")}, {kNext, jar("1.2.5")}});
    const Fs fs(host_.context());
    // The result is the staged jar's path, and the earlier staged 1.2.5 jar is replaced.
    EXPECT_EQ(stage_update(fs, folder(), package_, release_), folder() + "/" + kNext);
    EXPECT_EQ(folder_files(), (Files{{kJar, jar("1.2.0")}, {kNext, jar("1.3.0")}}));
    bool through_part = false;
    for (const auto& call : host_.fs.calls()) {
        // The new staged jar must arrive by renaming its hidden part file.
        through_part |= call.member == test::FsMember::rename && call.path.ends_with("/.tarven-agent.next.jar.part");
    }
    EXPECT_TRUE(through_part) << host_.fs.describe_log();
}

TEST_F(Staging, AFailedStagingLeavesNoPartAndTheEarlierStagedJar) {
    const Files initial = {{kJar, jar("1.2.0")}, {kNext, jar("1.2.5")}};
    const Fs fs(host_.context());

    set_folder(initial);
    const std::string corrupt = host_.dir.write("corrupt.zip", "PK\x05\x06 not really a zip");
    // A corrupt zip, a package with no jar and a failed final rename each throw, and each leaves
    // the folder as it was.
    EXPECT_THROW(stage_update(fs, folder(), corrupt, agenttest::release_of(corrupt, "1.3.0")), ZipFormatError);
    EXPECT_EQ(folder_files(), initial);

    const std::string no_jar = host_.path("nojar.zip");
    agenttest::write_zip(host_.dir.path(), no_jar, {{"tarven-agent-1.3.0/README.md", "r"}});
    EXPECT_THROW(stage_update(fs, folder(), no_jar, agenttest::release_of(no_jar, "1.3.0")), AgentPackageError);
    EXPECT_EQ(folder_files(), initial);

    // Only the rename onto kNext fails, so the part file is written first; the folder check then
    // shows that it was removed.
    host_.fs.fail_matching(test::FsMember::rename, kNext, TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_THROW(stage_update(fs, folder(), package_, release_), IoError);
    host_.fs.clear_faults();
    EXPECT_EQ(folder_files(), initial);
}

TEST_F(Staging, PromotionByVersion) {
    const struct {
        const char* label;
        Files before;
        std::optional<std::string> answer;
        Files after;
    } cases[] = {
        {"newer over older, older backup replaced",
         {{kJar, jar("1.2.0")}, {kNext, jar("1.3.0")}, {kBak, jar("1.1.0")}},
         "1.3.0",
         {{kJar, jar("1.3.0")}, {kBak, jar("1.2.0")}}},
        {"older over newer", {{kJar, jar("1.3.0")}, {kNext, jar("1.2.0")}}, std::nullopt, {{kJar, jar("1.3.0")}}},
        {"same version", {{kJar, jar("1.3.0")}, {kNext, jar("1.3.0")}}, std::nullopt, {{kJar, jar("1.3.0")}}},
        {"nothing installed", {{kNext, jar("1.2.0")}}, "1.2.0", {{kJar, jar("1.2.0")}}},
        {"installed jar without a version",
         {{kJar, jar("")}, {kNext, jar("1.2.0")}},
         "1.2.0",
         {{kJar, jar("1.2.0")}, {kBak, jar("")}}},
        {"staged jar without a version", {{kJar, jar("1.2.0")}, {kNext, jar("")}}, std::nullopt, {{kJar, jar("1.2.0")}}},
        {"staged jar that is no zip", {{kJar, jar("1.2.0")}, {kNext, "junk"}}, std::nullopt, {{kJar, jar("1.2.0")}}},
        {"nothing staged", {{kJar, jar("1.2.0")}}, std::nullopt, {{kJar, jar("1.2.0")}}},
    };
    // promote_staged returns the promoted version or nullopt, and no case's after has a staged
    // jar, so it is gone either way. An installed jar without a version loses to any staged
    // version. A staged jar with no version, or one that is no zip, is dropped.
    const Fs fs(host_.context());
    for (const auto& c : cases) {
        set_folder(c.before);
        EXPECT_EQ(promote_staged(fs, folder()), c.answer) << c.label;
        EXPECT_EQ(folder_files(), c.after) << c.label;
    }
}

TEST_F(Staging, PromotionOfAVersionThatIsNoListOfNumbersChangesNothing) {
    const Files before = {{kJar, jar("1.2.0")}, {kNext, jar("1.x")}};
    set_folder(before);
    const Fs fs(host_.context());
    // The throw comes before any file changes, so the staged jar stays as well.
    EXPECT_THROW(promote_staged(fs, folder()), InvalidVersion);
    EXPECT_EQ(folder_files(), before);
}

TEST_F(Staging, AFailedBackupLeavesTheInstalledJarAndNoPart) {
    const Files before = {{kJar, jar("1.2.0")}, {kNext, jar("1.3.0")}};
    set_folder(before);
    // Every write to a .part file fails, so the backup cannot be made. The installed and staged
    // jars stay, and no part file is left.
    host_.fs.fail_matching(test::FsMember::write, ".part", TARVEN_SERVICE_NO_SPACE);
    const Fs fs(host_.context());
    EXPECT_THROW(promote_staged(fs, folder()), IoError);
    EXPECT_EQ(folder_files(), before);
}

TEST_F(Staging, StagingSurvivesACrashAtEveryFileCall) {
    const Files before = {{kJar, jar("1.2.0")}, {kNext, jar("1.2.5")}};
    const Files after = {{kJar, jar("1.2.0")}, {kNext, jar("1.3.0")}};
    // Ignoring part files, a crash leaves either the old files or the new ones, never a mix.
    crash_at_every_call(
        before, [&](const Fs& fs) { stage_update(fs, folder(), package_, release_); },
        [&](const Files& files) { return files == before || files == after; }, after);
}

TEST_F(Staging, PromotionSurvivesACrashAtEveryFileCall) {
    const Files before = {{kJar, jar("1.2.0")}, {kNext, jar("1.3.0")}, {kBak, jar("1.1.0")}};
    const Files after = {{kJar, jar("1.3.0")}, {kBak, jar("1.2.0")}};
    crash_at_every_call(
        before, [&](const Fs& fs) { promote_staged(fs, folder()); },
        [&](const Files& files) {
            Files pair = files;
            const auto backup = pair.find(kBak);
            // The backup may lag behind, but only ever as a whole installed jar.
            if (backup != pair.end()) {
                if (backup->second != jar("1.1.0") && backup->second != jar("1.2.0")) return false;
                pair.erase(backup);
            }
            // Once the backup is set aside, the installed and staged jars are either untouched or
            // already swapped. So the installed jar is never missing, and the staged one goes only
            // once it has been installed.
            return pair == Files{{kJar, jar("1.2.0")}, {kNext, jar("1.3.0")}} || pair == Files{{kJar, jar("1.3.0")}};
        },
        after);
}

}  // namespace
}  // namespace tarven::inst::agentpackage
