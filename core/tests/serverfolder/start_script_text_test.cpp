// The start scripts byte for byte (digests fixed here, taken by sha256sum),
// the shell script run by a real sh, and the test that recognises our own
// scripts.
#include "serverfolder/start_script_text.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "mods/jar_tools.hpp"
#include "support/temp_dir.hpp"

namespace tarven::inst {
namespace {

using modstest::run_capturing;
using modstest::shell_quote;

// Builds the repeated inputs below: piece repeated times times, or the empty string when times is
// zero or less.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Writes the bytes to a file and runs sha256sum on it. The first 64 characters of its output are
// the hex digest, which comes before the file name.
std::string sha256sum(const test::TempDir& dir, std::string_view bytes) {
    const std::string path = dir.write("digest-input", bytes);
    return run_capturing("sha256sum " + shell_quote(path)).substr(0, 64);
}

TEST(StartScriptText, BothScriptsAreByteExact) {
    test::TempDir dir;
    const std::string posix = posix_start_script("tarven-agent.jar");
    EXPECT_EQ(posix,
              "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 1\nexec java -jar tarven-agent.jar --config "
              "tarven-agent.json\n");
    EXPECT_EQ(posix.size(), 100u);
    // The digest checks the exact bytes a second way, independent of how the expected literal
    // above is escaped.
    EXPECT_EQ(sha256sum(dir, posix), "fbfbf449362ce2ff806e734b0d132c8ef5c1cd5a05454df7ae8448b4443f4413");

    // The Windows text is checked only by its length and digest, with no literal copy kept here.
    const std::string windows = windows_start_script("tarven-agent.jar");
    EXPECT_EQ(windows.size(), 108u);
    EXPECT_EQ(sha256sum(dir, windows), "34dd8fd21713225c3bc655554d91762fc6fd169a61056f3a80f3d41d60c3d89b");
}

// Started from another folder with sh, the script changes into its own
// folder and replaces the shell with java and the four arguments.
TEST(StartScriptText, ShRunsJavaInTheServerFolderInPlaceOfTheShell) {
    test::TempDir dir;
    const std::string server = dir / "my server";
    dir.write("my server/start-with-tarven.sh", posix_start_script("tarven-agent.jar"));
    // A stub java on PATH writes its process id, its working directory and its arguments in
    // brackets to the file named by JAVA_REPORT. The test can then see where the program ran and
    // as which process.
    const std::string stub = dir.write("bin/java",
                                       "#!/bin/sh\n{ echo \"$$\"; pwd; printf '[%s]' \"$@\"; echo; } > \"$JAVA_REPORT\"\n");
    ASSERT_EQ(::chmod(stub.c_str(), 0755), 0);
    const std::string report = dir / "report";
    const std::string elsewhere = dir / "elsewhere";
    dir.write("elsewhere/keep", "");

    // The outer sh prints its pid and then execs a second sh on the script from another folder.
    // exec keeps the pid, and the script execs java in turn, so the stub reporting that same pid
    // shows that java replaced the shell. The folder name contains a space, which tests the
    // quoting around dirname.
    const std::string shell_pid = run_capturing(
        "cd " + shell_quote(elsewhere) + " && PATH=" + shell_quote(dir / "bin") + ":\"$PATH\" JAVA_REPORT=" +
        shell_quote(report) + " sh -c 'echo $$; exec sh \"$0\"' " + shell_quote(server + "/start-with-tarven.sh"));
    EXPECT_EQ(dir.read("report"),
              shell_pid + server + "\n[-jar][tarven-agent.jar][--config][tarven-agent.json]\n");
}

// Only the exact text from the matching generator is accepted, with a jar name that begins
// tarven-agent and ends in .jar. The cases refuse the other platform's text, an extra line, CRLF
// in the POSIX text, a name shorter than tarven-agent.jar, other jars, and a Windows text with a
// line end between a first %~dp0 name and ours.
TEST(StartScriptText, RecognisesOnlyOurOwnScriptsForAnAgentJar) {
    const struct {
        const char* label;
        std::string text;
        bool windows;
        bool expected;
    } cases[] = {
        {"posix, versioned jar", posix_start_script("tarven-agent-9.jar"), false, true},
        {"windows, versioned jar", windows_start_script("tarven-agent-9.jar"), true, true},
        {"posix, current jar", posix_start_script("tarven-agent.jar"), false, true},
        {"posix text asked as windows", posix_start_script("tarven-agent-9.jar"), true, false},
        {"one extra line", posix_start_script("tarven-agent-1.2.jar") + "echo done\n", false, false},
        {"no .jar ending", posix_start_script("tarven-agentX"), false, false},
        {"another jar", posix_start_script("other.jar"), false, false},
        {"windows, another jar", windows_start_script("other.jar"), true, false},
        {"name shorter than 16 bytes", "exec java -jar tarven-agen.jar --config tarven-agent.json\n", false, false},
        {"CRLF in place of LF", "#!/bin/sh\r\ncd \"$(dirname \"$0\")\" || exit 1\r\nexec java -jar tarven-agent.jar "
                                "--config tarven-agent.json\r\n", false, false},
        {"empty", "", false, false},
        // Markers over and over: every one must be tried, the text still read once.
        {"windows, markers without an end", repeated("%~dp0tarven-agent", 1000), true, false},
        {"posix, markers without an end", repeated("exec java -jar tarven-agent", 1000), false, false},
        {"windows, markers after a java line", "java -jar server.jar " + repeated("%~dp0tarven-agent", 1000) + "\r\n",
         true, false},
        {"windows, markers inside the jar name",
         windows_start_script(repeated("tarven-agent%~dp0", 100) + "tarven-agent.jar"), true, true},
        {"posix, markers inside the jar name",
         posix_start_script(repeated("tarven-agentexec java -jar ", 100) + "tarven-agent.jar"), false, false},
        {"windows, a line end before the first name's quote, then ours",
         "%~dp0tarven-agent-x.jar\r\n" + windows_start_script("tarven-agent-2.jar"), true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_generated_start_script(c.text, c.windows), c.expected) << c.label;
}

}  // namespace
}  // namespace tarven::inst
