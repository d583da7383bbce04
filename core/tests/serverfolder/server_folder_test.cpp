/*
 * Tests is_server_folder. It accepts a folder that holds a mods directory, a server jar by name in
 * any letter case, or a UTF-8 start script with a line running bare java, and it rejects
 * everything else. Each case is built in its own numbered folder and reported by its label.
 */
#include "serverfolder/server_folder.hpp"

#include <gtest/gtest.h>

#include "folder_fixture.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

struct FolderCase {
    const char* label;
    servertest::FolderItems items;
    bool expected;
};

TEST(ServerFolder, TellsServerFoldersByModsJarsAndJavaScripts) {
    // A mods entry must be a directory. Jar names match in any letter case but must end in .jar
    // and be files. The java word may follow an @, but java.exe or a quoted "java" does not count,
    // and a script that is not UTF-8 counts for nothing. Other files that mention java, such as
    // notes.txt, are ignored.
    const std::vector<FolderCase> cases = {
        {"an empty mods folder", {{"mods/", ""}}, true},
        {"a file named mods", {{"mods", "x"}}, false},
        {"Server.JAR", {{"Server.JAR", "x"}}, true},
        {"FABRIC-SERVER-1.21.jar", {{"FABRIC-SERVER-1.21.jar", "x"}}, true},
        {"fabric-server.jar.bak", {{"fabric-server.jar.bak", "x"}}, false},
        {"a folder named server.jar", {{"server.jar/", ""}}, false},
        {"run.sh with @java", {{"run.sh", "#!/bin/sh\n@java -jar server.jar nogui\n"}}, true},
        {"run.sh with java.exe", {{"run.sh", "java.exe -jar server.jar\n"}}, false},
        {"run.sh with quoted java", {{"run.sh", "\"java\" -jar x\n"}}, false},
        {"a script that is not UTF-8", {{"run.sh", "java -jar \xff.jar\n"}}, false},
        {"a folder of other files", {{"notes.txt", "java -jar server.jar\n"}, {"world/", ""}}, false},
    };
    test::TestHost host;
    const Fs fs(host.context());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string folder = "case" + std::to_string(i);
        servertest::build_folder(host.dir, folder, cases[i].items);
        EXPECT_EQ(is_server_folder(fs, host.path(folder)), cases[i].expected) << cases[i].label;
    }
    // An empty path, a missing path and a path to a plain file all give false rather than an
    // exception.
    EXPECT_FALSE(is_server_folder(fs, ""));
    EXPECT_FALSE(is_server_folder(fs, host.path("missing")));
    EXPECT_FALSE(is_server_folder(fs, host.path("case2/Server.JAR"))) << "a file is no folder";
}

// Names that are no plain file names lead outside the folder when joined:
// what lies there must not make a server folder.
TEST(ServerFolder, NamesThatAreNoPlainFileNamesArePassedOver) {
    // The real script and jar sit above the server folder, where only the backslash names inside
    // it could reach them.
    test::TestHost host;
    host.dir.write("deep/run.sh", "java -jar server.jar nogui\n");
    host.dir.write("deep/er/server.jar", "x");
    servertest::build_folder(host.dir, "deep/er/srv",
                             {{"fabric-server/", ""},
                              {"fabric-server\\..\\..\\server.jar", "x"},
                              {"..\\..\\run.sh", "echo decoy\n"}});
    EXPECT_FALSE(is_server_folder(Fs(host.context()), host.path("deep/er/srv")));
}

}  // namespace
}  // namespace tarven::inst
