// Setting the agent up in a server folder: the configuration byte for byte
// with its owner-only token, which files are written or kept, and what stops
// the set-up before anything is written.
#include "agentsetup/folder_setup.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "agentsetup/agent_config_text.hpp"
#include "mods/jar_tools.hpp"
#include "serverfolder/agent_setup_error.hpp"
#include "serverfolder/start_script_text.hpp"
#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kConfig = "tarven-agent.json";
// 48 URL-safe Base64 characters encode 48 × 6 / 8 = 36 bytes, which the Python check below
// confirms.
const std::regex kTokenPattern("^[A-Za-z0-9_-]{48}$");

// The configuration's token line; the rest of the file is checked against it.
std::string token_of(const std::string& config) {
    const std::string key = "  \"token\": \"";
    const std::size_t at = config.find(key);
    if (at == std::string::npos) return {};
    // The token runs from just after the key up to the next quote, so a line  "token": "abc",
    // gives abc. An empty string comes back when the key is absent.
    return config.substr(at + key.size(), config.find('"', at + key.size()) - at - key.size());
}

class FolderSetup : public ::testing::Test {
protected:
    FolderSetup() { host_.fs.confine_to(host_.dir.path()); }

    AgentSetupResult set_up() {
        const Fs fs(host_.context());
        // The random bytes come from the host, which lets a test make them fail.
        return setup_agent_folder(fs, folder_, "tarven-agent.jar", relay_random_bytes(host_.context()));
    }

    void add_merrin_jar() {
        modstest::PythonJars jars(host_.dir.path());
        // A mods jar whose fabric.mod.json id is "merrin", which then becomes the only brand.
        jars.add(host_.path("srv/mods/merrin-2.0.jar"),
                 {{"fabric.mod.json", R"({"schemaVersion": 1, "id": "merrin"})"}});
        jars.build();
    }

    std::string read(std::string_view name) const { return host_.dir.read("srv/" + std::string(name)); }

    test::TestHost host_;
    // folder_ is declared after host_, so host_ exists when folder_ is initialised from it.
    std::string folder_ = host_.path("srv");
};

