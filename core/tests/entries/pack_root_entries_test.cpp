/*
 * Tests choosing, inspecting and finding the folder a pack lives in, through
 * tarven_choose_pack_root, tarven_inspect_pack_root and tarven_find_pack_roots. Each test builds
 * folders in the test host's directory, calls an entry through the wrappers choose, inspect or
 * find, and compares the JSON answer both exactly and after a Python round trip. Choose answers
 * with a pack root or a refusal sentence, inspect reports the root and facts about its mods folder
 * even where choose refuses, and find lists candidate folders for each operating system and
 * reports the first that qualifies. A refusal still has status OK with ok false in the JSON, while
 * a file-system failure returns an error status.
 */
#include <gtest/gtest.h>

#include <string>

#include <tarven/tarven.h>

#include "entry_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::entrytest {
namespace {

using test::FsMember;

// Each wrapper passes call a lambda that takes the output buffer and error; the Answer it returns
// gives the tests a status, message and json.
Answer choose(test::TestHost& host, std::string_view chosen) {
    return call([&](tarven_buffer* out, tarven_error* error) {
        return tarven_choose_pack_root(host.context(), chosen.data(), chosen.size(), out, error);
    });
}

Answer inspect(test::TestHost& host, std::string_view chosen) {
    return call([&](tarven_buffer* out, tarven_error* error) {
        return tarven_inspect_pack_root(host.context(), chosen.data(), chosen.size(), out, error);
    });
}

Answer find(test::TestHost& host, std::uint32_t os, std::string_view home, std::string_view appdata,
            std::uint32_t mode) {
    return call([&](tarven_buffer* out, tarven_error* error) {
        return tarven_find_pack_roots(host.context(), os, home.data(), home.size(), appdata.data(), appdata.size(),
                                      mode, out, error);
    });
}

// Wraps text in JSON quotes without escaping anything.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(ChoosePackRoot, AnswersEachChoiceInJson) {
    test::TestHost host;
    const std::string game = host.path("game");
    const std::string bare = host.path("bare");
    const std::string pack = host.path("pack");
    // game/mods holds a jar, bare/mods holds only a non-jar file, and pack has pravine.json at its
    // top.
    host.dir.write("game/mods/a.jar", "jar");
    host.dir.write("bare/mods/readme.txt", "not a jar");
    host.dir.write("pack/pravine.json", "{}");
    // Choosing a mods folder adopts its parent as the root; pack's trailing slash is dropped and
    // the folder stands as its own root; choose refuses bare/mods for having no jar, yet inspect
    // still reports the adopted parent and a mods folder that exists and is not empty.
    const struct {
        std::string chosen;
        std::string choose_json;
        std::string inspect_json;
    } cases[] = {
        {game + "/mods",
         R"({"ok":true,"pack_root":)" + quoted(game) + R"(,"chosen":)" + quoted(game + "/mods") +
             R"(,"adopted_parent_of_mods_folder":true})",
         R"({"ok":true,"pack_root":)" + quoted(game) + R"(,"chosen":)" + quoted(game + "/mods") +
             R"(,"adopted_parent_of_mods_folder":true,"mods_folder_exists":true,"mods_folder_empty":false})"},
        {pack + "/",
         R"({"ok":true,"pack_root":)" + quoted(pack) + R"(,"chosen":)" + quoted(pack) +
             R"(,"adopted_parent_of_mods_folder":false})",
         R"({"ok":true,"pack_root":)" + quoted(pack) + R"(,"chosen":)" + quoted(pack) +
             R"(,"adopted_parent_of_mods_folder":false,"mods_folder_exists":false,"mods_folder_empty":false})"},
        {bare + "/mods",
         R"({"ok":false,"message":"This mods folder has no mod (.jar) files in it: )" + bare +
             R"(/mods. Choose the folder your mods are actually in, or the Minecraft folder that contains it."})",
         R"({"ok":true,"pack_root":)" + quoted(bare) + R"(,"chosen":)" + quoted(bare + "/mods") +
             R"(,"adopted_parent_of_mods_folder":true,"mods_folder_exists":true,"mods_folder_empty":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const Answer chose = choose(host, c.chosen);
        ASSERT_EQ(chose.status, TARVEN_OK) << chose.message;
        EXPECT_EQ(chose.message, "");
        EXPECT_EQ(chose.json, c.choose_json);
        // The text must come back unchanged from the Python round trip.
        EXPECT_EQ(python_round_trip(chose.json), chose.json);
        const Answer inspected = inspect(host, c.chosen);
        ASSERT_EQ(inspected.status, TARVEN_OK) << inspected.message;
        EXPECT_EQ(inspected.json, c.inspect_json);
        EXPECT_EQ(python_round_trip(inspected.json), inspected.json);
    }
    // Choosing and inspecting only read the file system.
    EXPECT_TRUE(host.fs.mutating_calls().empty());
}

