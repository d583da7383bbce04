/*
 * Tests how the server command is guessed. split_command_line must tokenise a command line the way
 * the agent does. detect_server_command must take, in order, a java line from a start script, then
 * a fixed -Xmx4G nogui command for a single server jar, then a placeholder with a warning note.
 * Each case builds its own folder with build_folder and compares the command tokens, the note and
 * the placeholder flag. The last test places files outside the folder that could be reached only
 * by treating backslashes in file names as path separators, and checks that detection ignores
 * them.
 */
#include "serverfolder/server_command.hpp"

#include <gtest/gtest.h>

#include "folder_fixture.hpp"
#include "serverfolder/command_line.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using Tokens = std::vector<std::string>;

// The note given whenever the guess falls back to the placeholder command; its byte length is
// pinned below.
const std::string kPlaceholderNote =
    "WARNING: no start script or server jar was found in this folder, so the command is a placeholder. "
    "Edit \"serverCommand\" before starting the agent.";

// Quotes group words and are dropped, so a"b c"d becomes the single token ab cd, and an empty pair
// "" yields an empty token. A backslash stays as a literal byte and does not protect the quote
// after it. Splitting is on Java whitespace, which includes U+2003 but not U+00A0.
TEST(ServerCommand, SplitsLikeTheAgentWithQuotesGroupingAndDropped) {
    const struct {
        const char* text;
        Tokens tokens;
    } cases[] = {
        {"-jar \"my server.jar\" nogui", {"-jar", "my server.jar", "nogui"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" x", {"", "x"}},
        {"a\\\"b c\"", {"a\\b c"}},
        {"  a \t\xE2\x80\x83 b  ", {"a", "b"}},  // U+2003 is Java whitespace
        {"a\xC2\xA0" "b", {"a\xC2\xA0" "b"}},     // the no-break space is not
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_command_line(c.text), c.tokens) << c.text;
}

// A trailing pause is dropped, and so is its long-s spelling, but PAUSED is kept. A line of only
// java pause is skipped in favour of the next line. A script that is not UTF-8 is passed over for
// the next script. A script with a java line wins over server.jar. Without one, exactly one server
// jar gives its own command, and fabric-server.jar.bak does not count. Two jars, or only a folder
// named server.jar, give the placeholder.
TEST(ServerCommand, FromScriptsThenTheSingleServerJarThenThePlaceholder) {
    const struct {
        const char* label;
        servertest::FolderItems items;
        ServerCommandGuess expected;
    } cases[] = {
        {"trailing pause dropped",
         {{"start.bat", "@echo off\r\njava -Xmx4G -jar server.jar nogui pause\r\n"}},
         {{"java", "-Xmx4G", "-jar", "server.jar", "nogui"}, "The command was read from start.bat.", false}},
        {"long-s pause dropped, PAUSED kept",
         {{"a.sh", "java -jar x.jar pau\xC5\xBF" "e\n"}, {"b.sh", "java -jar y.jar PAUSED\n"}},
         {{"java", "-jar", "x.jar"}, "The command was read from a.sh.", false}},
        {"a line of java pause only is skipped",
         {{"run.sh", "java pause\nJAVA -jar \"my server.jar\"\n"}, {"server.jar", "x"}},
         {{"java", "-jar", "my server.jar"}, "The command was read from run.sh.", false}},
        {"unreadable script passed over",
         {{"a.bat", "java -jar \xFF.jar\r\n"}, {"b.sh", "java a\"b c\"d"}},
         {{"java", "ab cd"}, "The command was read from b.sh.", false}},
        {"one server jar",
         {{"Server.jar", "x"}, {"fabric-server.jar.bak", "x"}, {"run.sh", "echo hi\n"}},
         {{"java", "-Xmx4G", "-jar", "Server.jar", "nogui"},
          "The command was built from the server jar Server.jar (4 GB of memory, nogui).",
          false}},
        {"two server jars",
         {{"server.jar", "x"}, {"fabric-server-launch.jar", "x"}},
         {{"java", "-Xmx4G", "-jar", "fabric-server-launch.jar", "nogui"}, kPlaceholderNote, true}},
        {"nothing at all",
         {{"server.jar/", ""}},
         {{"java", "-Xmx4G", "-jar", "fabric-server-launch.jar", "nogui"}, kPlaceholderNote, true}},
    };
    // Pins the note's length, so any change to its text must show up here as well as in the
    // expected cases.
    ASSERT_EQ(kPlaceholderNote.size(), 145U);
    test::TestHost host;
    const Fs fs(host.context());
    int index = 0;
    for (const auto& c : cases) {
        // Each case gets its own folder, case0, case1 and so on, under one host, so files from
        // earlier cases are never seen.
        const std::string folder = "case" + std::to_string(index++);
        servertest::build_folder(host.dir, folder, c.items);
        const ServerCommandGuess guess = detect_server_command(fs, host.path(folder));
        EXPECT_EQ(guess.command, c.expected.command) << c.label;
        EXPECT_EQ(guess.guess_note, c.expected.guess_note) << c.label;
        EXPECT_EQ(guess.placeholder, c.expected.placeholder) << c.label;
    }
}

// A name that is no plain file name is joined into a path that leaves the
// folder ("srv/../../secret.sh"); detection must not read what lies there.
TEST(ServerCommand, NamesThatAreNoPlainFileNamesArePassedOver) {
    // In the first case, a file literally named ..\..\secret.sh would lead to deep/secret.sh if
    // backslashes were read as separators, so the plain server.jar must win. In the second, the
    // fabric-server folder exists so that fabric-server\..\..\server.jar would lead to
    // deep/er/server.jar. That jar must not be found, which leaves the placeholder.
    const struct {
        const char* label;
        servertest::FolderItems outside;  // below "deep", two levels above the server folder
        servertest::FolderItems items;
        ServerCommandGuess expected;
    } cases[] = {
        {"a start script",
         {{"secret.sh", "java -Dpassword=hunter2 -jar outside.jar nogui\n"}},
         {{"..\\..\\secret.sh", "echo decoy\n"}, {"server.jar", "x"}},
         {{"java", "-Xmx4G", "-jar", "server.jar", "nogui"},
          "The command was built from the server jar server.jar (4 GB of memory, nogui).",
          false}},
        {"a server jar",
         {{"er/server.jar", "x"}},
         {{"fabric-server/", ""}, {"fabric-server\\..\\..\\server.jar", "x"}},
         {{"java", "-Xmx4G", "-jar", "fabric-server-launch.jar", "nogui"}, kPlaceholderNote, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh TestHost for each case, because both cases write their outside files under the
        // same deep folder.
        test::TestHost host;
        servertest::build_folder(host.dir, "deep", c.outside);
        servertest::build_folder(host.dir, "deep/er/srv", c.items);
        const ServerCommandGuess guess = detect_server_command(Fs(host.context()), host.path("deep/er/srv"));
        EXPECT_EQ(guess.command, c.expected.command);
        EXPECT_EQ(guess.guess_note, c.expected.guess_note);
        EXPECT_EQ(guess.placeholder, c.expected.placeholder);
    }
}

}  // namespace
}  // namespace tarven::inst