TEST_F(FolderSetup, WritesTheConfigurationOwnerOnlyAndBothScripts) {
    host_.dir.write("srv/server.properties", "server-port=443\n");
    host_.dir.write("srv/server.jar", "jar");
    add_merrin_jar();
    // A fixed umask makes the modes predictable. The script's 0644 shows the mask applied, while
    // the configuration ends up 0600, narrower than the mask alone would give.
    const mode_t old_mask = ::umask(022);
    const AgentSetupResult result = set_up();
    ::umask(old_mask);

    // The configuration is written first, then the .bat, then the .sh.
    EXPECT_EQ(result.written, (Names{"tarven-agent.json", "start-with-tarven.bat", "start-with-tarven.sh"}));
    EXPECT_EQ(result.brands, Names{"merrin"});
    EXPECT_TRUE(result.brands_found);
    // The command names the server.jar placed in the folder, and statusPort 443 matches
    // server-port in server.properties.
    EXPECT_EQ(result.command, (Names{"java", "-Xmx4G", "-jar", "server.jar", "nogui"}));
    EXPECT_FALSE(result.placeholder);
    EXPECT_FALSE(result.config_kept);
    EXPECT_TRUE(result.scripts_kept.empty());

    const std::string config = read(kConfig);
    const std::string token = token_of(config);
    EXPECT_TRUE(std::regex_match(token, kTokenPattern)) << token;
    // The whole file is compared byte for byte; only the token is taken from the file itself.
    EXPECT_EQ(config, "{\n"
                      "  \"mode\": \"managed\",\n"
                      "  \"serverDir\": \".\",\n"
                      "  \"brands\": [\"merrin\"],\n"
                      "  \"token\": \"" + token + "\",\n"
                      "  \"listenPort\": 0,\n"
                      "  \"statusPort\": 443,\n"
                      "  \"serverCommand\": [\"java\", \"-Xmx4G\", \"-jar\", \"server.jar\", \"nogui\"],\n"
                      "  \"pollMinutes\": 10,\n"
                      "  \"restartOnCrash\": true\n"
                      "}\n");
    // Python agrees that it is JSON and that the token is 36 bytes of URL-safe Base64.
    EXPECT_EQ(modstest::run_capturing(modstest::python() +
                                      " -c 'import json,sys,base64; t=json.load(open(sys.argv[1]))[\"token\"];"
                                      " print(len(base64.urlsafe_b64decode(t)))' " +
                                      modstest::shell_quote(host_.path("srv/tarven-agent.json"))),
              "36\n");
    struct stat info {};
    ASSERT_EQ(::stat(host_.path("srv/tarven-agent.json").c_str(), &info), 0);
    // & 07777 keeps the permission and special bits and drops the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // Owner-only from its first byte: the file that becomes it was created so.
    int config_creations = 0;
    for (const test::FsCall& call : host_.fs.calls()) {
        // The configuration is first written to a hidden temporary file, which must be opened
        // exactly once and with the private-creation mode.
        if (call.member != test::FsMember::open || !call.path.ends_with("/.tarven-agent.json.tarven-tmp")) continue;
        ++config_creations;
        EXPECT_EQ(call.mode, std::uint32_t{TARVEN_OPEN_CREATE_PRIVATE}) << describe(call);
    }
    EXPECT_EQ(config_creations, 1);
    ASSERT_EQ(::stat(host_.path("srv/start-with-tarven.sh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);  // no execute bit: started with sh

    EXPECT_EQ(read("start-with-tarven.sh"), posix_start_script("tarven-agent.jar"));
    EXPECT_EQ(read("start-with-tarven.bat"), windows_start_script("tarven-agent.jar"));
    // No hidden temporary file may be left in the folder.
    for (const auto& [path, kind] : test::snapshot_of(folder_)) EXPECT_FALSE(path.starts_with(".")) << path;

    // A second configuration draws a new token.
    std::filesystem::remove(host_.path("srv/tarven-agent.json"));
    set_up();
    const std::string second = token_of(read(kConfig));
    EXPECT_TRUE(std::regex_match(second, kTokenPattern));
    EXPECT_NE(second, token);
}

TEST_F(FolderSetup, WritesOnlyWhatIsMissing) {
    const struct {
        const char* label;
        std::vector<std::string> present;  // a name ending with '/' is a folder
        Names written;
        bool config_kept;
        Names scripts_kept;
    } cases[] = {
        {"fresh", {}, {"tarven-agent.json", "start-with-tarven.bat", "start-with-tarven.sh"}, false, {}},
        {"only the .sh there", {"start-with-tarven.sh"}, {"tarven-agent.json", "start-with-tarven.bat"}, false,
         {"start-with-tarven.sh"}},
        {"configuration is a folder", {"tarven-agent.json/"}, {"start-with-tarven.bat", "start-with-tarven.sh"},
         true, {}},
        {"complete", {"tarven-agent.json", "start-with-tarven.bat", "start-with-tarven.sh"}, {}, true,
         {"start-with-tarven.bat", "start-with-tarven.sh"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(folder_);
        // An empty mods folder means no brand is found, so each case expects fennick, brands_found
        // false and placeholder set.
        host_.dir.write("srv/mods/keep", "");
        for (const std::string& name : c.present) {
            // A name ending in '/' becomes a folder. A folder at the configuration's name counts
            // as a kept configuration.
            if (name.ends_with('/')) {
                std::filesystem::create_directories(folder_ + "/" + name);
            } else {
                host_.dir.write("srv/" + name, "mine");
            }
        }
        const AgentSetupResult result = set_up();
        EXPECT_EQ(result.written, c.written);
        EXPECT_EQ(result.config_kept, c.config_kept);
        EXPECT_EQ(result.scripts_kept, c.scripts_kept);
        EXPECT_EQ(result.brands, Names{"fennick"});
        EXPECT_FALSE(result.brands_found);
        EXPECT_TRUE(result.placeholder);
        // Files already present keep their content.
        for (const std::string& name : c.present) {
            if (!name.ends_with('/')) {
                EXPECT_EQ(read(name), "mine") << name;
            }
        }
    }
}

TEST_F(FolderSetup, APlantedLinkIsNeverWrittenThrough) {
    host_.dir.write("srv/mods/keep", "");
    // Dangling links sit at the configuration's name and at the .sh script's temporary name, both
    // pointing outside srv.
    ASSERT_EQ(::symlink(host_.path("outside-config").c_str(), host_.path("srv/tarven-agent.json").c_str()), 0);
    ASSERT_EQ(::symlink(host_.path("outside-temp").c_str(), host_.path("srv/.start-with-tarven.sh.tarven-tmp").c_str()), 0);
    try {
        set_up();
        // Reaching this line means set-up went past the link at the configuration's name.
        ADD_FAILURE() << "a dangling link at the configuration's name was replaced";
    } catch (const IoError& error) {
        // The link makes set-up fail with an IoError of kind 6, and the link's target is never
        // created.
        EXPECT_EQ(error.kind(), 6) << error.what();
    }
    EXPECT_FALSE(host_.dir.exists("outside-config"));
    EXPECT_TRUE(std::filesystem::is_symlink(host_.path("srv/tarven-agent.json")));

    std::filesystem::remove(host_.path("srv/tarven-agent.json"));
    // With the configuration's link removed, set-up completes. The link at the temporary name is
    // replaced, not followed, and no temporary file remains.
    set_up();
    EXPECT_FALSE(host_.dir.exists("outside-temp"));
    EXPECT_FALSE(host_.dir.exists("srv/.start-with-tarven.sh.tarven-tmp"));
    EXPECT_EQ(read("start-with-tarven.sh"), posix_start_script("tarven-agent.jar"));
}

// Our own .bat starts the agent; it must not become the server's command.
TEST_F(FolderSetup, OurOwnScriptIsNotTakenAsTheServerCommand) {
    // The folder holds both our .bat and a start.sh, and the command must come from start.sh.
    host_.dir.write("srv/start-with-tarven.bat", windows_start_script("tarven-agent.jar"));
    host_.dir.write("srv/start.sh", "#!/bin/sh\njava -Xmx2G -jar fabric-server-launch.jar nogui\n");
    const AgentSetupResult result = set_up();
    EXPECT_EQ(result.command, (Names{"java", "-Xmx2G", "-jar", "fabric-server-launch.jar", "nogui"}));
    EXPECT_EQ(result.guess_note, "The command was read from start.sh.");
}

TEST_F(FolderSetup, RefusalsBeforeTheConfigurationWriteNothing) {
    host_.dir.write("srv/mods/keep", "");
    host_.dir.write("srv/server.properties", "motd=\\u12G4\n");
    const test::FolderSnapshot before = test::snapshot_of(folder_);
    EXPECT_THROW(set_up(), AgentSetupError);
    EXPECT_EQ(test::snapshot_of(folder_), before);

    host_.dir.write("srv/server.properties", "server-port=25570\n");
    const test::FolderSnapshot before_random = test::snapshot_of(folder_);
    // With the random source failing, its error comes through as is and the folder is still
    // unchanged, so the token is drawn before any file is written.
    host_.random.fail = true;
    try {
        set_up();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the host's random_bytes failed");
    }
    EXPECT_EQ(test::snapshot_of(folder_), before_random);
}

TEST(AgentConfigText, EscapesCommandTokensAndKeepsUtf8) {
    const std::vector<std::string> command = {"java", "-Dname=\"a\\b\"", "Caf\xC3\xA9", std::string("x\x01y"), "t\tab"};
    // Empty brands print as [], and statusPort -1 is written as it is.
    const std::string text = agent_config_text(command, {}, "T", -1);
    EXPECT_NE(text.find("  \"brands\": [],\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  \"statusPort\": -1,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  \"serverCommand\": [\"java\", \"-Dname=\\\"a\\\\b\\\"\", \"Caf\xC3\xA9\", "
                        "\"x\\u0001y\", \"t\\tab\"],\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace tarven::inst
