// pravine.json: the exact bytes written, and what the reader makes of files
// written by hand or by other tools.

#include <gtest/gtest.h>

#include <string>

#include "fs/io_error.hpp"
#include "pack/pack_state.hpp"
#include "pack_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

// Each test gets a fresh host, and path names mc/pravine.json inside it, which stays absent until
// a test writes it.
class PackStateTest : public ::testing::Test {
protected:
    test::TestHost host;
    Fs fs{host.context()};
    std::string path = host.path("mc/pravine.json");
};

// A default PackState writes every optional member as null and the flag as false, in a fixed key
// order with a two-space indent and a final newline, so the bytes can be compared whole.
TEST_F(PackStateTest, WritesTheAllAbsentRecordAsEightFixedLines) {
    write_pack_state(fs, path, PackState{});
    EXPECT_EQ(host.dir.read("mc/pravine.json"),
              "{\n"
              "  \"pack_path\": null,\n"
              "  \"installed_pack_version\": null,\n"
              "  \"installed_launcher_version\": null,\n"
              "  \"auto_update_enabled\": false,\n"
              "  \"last_check_at\": null,\n"
              "  \"last_backup_path\": null\n"
              "}\n");
}

TEST_F(PackStateTest, WritesAFullRecordWithTheFlagFourthAndBytewiseEscapes) {
    PackState state;
    state.pack_path = "/games/pack";
    state.installed_pack_version = "2.0";
    state.installed_launcher_version = "";
    state.last_check_at = "t\tq\"b\\c\x01" "d\x1f\r\n";
    state.last_backup_path = "caf\xc3\xa9";
    state.auto_update_enabled = true;
    write_pack_state(fs, path, state);
    EXPECT_EQ(host.dir.read("mc/pravine.json"),
              "{\n"
              "  \"pack_path\": \"/games/pack\",\n"
              "  \"installed_pack_version\": \"2.0\",\n"
              "  \"installed_launcher_version\": \"\",\n"
              "  \"auto_update_enabled\": true,\n"
              "  \"last_check_at\": \"t\\tq\\\"b\\\\c\\u0001d\\u001f\\r\\n\",\n"
              "  \"last_backup_path\": \"caf\xc3\xa9\"\n"
              "}\n");
    EXPECT_EQ(read_pack_state(fs, path), state);
    EXPECT_FALSE(host.dir.exists("mc/pravine.json.tarven-tmp"));
}

TEST_F(PackStateTest, PythonReadsTheWrittenFileAsTheSameRecord) {
    PackState state;
    state.pack_path = "/p\tq";
    state.last_backup_path = "\x01\xc3\xa9\"";
    write_pack_state(fs, path, state);
    const std::string seen = packtest::run_command(
        "python3 -c 'import json,sys; d=json.load(open(sys.argv[1], encoding=\"utf-8\")); "
        "print(list(d.keys())); print(ascii(d[\"pack_path\"]), ascii(d[\"last_backup_path\"]), d[\"auto_update_enabled\"])' '" +
        path + "'");
    EXPECT_EQ(seen,
              "['pack_path', 'installed_pack_version', 'installed_launcher_version', 'auto_update_enabled', "
              "'last_check_at', 'last_backup_path']\n'/p\\tq' '\\x01\\xe9\"' False\n");
}

// With no file, pack_path defaults to the file's folder, and a bare name with no folder part
// yields the whole name. A pravine.json that is itself a folder counts as missing.
TEST_F(PackStateTest, AMissingFileReadsAsTheDefaultForItsFolder) {
    EXPECT_EQ(read_pack_state(fs, "/games/pack/pravine.json").pack_path, "/games/pack");
    const PackState bare = read_pack_state(fs, "pravine.json");
    EXPECT_EQ(bare.pack_path, "pravine.json");
    EXPECT_FALSE(bare.installed_pack_version || bare.last_backup_path || bare.auto_update_enabled);
    host.dir.write("mc/pravine.json/inside", "");
    EXPECT_EQ(read_pack_state(fs, path).pack_path, host.path("mc"));
}

// The string "true" is not a boolean, so the flag stays false, and a number where a string belongs
// reads as absent. Unknown members are ignored, and whitespace around the object is allowed.
TEST_F(PackStateTest, MembersOfTheWrongKindReadAsAbsentOrFalse) {
    host.dir.write("mc/pravine.json",
                   "\t{ \"extra\": [1], \"auto_update_enabled\" : \"true\", \"pack_path\":42,"
                   "\"last_check_at\":null, \"installed_pack_version\":\"1.0\"}\r\n");
    const PackState state = read_pack_state(fs, path);
    EXPECT_FALSE(state.auto_update_enabled);
    EXPECT_FALSE(state.pack_path);  // no folder default when the file exists
    EXPECT_FALSE(state.last_check_at);
    EXPECT_EQ(state.installed_pack_version, "1.0");
}

// Invalid UTF-8 gives the bare message "Input length = 1" with no path. A top level that is not an
// object, or trailing text, gives a message starting "Failed to parse <path>: ". All of these are
// IoError kind 5.
TEST_F(PackStateTest, RefusesBytesThatAreNotUtf8OrNotAnObject) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"{\"pack_path\":\"\xff\"}", "Input length = 1"},
        {"[1]", "Failed to parse " + path + ": "},
        {"{\"a\":1} x", "Failed to parse " + path + ": "},
    };
    for (const Case& c : cases) {
        host.dir.write("mc/pravine.json", c.bytes);
        try {
            read_pack_state(fs, path);
            ADD_FAILURE() << c.bytes;
        } catch (const IoError& error) {
            EXPECT_EQ(error.kind(), 5);
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
            // The UTF-8 message is compared whole, so nothing may follow it.
            if (c.message == "Input length = 1") {
                EXPECT_EQ(std::string(error.what()), c.message);
            }
        }
    }
}

// The injected failure hits the rename onto pravine.json, so the new bytes never replace the file.
// The old record stays readable and the temporary file is removed.
TEST_F(PackStateTest, AFailedWriteKeepsThePreviousFileWhole) {
    PackState old_state;
    old_state.installed_pack_version = "1.0";
    write_pack_state(fs, path, old_state);
    host.fs.fail_matching(test::FsMember::rename, "pravine.json", TARVEN_SERVICE_NO_SPACE);
    PackState new_state;
    new_state.installed_pack_version = "2.0";
    EXPECT_THROW(write_pack_state(fs, path, new_state), IoError);
    EXPECT_EQ(read_pack_state(fs, path), old_state);
    EXPECT_FALSE(host.dir.exists("mc/pravine.json.tarven-tmp"));
}

}  // namespace
}  // namespace tarven::inst
