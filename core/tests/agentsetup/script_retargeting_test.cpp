// Re-targeting our own older start scripts for tarven-agent.jar.
#include "agentsetup/script_retargeting.hpp"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "serverfolder/start_script_text.hpp"
#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using Names = std::vector<std::string>;

// Each row lays out a server folder with at most a .bat and a .sh start script, retargets it, and
// compares three results: which scripts were rewritten, which are reported for the player to edit
// by hand, and each script's text afterwards. In these rows a script is rewritten when its text
// equals our own generated script for tarven-agent-1.2.jar and rewriting is allowed. An extra line
// or a foreign script makes it one to edit, and a .bat already naming tarven-agent.jar is neither.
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

        // A fresh Fs is built over the host's context for each row, and the row's allowed flag is
        // passed as the third argument.
        const ScriptRetargeting outcome = retarget_start_scripts(Fs(host.context()), folder, c.allowed);
        EXPECT_EQ(outcome.scripts_migrated, c.migrated);
        EXPECT_EQ(outcome.scripts_to_edit, c.to_edit);
        // Only scripts the row actually wrote are read back.
        if (!c.bat.empty()) {
            EXPECT_EQ(host.dir.read("srv/start-with-tarven.bat"), c.bat_after);
        }
        if (!c.sh.empty()) {
            EXPECT_EQ(host.dir.read("srv/start-with-tarven.sh"), c.sh_after);
        }
        // The folder must hold exactly the scripts that were written, so a rewrite may leave no
        // temporary or backup behind: a row with both scripts expects 2 entries, and a row with
        // only the .sh expects 1.
        EXPECT_EQ(test::snapshot_of(folder).size(), (c.bat.empty() ? 0u : 1u) + (c.sh.empty() ? 0u : 1u));
    }
}

// Someone made our older script executable to start it as ./start-with-tarven.sh:
// the rewrite keeps that, and a crash at any of its calls leaves the old
// script or the new one, whole and executable.
TEST(ScriptRetargeting, AnExecutableScriptStaysExecutableAndWholeAtACrash) {
    const std::string old_text = posix_start_script("tarven-agent-1.2.jar");
    const std::string new_text = posix_start_script("tarven-agent.jar");
    test::TestHost host;
    host.fs.confine_to(host.dir.path());
    const std::string folder = host.path("srv");
    const std::string script = host.path("srv/start-with-tarven.sh");
    // Rebuilds the folder from scratch, so every crash run starts from the same old script with
    // mode 0755.
    const auto lay_out = [&] {
        std::filesystem::remove_all(folder);
        host.dir.write("srv/start-with-tarven.sh", old_text);
        ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    };
    const auto retarget = [&] { retarget_start_scripts(Fs(host.context()), folder, true); };
    // Yields the permission bits, or 0 when stat fails, so a vanished script fails the 0755 check
    // rather than the test reading garbage.
    const auto mode_of_script = [&] {
        struct stat info {};
        return ::stat(script.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
    };
    // The temporary is created 0644 under this mask; only the rename can give it 0755.
    const struct Umask022 {
        // Sets the mask for this test's lifetime; the destructor restores the previous mask when
        // the test ends.
        mode_t old = ::umask(022);
        ~Umask022() { ::umask(old); }
    } umask_022;

    // A clean first run counts the filesystem calls one rewrite makes. That count bounds the crash
    // loop below and must exceed 5.
    lay_out();
    host.fs.reset_log();
    retarget();
    const int calls = host.fs.call_count();
    EXPECT_EQ(host.dir.read("srv/start-with-tarven.sh"), new_text);
    EXPECT_EQ(mode_of_script(), 0755u);
    ASSERT_GT(calls, 5);

    // For each call number k from 1 to calls, a child process crashes at call k. Afterwards the
    // script must be wholly old or wholly new and still 0755, and a second, uncrashed run must
    // finish the rewrite.
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE("crash at call " + std::to_string(k) + " of " + std::to_string(calls));
        lay_out();
        host.fs.reset_log();
        host.fs.crash_at(k);
        ASSERT_TRUE(test::run_in_child(retarget).crashed);
        // Faults are cleared first so the reads and the recovery run below are not themselves
        // crashed.
        host.fs.clear_faults();
        const std::string text = host.dir.read("srv/start-with-tarven.sh");
        EXPECT_TRUE(text == old_text || text == new_text) << text;
        EXPECT_EQ(mode_of_script(), 0755u);
        retarget();
        EXPECT_EQ(host.dir.read("srv/start-with-tarven.sh"), new_text);
        EXPECT_EQ(mode_of_script(), 0755u);
    }
}

// The lone byte 0xE9 followed by '.' is not valid UTF-8, so reading the script must throw an
// IoError with exactly this kind and message. If the call returns normally, the test fails.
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
