// The agent install and update flows: refusals that change nothing, the
// result records, a jar that cannot be replaced, a set-up failure after the
// jar, and a crash at every file call.
#include "agentinstallop/agent_install.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "agent_folder_fixture.hpp"
#include "agentpackage/agent_package_error.hpp"
#include "serverfolder/agent_setup_error.hpp"
#include "serverfolder/start_script_text.hpp"
#include "version/invalid_version.hpp"

namespace tarven::inst {
namespace {

using agenttest::Files;
using agenttest::folder_files;
using Names = std::vector<std::string>;

// This is the README the 1.3.0 package is expected to put in the folder.
const std::string kReadme130 = "# Agent 1.3.0\n";

class AgentInstall : public ::testing::Test {
protected:
    AgentInstall() { host_.fs.confine_to(host_.dir.path()); }

    // A new Fs is built over the host context on each call.
    Fs fs() { return Fs(host_.context()); }
    void set_folder(const Files& files) { agenttest::set_folder(host_, folder_, files); }
    Files files() const { return folder_files(folder_); }

    // Installs the package built for `version` with that version's own release record, so the size
    // and digest checks pass.
    AgentInstallResult install(const std::string& version, bool keep_scripts = false) {
        return install_agent(fs(), folder_, agenttest::package_path(version), agenttest::release(version),
                             relay_random_bytes(host_.context()), keep_scripts);
    }
    // An empty replace uses the flow's own jar replacement; a test can pass one that throws to act
    // as a held jar.
    AgentUpdateResult update(const std::string& version, const ReplaceFile& replace = {}) {
        return agentpackage::update_agent(fs(), folder_, agenttest::package_path(version), agenttest::release(version),
                                          false, replace);
    }

    // Runs `flow`, which must fail with `message` (any, when empty), and checks that the folder did not change.
    template <class Error>
    void expect_refusal(const std::function<void()>& flow, const std::string& message) {
        // The snapshot is compared whether the flow threw or not. Only Error is caught, so any
        // other exception goes on and fails the test.
        const Files before = files();
        try {
            flow();
            ADD_FAILURE() << "no exception; expected " << message;
        } catch (const Error& error) {
            if (!message.empty()) {
                EXPECT_EQ(error.what(), message);
            }
        }
        EXPECT_EQ(files(), before);
    }

    test::TestHost host_;
    std::string folder_ = host_.path("srv");
};

TEST_F(AgentInstall, RefusalsLeaveTheFolderAsItWas) {
    set_folder({{"notes.txt", "x"}});
    expect_refusal<AgentInstallError>(
        [&] {
            install_agent(fs(), folder_, host_.path("no-such-package.zip"), agenttest::release("1.3.0"),
                          relay_random_bytes(host_.context()), false);
        },
        "this folder is not a server folder, so nothing was changed");

    set_folder({{"mods/", ""}});
    expect_refusal<AgentPackageError>(
        [&] {
            install_agent(fs(), folder_, agenttest::package_path("1.3.0"), agenttest::release_with_wrong_digest(),
                          relay_random_bytes(host_.context()), false);
        },
        "the download's SHA-256 does not match the manifest");

    set_folder({{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("1.2.0")}});
    // A package the same as or older than the installed 1.2.0 is refused with the same sentence,
    // 1.2.0 naming the installed jar.
    for (const std::string version : {"1.2.0", "1.1.9"}) {
        expect_refusal<AgentInstallError>([&] { update(version); }, "the installed agent is already 1.2.0");
    }
    expect_refusal<AgentPackageError>(
        [&] {
            agentpackage::update_agent(fs(), folder_, agenttest::package_path("1.3.0"),
                                       agenttest::release_with_wrong_digest(), false);
        },
        "the download's SHA-256 does not match the manifest");

    // A jar built without a version cannot be read as a Tarven agent, so update refuses it.
    set_folder({{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("")}});
    expect_refusal<AgentInstallError>([&] { update("1.3.0"); },
                                      "no Tarven agent jar that can be read is installed in this folder");

    set_folder({{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("1.2.0")}});
    AgentRelease bad_version = agenttest::release("1.3.0");
    // "1.x" cannot be parsed, so the version module throws and its own message is not checked.
    bad_version.latest = "1.x";
    expect_refusal<InvalidVersion>(
        [&] { agentpackage::update_agent(fs(), folder_, agenttest::package_path("1.3.0"), bad_version, false); },
        "");  // the version module's own sentence

    // With the folder removed, update must refuse and must not create the folder again.
    std::filesystem::remove_all(folder_);
    try {
        update("1.3.0");
        ADD_FAILURE() << "no exception";
    } catch (const AgentInstallError& error) {
        EXPECT_STREQ(error.what(), "the server folder is no longer there, so nothing was changed");
    }
    EXPECT_FALSE(std::filesystem::exists(folder_));
}

TEST_F(AgentInstall, FirstInstallThenAgainOverTheCompleteSetUp) {
    set_folder({{"mods/", ""}});
    const AgentInstallResult first = install("1.3.0");
    EXPECT_EQ(first.written, (Names{"tarven-agent.json", "start-with-tarven.bat", "start-with-tarven.sh"}));
    EXPECT_TRUE(first.placeholder);
    EXPECT_EQ(first.brands, Names{"fennick"});
    EXPECT_FALSE(first.config_kept);
    EXPECT_TRUE(first.scripts_kept.empty());
    EXPECT_TRUE(first.scripts_to_edit.empty());
    EXPECT_TRUE(first.scripts_migrated.empty());
    Files after_first = files();
    EXPECT_EQ(after_first.at("tarven-agent.jar"), agenttest::agent_jar("1.3.0"));
    EXPECT_EQ(after_first.at("tarven-agent-README.md"), kReadme130);
    // The six entries are mods/, jar, README, configuration and the two start scripts.
    EXPECT_EQ(after_first.size(), 6u);  // mods, jar, README, configuration, two scripts

    // Only the jar and README are spoiled. The second install must bring both back to 1.3.0, keep
    // the configuration and both scripts, and write nothing new.
    host_.dir.write("srv/tarven-agent.jar", "older");
    host_.dir.write("srv/tarven-agent-README.md", "older");
    const std::string config = host_.dir.read("srv/tarven-agent.json");
    const AgentInstallResult again = install("1.3.0");
    EXPECT_TRUE(again.written.empty());
    EXPECT_TRUE(again.config_kept);
    EXPECT_EQ(again.scripts_kept, (Names{"start-with-tarven.bat", "start-with-tarven.sh"}));
    EXPECT_EQ(files(), after_first);
    // The configuration is read byte for byte here, because folder_files masks the token and would
    // hide a new one.
    EXPECT_EQ(host_.dir.read("srv/tarven-agent.json"), config);  // the token too
}

TEST_F(AgentInstall, OurOlderScriptIsRetargetedUnlessKept) {
    // The old script points at a versioned jar name. Kept, it is listed to edit and left as it is;
    // otherwise it is rewritten to point at tarven-agent.jar and listed as migrated. Either way it
    // appears in scripts_kept.
    const std::string old_script = posix_start_script("tarven-agent-1.0.jar");
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "allowed");
        set_folder({{"mods/", ""}, {"start-with-tarven.sh", old_script}});
        const AgentInstallResult result = install("1.3.0", keep);
        EXPECT_EQ(result.scripts_kept, Names{"start-with-tarven.sh"});
        EXPECT_EQ(result.scripts_to_edit, keep ? Names{"start-with-tarven.sh"} : Names{});
        EXPECT_EQ(result.scripts_migrated, keep ? Names{} : Names{"start-with-tarven.sh"});
        EXPECT_EQ(host_.dir.read("srv/start-with-tarven.sh"),
                  keep ? old_script : posix_start_script("tarven-agent.jar"));
    }
}

