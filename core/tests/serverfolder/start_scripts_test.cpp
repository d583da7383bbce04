/*
 * Tests the start script helpers. find_start_scripts lists .bat files, then .sh files, each group
 * sorted by lower-cased name in Java's UTF-16 order. read_script_lines splits strict UTF-8 text at
 * CR, LF or CRLF and throws IoError on bad bytes or a missing file. java_command_of_line returns
 * the text that follows a bare java word.
 */
#include "serverfolder/start_scripts.hpp"

#include <gtest/gtest.h>

#include "folder_fixture.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

std::vector<std::string> names_of(const std::vector<StartScript>& scripts) {
    std::vector<std::string> names;
    for (const StartScript& script : scripts) names.push_back(script.name);
    return names;
}

TEST(StartScripts, BatchFilesFirstThenShellScriptsEachInJavaOrderOfLowerCasedNames) {
    test::TestHost host;
    // .cmd files and a directory named x.sh are left out, while a file named only .sh counts. Each
    // path returned is the folder joined with the name.
    servertest::build_folder(host.dir, "s",
                             {{"start.bat", ""}, {"Start.sh", ""}, {"a.BAT", ""}, {".sh", ""}, {"x.sh/", ""},
                              {"run.cmd", ""}, {"b.sh", ""}, {"B.bat", ""}, {"\xEF\xBD\x81.sh", ""},
                              {"\xF0\x9F\x98\x80.sh", ""}});
    const Fs fs(host.context());
    const std::vector<StartScript> scripts = find_start_scripts(fs, host.path("s"));
    // U+1F600 sorts before U+FF41 in UTF-16 units, though not in bytes.
    EXPECT_EQ(names_of(scripts), (std::vector<std::string>{"a.BAT", "B.bat", "start.bat", ".sh", "b.sh", "Start.sh",
                                                           "\xF0\x9F\x98\x80.sh", "\xEF\xBD\x81.sh"}));
    EXPECT_EQ(scripts.front().path, host.path("s/a.BAT"));
    EXPECT_TRUE(find_start_scripts(fs, host.path("missing")).empty());
}

// A lone CR also ends a line, so \r\r\n gives two empty lines. A final line end adds no empty line
// after it. U+2028 is not taken as a line end.
TEST(StartScripts, LinesSplitAtEveryLineEndAndKeepTheLastLineWithoutOne) {
    test::TestHost host;
    const Fs fs(host.context());
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\n\r\nb\n", {"a", "", "", "b"}},
        {"\n", {""}},
        {"\r\r\n", {"", ""}},
        {"caf\xC3\xA9\xE2\x80\xA8x", {"caf\xC3\xA9\xE2\x80\xA8x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_script_lines(fs, host.dir.write("s.sh", c.bytes)), c.lines) << c.bytes;
    }
    try {
        read_script_lines(fs, host.dir.write("bad.sh", "ok\n\xC0\xAF\n"));
        FAIL() << "bytes that are not UTF-8 were read";
    } catch (const IoError& error) {
        // \xC0 can never appear in UTF-8, so the read stops with this kind and a message giving an
        // input length of one byte.
        EXPECT_EQ(error.kind(), 5);
        EXPECT_STREQ(error.what(), "Input length = 1");
    }
    EXPECT_THROW(read_script_lines(fs, host.path("none.sh")), IoError);
}

// Leading spaces, @ and quote characters are skipped, and the word matches in any letter case. It
// must then be exactly java followed by whitespace and more text, and trailing spaces are trimmed.
// java.exe, javaw, a closing quote, no arguments or a word before java give no result. So does
// U+0085 or U+2029 in the rest of the line.
TEST(StartScripts, JavaCommandWordOfALine) {
    const struct {
        const char* line;
        std::optional<std::string> rest;
    } cases[] = {
        {"java -jar server.jar nogui", "-jar server.jar nogui"},
        {"  @\"'JAVA\t -Xmx2G  ", "-Xmx2G"},
        {"Java x", "x"},
        {"java.exe -jar server.jar", std::nullopt},
        {"javaw -jar x", std::nullopt},
        {"\"java\" -jar x", std::nullopt},
        {"java", std::nullopt},
        {"jav", std::nullopt},
        {"exec java -jar x", std::nullopt},
        {"java a\xC2\x85" "b", std::nullopt},
        {"java a\xE2\x80\xA9", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(java_command_of_line(c.line), c.rest) << c.line;
}

}  // namespace
}  // namespace tarven::inst