TEST(ChoosePackRoot, AnEmptyModsFolderIsRefusedButCanBeInspected) {
    test::TestHost host;
    const std::string game = host.path("game");
    // Writing and then removing a placeholder file leaves a mods folder that exists but is empty.
    host.dir.write("game/mods/.keep", "");
    ASSERT_EQ(host.plain_files().remove(game + "/mods/.keep"), 0);
    const Answer chose = choose(host, game + "/mods");
    ASSERT_EQ(chose.status, TARVEN_OK);
    // Choose refuses an empty mods folder with the same sentence it gives a folder with no jar,
    // while inspect reports mods_folder_empty as true.
    EXPECT_EQ(chose.json, R"({"ok":false,"message":"This mods folder has no mod (.jar) files in it: )" + game +
                              R"(/mods. Choose the folder your mods are actually in, or the Minecraft folder )"
                              R"(that contains it."})");
    const Answer inspected = inspect(host, game + "/mods");
    ASSERT_EQ(inspected.status, TARVEN_OK);
    EXPECT_EQ(inspected.json, R"({"ok":true,"pack_root":)" + quoted(game) + R"(,"chosen":)" +
                                  quoted(game + "/mods") +
                                  R"(,"adopted_parent_of_mods_folder":true,"mods_folder_exists":true,)"
                                  R"("mods_folder_empty":true})");
}

TEST(ChoosePackRoot, NothingChosenIsASentenceWithEscapedDashes) {
    test::TestHost host;
    const std::string sentence =
        "No folder was chosen. Choose your Minecraft folder \u2014 the one that contains a mods folder \u2014 "
        "or the mods folder itself.";
    // An empty choice, an empty inspect, and a null pointer with length 3 all get the same
    // sentence, with status OK.
    for (const auto& answer : {choose(host, ""), inspect(host, ""),
                               call([&](tarven_buffer* out, tarven_error* error) {
                                   return tarven_choose_pack_root(host.context(), nullptr, 3, out, error);
                               })}) {
        ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
        EXPECT_EQ(answer.json,
                  R"({"ok":false,"message":"No folder was chosen. Choose your Minecraft folder \u2014 the one )"
                  R"(that contains a mods folder \u2014 or the mods folder itself."})");
        EXPECT_EQ(python_text_member(answer.json, "message"), sentence);
    }
}

TEST(ChoosePackRoot, AFileErrorIsAFailureNotAnAnswer) {
    test::TestHost host;
    host.dir.write("game/mods/a.jar", "jar");
    // Only stat_kind calls on paths matching "/game" fail, with access denied.
    host.fs.fail_matching(FsMember::stat_kind, "/game", TARVEN_SERVICE_ACCESS_DENIED);
    for (const auto& answer : {choose(host, host.path("game")), inspect(host, host.path("game"))}) {
        // The failure is TARVEN_E_IO, with a message naming the path and the cause, and the
        // Answer's json stays at untouched, because no answer was written.
        EXPECT_EQ(answer.status, TARVEN_E_IO);
        EXPECT_NE(answer.message.find(host.path("game")), std::string::npos) << answer.message;
        EXPECT_NE(answer.message.find("access denied"), std::string::npos) << answer.message;
        EXPECT_EQ(answer.json, untouched);
    }
}

