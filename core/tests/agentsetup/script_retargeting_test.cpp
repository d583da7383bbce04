// Re-targeting our own older start scripts for tarven-agent.jar.
#include "agentsetup/script_retargeting.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "agentscripts/start_script_text.hpp"
#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using Names = std::vector<std::string>;

TEST(ScriptRetargeting, RewritesOnlyOurOwnScriptsAndOnlyWhenAllowed) {
    const std::string old_posix = posix_start_script("tarven-agent-1.2.jar");
    const std::string old_windows = windows_start_script("tarven-agent-1.2.jar");
    const struct {
        const char* label;
        std::string bat;  // empty: no such file
        std::string sh;
        bool allowed;
        Names migrated;
        Names to_edit;
        std::string bat_after;
        std::string sh_after;
    } cases[] = {
        {"our .sh for 1.2, allowed", "", old_posix, true, {"start-with-tarven.sh"}, {}, "",
         posix_start_script("tarven-agent.jar")},
        {"our .sh for 1.2, kept", "", old_posix, false, {}, {"start-with-tarven.sh"}, "", old_posix},
        {"one extra line", "", old_posix + "echo hi\n", true, {}, {"start-with-tarven.sh"}, "", old_posix + "echo hi\n"},
        {"both ours, .bat first", old_windows, old_posix, true, {"start-with-tarven.bat", "start-with-tarven.sh"}, {},
         windows_start_script("tarven-agent.jar"), posix_start_script("tarven-agent.jar")},
        {".bat already on tarven-agent.jar in its own form", "java -jar C:\\x\\tarven-agent.jar\r\n", "", true, {}, {},
         "java -jar C:\\x\\tarven-agent.jar\r\n", ""},
        {"someone else's script", "", "java -jar mine.jar\n", true, {}, {"start-with-tarven.sh"}, "",
         "java -jar mine.jar\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::TestHost host;
        host.fs.confine_to(host.dir.path());
        const std::string folder = host.path("srv");
        std::filesystem::create_directories(folder);
        if (!c.bat.empty()) host.dir.write("srv/start-with-tarven.bat", c.bat);
        if (!c.sh.empty()) host.dir.write("srv/start-with-tarven.sh", c.sh);

        const ScriptRetargeting outcome = retarget_start_scripts(Fs(host.context()), folder, c.allowed);
        EXPECT_EQ(outcome.scripts_migrated, c.migrated);
        EXPECT_EQ(outcome.scripts_to_edit, c.to_edit);
        if (!c.bat.empty()) {
            EXPECT_EQ(host.dir.read("srv/start-with-tarven.bat"), c.bat_after);
        }
        if (!c.sh.empty()) {
            EXPECT_EQ(host.dir.read("srv/start-with-tarven.sh"), c.sh_after);
        }
        EXPECT_EQ(test::snapshot_of(folder).size(), (c.bat.empty() ? 0u : 1u) + (c.sh.empty() ? 0u : 1u));
    }
}

TEST(ScriptRetargeting, AScriptThatIsNotUtf8Fails) {
    test::TestHost host;
    host.dir.write("srv/start-with-tarven.sh", "java -jar caf\xE9.jar\n");
    try {
        retarget_start_scripts(Fs(host.context()), host.path("srv"), true);
        ADD_FAILURE() << "no exception";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), 5);
        EXPECT_STREQ(error.what(), "Input length = 1");
    }
}

}  // namespace
}  // namespace tarven::inst
