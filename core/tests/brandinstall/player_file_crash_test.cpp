// A player's own file at the name a brand install wants for a new jar must
// survive a crash at any moment of the install and of its roll-back: the
// recovery that follows may take out only what the install put there.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include <functional>
#include <string>

#include "brand_fixtures.hpp"
#include "brandinstall/commit.hpp"
#include "brandinstall/install_brand.hpp"
#include "install/recovery.hpp"

namespace tarven::inst {
namespace {

using brandtest::Snapshot;
using brandtest::put;
using brandtest::snapshot_of;

// States, not durability, are proven here: folders in memory keep the many
// flushes cheap. An explicit TMPDIR is kept.
[[maybe_unused]] const bool kTestFoldersInMemory = [] {
    if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

constexpr std::string_view kPlayersBytes = "the player's own lib.jar, not the brand's\n";

std::string mods_of(const test::TestHost& host) { return host.path("mc/mods"); }

void put_players_file(const test::TestHost& host) { host.dir.write("mc/mods/lib.jar", kPlayersBytes); }

struct Scenario {
    std::string name;
    std::function<void(const test::TestHost&)> lay_out;
    // Runs the install; calls `appeared` right after the player's file was
    // written, when the scenario writes it while the install runs.
    std::function<void(const test::TestHost&, const std::function<void()>& appeared)> run;
};

// The pipeline's target check passes, then the file appears before the commit
// writes anything, so the commit finds it at its target and rolls back.
Scenario appears_after_the_target_check() {
    return {"a file appearing after the target check",
            [](const test::TestHost& host) {
                put(host, "downloads/plumet-1.3.zip", "plumet-1.3.zip");
                put(host, "mc/mods/player.jar", "other.jar");
            },
            [](const test::TestHost& host, const std::function<void()>& appeared) {
                InstallOptions options;
                options.work_parent = host.path("work");
                options.on_stage = [&](const std::string& stage) {
                    if (stage != "commit") return;
                    put_players_file(host);
                    appeared();
                };
                install_brand(Fs(const_cast<test::TestHost&>(host).context()), mods_of(host),
                              host.path("downloads/plumet-1.3.zip"), brandtest::plumet_brand(), std::nullopt,
                              options);
            }};
}

// A commit handed a new-name target that a file already holds.
Scenario there_from_the_start() {
    return {"a file there from the start",
            [](const test::TestHost& host) {
                put(host, "work/mods/plumet-1.3.jar", "plumet-1.3.jar");
                put(host, "work/mods/lib.jar", "lib-2.0.jar");
                put_players_file(host);
            },
            [](const test::TestHost& host, const std::function<void()>&) {
                const BrandInfo brand = brandtest::plumet_brand();
                std::vector<Placement> placements;
                for (const JarEntry& jar : brand.jars) {
                    placements.push_back(make_placement(host.path("work"), mods_of(host), jar));
                }
                commit(Fs(const_cast<test::TestHost&>(host).context()), mods_of(host),
                       brand_mod_ids(brand.block, brand.mod_id), brand, placements, {}, {}, InstallOptions{});
            }};
}

class PlayersFile : public ::testing::TestWithParam<Scenario (*)()> {};

TEST_P(PlayersFile, SurvivesACrashAtEveryFileCallOfTheInstallAndItsRollBack) {
    const Scenario scenario = GetParam()();

    test::TestHost reference;
    scenario.lay_out(reference);
    reference.context();
    reference.fs.reset_log();
    int appeared_after_call = 0;  // 0: there from the start
    EXPECT_THROW(scenario.run(reference, [&] { appeared_after_call = reference.fs.call_count(); }), IoError);
    const int calls = reference.fs.call_count();
    Snapshot with_players_file = snapshot_of(mods_of(reference));
    ASSERT_EQ(with_players_file["lib.jar"], "file:" + std::string(kPlayersBytes));

    for (int crash_at = 1; crash_at <= calls; ++crash_at) {
        SCOPED_TRACE(scenario.name + ": crash at file call " + std::to_string(crash_at) + " of " +
                     std::to_string(calls));
        test::TestHost host;
        scenario.lay_out(host);
        const Fs fs(host.context());
        const Snapshot before = snapshot_of(mods_of(host));
        host.fs.reset_log();
        host.fs.crash_at(crash_at);
        const test::ChildOutcome outcome = test::run_in_child([&] { scenario.run(host, [] {}); });
        ASSERT_TRUE(outcome.crashed) << "exit code " << outcome.exit_code;
        host.fs.clear_faults();

        recover_interrupted_commits(fs, mods_of(host));
        const bool appeared = crash_at > appeared_after_call;
        EXPECT_EQ(snapshot_of(mods_of(host)), appeared ? with_players_file : before);
        if (appeared) {
            ASSERT_TRUE(host.dir.exists("mc/mods/lib.jar"));
            EXPECT_EQ(host.dir.read("mc/mods/lib.jar"), kPlayersBytes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BrandInstall, PlayersFile,
                         ::testing::Values(&appears_after_the_target_check, &there_from_the_start),
                         [](const auto& param) {
                             return std::string(param.index == 0 ? "AppearsAfterTheTargetCheck"
                                                                 : "ThereFromTheStart");
                         });

}  // namespace
}  // namespace tarven::inst