TEST(FindPackRoots, ListsEachSystemsFoldersAndFindsTheFirst) {
    test::TestHost host;
    const std::string home = host.path("home");
    const std::string mac = home + "/Library/Application Support/minecraft";
    // home/.minecraft exists but holds only a placeholder, the macOS folder has pravine.json, and
    // the Windows roaming folder has a jar in its mods folder.
    host.dir.write("home/.minecraft/.keep", "");
    host.dir.write("home/Library/Application Support/minecraft/pravine.json", "{}");
    host.dir.write("home/AppData/Roaming/.minecraft/mods/a.jar", "jar");
    const std::string roaming = home + "/AppData/Roaming/.minecraft";
    // Mode 1 accepts any candidate that exists, while mode 0 accepts only one that already holds a
    // pack; os 0 counts as Linux and ignores appdata; an empty home gives no candidates; macOS
    // lists the Library folder before home/.minecraft; Windows lists the appdata candidate first
    // and the one under home second; found is the first candidate that qualifies.
    const struct {
        const char* name;
        std::uint32_t os;
        std::string home;
        std::string appdata;
        std::uint32_t mode;
        std::string json;
    } cases[] = {
        {"Linux, mode 1: an existing folder is enough", TARVEN_OS_LINUX, home, "", 1,
         R"({"candidates":[)" + quoted(home + "/.minecraft") + R"(],"found":)" + quoted(home + "/.minecraft") + "}"},
        {"Linux, mode 0: the folder is no pack root yet", TARVEN_OS_LINUX, home, "", 0,
         R"({"candidates":[)" + quoted(home + "/.minecraft") + R"(],"found":null})"},
        {"os 0 counts as Linux", 0, home, "/ignored", 1,
         R"({"candidates":[)" + quoted(home + "/.minecraft") + R"(],"found":)" + quoted(home + "/.minecraft") + "}"},
        {"Linux without a home", TARVEN_OS_LINUX, "", "", 1, R"({"candidates":[],"found":null})"},
        {"macOS, mode 0", TARVEN_OS_MACOS, home, "", 0,
         R"({"candidates":[)" + quoted(mac) + "," + quoted(home + "/.minecraft") + R"(],"found":)" + quoted(mac) +
             "}"},
        {"macOS without a home", TARVEN_OS_MACOS, "", "", 0, R"({"candidates":[],"found":null})"},
        {"Windows: the appdata form first, then the one under home", TARVEN_OS_WINDOWS, home, home + "/roaming", 0,
         R"({"candidates":[)" + quoted(home + "/roaming/.minecraft") + "," + quoted(roaming) + R"(],"found":)" +
             quoted(roaming) + "}"},
        {"Windows: both forms join to one text", TARVEN_OS_WINDOWS, "C:\\Users\\p", "C:\\Users\\p\\AppData\\Roaming",
         1, R"({"candidates":["C:\\Users\\p\\AppData\\Roaming\\.minecraft"],"found":null})"},
        {"Windows with a blank appdata and no home", TARVEN_OS_WINDOWS, "", "   ", 1,
         R"({"candidates":[],"found":null})"},
    };
    // When both Windows forms give the same text, the candidate is listed once, and it is not
    // found because it does not exist; an appdata of only spaces counts as absent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = find(host, c.os, c.home, c.appdata, c.mode);
        ASSERT_EQ(answer.status, TARVEN_OK) << answer.message;
        EXPECT_EQ(answer.json, c.json);
        EXPECT_EQ(python_round_trip(answer.json), answer.json);
    }
    // Once the folder holds a pack, mode 0 finds it too.
    host.dir.write("home/.minecraft/pravine.json", "{}");
    // pravine.json now makes home/.minecraft a pack, so mode 0 finds it.
    EXPECT_EQ(find(host, TARVEN_OS_LINUX, home, "", 0).json,
              R"({"candidates":[)" + quoted(home + "/.minecraft") + R"(],"found":)" + quoted(home + "/.minecraft") +
                  "}");
    EXPECT_TRUE(host.fs.mutating_calls().empty());
}

TEST(FindPackRoots, RefusesAnUnknownSystemOrMode) {
    test::TestHost host;
    const struct {
        std::uint32_t os;
        std::uint32_t mode;
        bool with_out;
    } cases[] = {{4, 0, true}, {0xFFFFFFFFu, 1, true}, {3, 2, true}, {3, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "os " << c.os << " mode " << c.mode);
        tarven_error error;
        tarven_error_init(&error);
        // A canary buffer shows that a refused call leaves out untouched.
        char canary[] = "untouched";
        tarven_buffer out{canary, 9};
        EXPECT_EQ(tarven_find_pack_roots(host.context(), c.os, "/h", 2, nullptr, 0, c.mode, c.with_out ? &out : nullptr,
                                         &error),
                  TARVEN_E_INVALID_ARGUMENT);
        // Every reason for refusal gives this same message.
        EXPECT_STREQ(error.message, "out_json, a valid os and mode 0 or 1 are required");
        EXPECT_EQ(out.data, canary);
    }
}

}  // namespace
}  // namespace tarven::entrytest