TEST_F(AgentInstall, UpdateReplacesTheOlderJarAlone) {
    const Files before = {{"mods/", ""},
                          {"tarven-agent.jar", agenttest::agent_jar("1.2.0")},
                          {"tarven-agent-README.md", "old readme"},
                          {"start-with-tarven.bat", windows_start_script("tarven-agent-1.2.0.jar")}};
    set_folder(before);
    // The update swaps only the jar and retargets our own script. The README keeps its old text,
    // and no configuration or new script appears, so the folder still has four entries.
    const AgentUpdateResult result = update("1.3.0");
    EXPECT_EQ(result.jar, "tarven-agent.jar");
    EXPECT_EQ(result.previous_version, "1.2.0");
    EXPECT_EQ(result.version, "1.3.0");
    EXPECT_EQ(result.scripts_migrated, Names{"start-with-tarven.bat"});
    EXPECT_TRUE(result.scripts_to_edit.empty());
    const Files after = files();
    EXPECT_EQ(after.at("tarven-agent.jar"), agenttest::agent_jar("1.3.0"));
    EXPECT_EQ(after.at("tarven-agent-README.md"), "old readme");
    EXPECT_EQ(after.at("start-with-tarven.bat"), windows_start_script("tarven-agent.jar"));
    EXPECT_EQ(after.size(), 4u);
}

TEST_F(AgentInstall, AJarThatCannotBeReplacedIsFileInUse) {
    const Files before = {{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("1.2.0")}};
    const std::string message = "Close the Tarven server window once, then press Update again.";
    set_folder(before);
    // The jar is held in two ways: a rename onto its path fails with access denied, or a replace
    // callback throws IoError. Both must become FileInUseError with the same sentence and leave
    // the folder unchanged.
    host_.fs.fail_matching(test::FsMember::rename, "/tarven-agent.jar", TARVEN_SERVICE_ACCESS_DENIED);
    expect_refusal<FileInUseError>([&] { update("1.3.0"); }, message);
    host_.fs.clear_faults();
    expect_refusal<FileInUseError>(
        [&] { update("1.3.0", [](const std::string&, const std::string&) { throw IoError(3, "busy"); }); }, message);
}

TEST_F(AgentInstall, ASetUpFailureComesAfterJarAndReadme) {
    set_folder({{"mods/", ""}, {"server.properties", "motd=\\uZZZZ\n"}});
    EXPECT_THROW(install("1.3.0"), AgentSetupError);
    const Files after = files();
    EXPECT_EQ(after.at("tarven-agent.jar"), agenttest::agent_jar("1.3.0"));
    EXPECT_EQ(after.at("tarven-agent-README.md"), kReadme130);
    EXPECT_EQ(after.size(), 4u);  // mods, server.properties, jar, README: no configuration, script or part
}

// A host that knows only the open modes up to exclusive creation cannot give
// the configuration its owner-only file: found out before the first change.
TEST_F(AgentInstall, AHostWithoutOwnerOnlyFilesIsRefusedBeforeAnyChange) {
    const Files before = {{"mods/", ""},
                          {"server.jar", "server"},
                          {"tarven-agent.jar", agenttest::agent_jar("1.2.0")},
                          {"tarven-agent-README.md", "old readme"},
                          {"start-with-tarven.sh", posix_start_script("tarven-agent-1.0.0.jar")}};
    set_folder(before);
    // The host offers open modes only up to exclusive creation, so it cannot make the owner-only
    // configuration file.
    host_.fs.offer_open_modes_up_to(TARVEN_OPEN_CREATE_NEW);
    // The folder byte for byte as before, hidden part files and temporaries included.
    expect_refusal<IoError>([&] { install("1.3.0"); },
                            "the host's file service cannot create owner-only files (TARVEN_OPEN_CREATE_PRIVATE), "
                            "which the agent's configuration needs for its token, so nothing was changed");

    // A configuration that is there already is kept, so such a host can install.
    Files configured = before;
    // With a configuration already present none has to be created, so the install goes ahead. It
    // writes only the Windows script, since the POSIX script is there and is migrated.
    configured["tarven-agent.json"] = "{}\n";
    set_folder(configured);
    const AgentInstallResult result = install("1.3.0");
    EXPECT_TRUE(result.config_kept);
    EXPECT_EQ(result.written, (Names{"start-with-tarven.bat"}));
    EXPECT_EQ(host_.dir.read("srv/tarven-agent.json"), "{}\n");
}

// A crash at any file call leaves each agent file absent, whole old or whole
// new; running the flow again ends where an uninterrupted run ends.
class AgentInstallCrash : public AgentInstall {
protected:
    // A first uninterrupted run counts the file calls and records the final folder. For each call
    // number k the folder is reset, and the flow crashes at call k in a child process. Every
    // visible file must then be whole old or whole new; absent files and names starting with '.'
    // are not checked. A second run in this process must then reach the same final folder.
    void crash_at_every_call(const Files& initial, const std::function<void()>& run) {
        set_folder(initial);
        host_.fs.reset_log();
        run();
        const int calls = host_.fs.call_count();
        const Files final_files = files();
        // The count must be above 10, so the loop checks more than a handful of crash points.
        ASSERT_GT(calls, 10);
        for (int k = 1; k <= calls; ++k) {
            set_folder(initial);
            host_.fs.reset_log();
            host_.fs.crash_at(k);
            const test::ChildOutcome outcome = test::run_in_child(run);
            // Faults are cleared before the second run, so it is not crashed too.
            host_.fs.clear_faults();
            // Each call number counted in the first run must be reached and crash in the child.
            ASSERT_TRUE(outcome.crashed) << "call " << k << " of " << calls;
            for (const auto& [name, bytes] : files()) {
                if (name.starts_with(".")) continue;  // hidden temporaries and parts
                const auto old_it = initial.find(name);
                const bool whole_old = old_it != initial.end() && old_it->second == bytes;
                const auto new_it = final_files.find(name);
                const bool whole_new = new_it != final_files.end() && new_it->second == bytes;
                EXPECT_TRUE(whole_old || whole_new) << name << " after a crash at call " << k;
            }
            try {
                run();
            } catch (const AgentInstallError& error) {
                // An update that got its jar in place before the crash is already current.
                EXPECT_EQ(std::string(error.what()), "the installed agent is already 1.3.0") << k;
            }
            EXPECT_EQ(files(), final_files) << "after a crash at call " << k << " and a second run";
        }
    }
};

TEST_F(AgentInstallCrash, Install) {
    // The initial folder holds an older jar, a changed README and a script pointing at a versioned
    // jar, so the install replaces, keeps and migrates files.
    crash_at_every_call({{"mods/", ""},
                         {"server.jar", "server"},
                         {"tarven-agent.jar", agenttest::agent_jar("1.2.0")},
                         {"tarven-agent-README.md", "old readme"},
                         {"start-with-tarven.sh", posix_start_script("tarven-agent-1.0.0.jar")}},
                        [&] { install("1.3.0"); });
}

TEST_F(AgentInstallCrash, Update) {
    // The script here already points at tarven-agent.jar, so only the jar changes.
    crash_at_every_call({{"mods/", ""},
                         {"tarven-agent.jar", agenttest::agent_jar("1.2.0")},
                         {"start-with-tarven.sh", posix_start_script("tarven-agent.jar")}},
                        [&] { update("1.3.0"); });
}

}  // namespace
}  // namespace tarven::inst
