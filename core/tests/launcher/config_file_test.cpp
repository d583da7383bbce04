/*
 * Tests loading and saving the launcher settings file through a test host whose file service can
 * inject faults and log its calls. The fixture places the file under the host's directory, and its
 * helpers wrap tarven_config_load and tarven_config_save. defaults() takes the expected default
 * state from the conversion call given no bytes. Loading gives the defaults for a missing,
 * oversized, folder or unreadable file, but reports a failed inspection. Saving goes through a
 * temporary file and leaves the old file unchanged when a step fails.
 */
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "launcher/update_addresses.hpp"
#include "support/test_host.hpp"

namespace {

using tarven::test::FsMember;

class ConfigFile : public ::testing::Test {
protected:
    tarven::test::TestHost host;
    tarven_error error{};
    std::string path;

    void SetUp() override {
        tarven_error_init(&error);
        path = host.path("data/launcher-config.json");
    }

    // Copies the output before freeing it and returns the status so failures can be tested; a null
    // output gives an empty state.
    int load(std::string& state) {
        tarven_buffer out{nullptr, 0};
        const int status = tarven_config_load(host.context(), path.data(), path.size(), &out, &error);
        state = out.data ? std::string(out.data, out.length) : "";
        tarven_buffer_free(&out);
        return status;
    }
    std::string load_ok() {
        std::string state;
        EXPECT_EQ(load(state), TARVEN_OK) << error.message;
        return state;
    }
    int save(std::string_view state) {
        return tarven_config_save(host.context(), path.data(), path.size(), state.data(), state.size(), &error);
    }
    std::string defaults() {
        tarven_buffer out{nullptr, 0};
        // Null bytes with length zero make the conversion produce the defaults, the same state a
        // load returns when it finds nothing usable.
        EXPECT_EQ(tarven_config_from_file(nullptr, 0, &out, nullptr), TARVEN_OK);
        std::string state(out.data, out.length);
        tarven_buffer_free(&out);
        return state;
    }
};

// Saving writes the indented file form without the token, and loading returns the token as an
// empty string; no temporary file may remain afterwards.
TEST_F(ConfigFile, SaveCreatesTheFolderAndLoadReadsItBack) {
    const std::string state = R"({"pack_path":"/mc","language":"de","linked_server_token":"s3cret-t0k"})";
    ASSERT_EQ(save(state), TARVEN_OK) << error.message;
    const std::string text = host.dir.read("data/launcher-config.json");
    EXPECT_NE(text.find("  \"pack_path\": \"/mc\",\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("s3cret-t0k"), std::string::npos);
    const std::string loaded = load_ok();
    EXPECT_NE(loaded.find(R"("pack_path":"/mc")"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find(R"("linked_server_token":"")"), std::string::npos) << loaded;
    EXPECT_FALSE(host.dir.exists("data/launcher-config.json.tarven-tmp"));

    // A null state with length zero saves the defaults.
    ASSERT_EQ(tarven_config_save(host.context(), path.data(), path.size(), nullptr, 0, &error), TARVEN_OK);
    EXPECT_EQ(load_ok(), defaults());
}

TEST_F(ConfigFile, UnreadableFilesGiveTheDefaults) {
    EXPECT_EQ(load_ok(), defaults());  // missing
    // Writing a file beneath the config path makes that path a folder.
    host.dir.write("data/launcher-config.json/inner", "x");
    EXPECT_EQ(load_ok(), defaults());  // a folder
}

TEST_F(ConfigFile, SizeLimitIsFourMebibytes) {
    // A valid document padded with blanks to exactly the limit, then one more.
    std::string text = R"({"language":"fr"})";
    // The 17-byte document padded with spaces to 4194304 bytes still loads; one more byte goes
    // over the limit and gives the defaults.
    text.resize(4 * 1024 * 1024, ' ');
    host.dir.write("data/launcher-config.json", text);
    EXPECT_NE(load_ok().find(R"("language":"fr")"), std::string::npos);
    host.dir.write("data/launcher-config.json", text + " ");
    EXPECT_EQ(load_ok(), defaults());
}

TEST_F(ConfigFile, AReadFaultGivesTheDefaults) {
    host.dir.write("data/launcher-config.json", R"({"language":"fr"})");
    // Open, read and read_at all fail for this file, so whichever read route the loader takes
    // meets a fault.
    host.fs.fail_matching(FsMember::open, "launcher-config.json", TARVEN_SERVICE_ACCESS_DENIED);
    host.fs.fail_matching(FsMember::read, "launcher-config.json", TARVEN_SERVICE_IO_ERROR);
    host.fs.fail_matching(FsMember::read_at, "launcher-config.json", TARVEN_SERVICE_IO_ERROR);
    EXPECT_EQ(load_ok(), defaults());
}

// Unlike a read fault, a failed stat_kind is reported as TARVEN_E_IO with the file name in the
// message.
TEST_F(ConfigFile, AFailedInspectionIsAnError) {
    host.fs.fail_matching(FsMember::stat_kind, "launcher-config.json", TARVEN_SERVICE_ACCESS_DENIED);
    std::string state;
    EXPECT_EQ(load(state), TARVEN_E_IO);
    EXPECT_NE(std::string(error.message).find("launcher-config.json"), std::string::npos) << error.message;
}

TEST_F(ConfigFile, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    host.dir.write("data/launcher-config.json", "old");
    // A no-space fault on the write, sync or rename of the temporary file must surface as
    // TARVEN_E_NO_SPACE; faults are cleared before the checks so those reads reach the real file.
    for (const FsMember member : {FsMember::write, FsMember::sync, FsMember::rename}) {
        SCOPED_TRACE(std::string(tarven::test::member_name(member)));
        host.fs.clear_faults();
        host.fs.fail_matching(member, ".tarven-tmp", TARVEN_SERVICE_NO_SPACE);
        EXPECT_EQ(save(R"({"language":"fr"})"), TARVEN_E_NO_SPACE);
        host.fs.clear_faults();
        EXPECT_EQ(host.dir.read("data/launcher-config.json"), "old");
        EXPECT_FALSE(host.dir.exists("data/launcher-config.json.tarven-tmp"));
    }
}

TEST_F(ConfigFile, ALoneSurrogateTouchesNothing) {
    host.dir.write("data/launcher-config.json", "old");
    // Clearing the log first lets the zero call count show that the encoding check runs before any
    // file call.
    host.fs.reset_log();
    EXPECT_EQ(save(R"({"pack_path":"\udbff"})"), TARVEN_E_ENCODING);
    EXPECT_STREQ(error.message, "the settings hold a lone UTF-16 surrogate and are not written");
    EXPECT_EQ(host.fs.call_count(), 0) << host.fs.describe_log();
}

TEST_F(ConfigFile, Refusals) {
    std::string state;
    tarven_buffer out{nullptr, 0};
    EXPECT_EQ(tarven_config_load(nullptr, path.data(), path.size(), &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "ctx is required");
    EXPECT_EQ(tarven_config_load(host.context(), nullptr, 0, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "path and out_state_json are required");
    EXPECT_EQ(tarven_config_save(host.context(), path.data(), path.size(), nullptr, 3, &error),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "path and state_json are required");
}

// A file service of only the minimum size, or no file service at all, is refused with
// TARVEN_E_UNSUPPORTED before arguments are checked, for both load and save.
TEST(ConfigFileOldHost, NeedsTheNewerFileMembers) {
    for (const bool with_fs : {true, false}) {
        tarven::test::TestHost host;
        host.fs_size = TARVEN_FS_SERVICE_MIN_SIZE;
        host.with_fs = with_fs;
        tarven_error error;
        tarven_error_init(&error);
        tarven_buffer out{nullptr, 0};
        // Reported even though the path is missing too.
        EXPECT_EQ(tarven_config_load(host.context(), nullptr, 0, &out, &error), TARVEN_E_UNSUPPORTED);
        EXPECT_STREQ(error.message, "the host's file service does not provide the 0.3 members this call needs");
        EXPECT_EQ(tarven_config_save(host.context(), "/x", 2, "{}", 2, &error), TARVEN_E_UNSUPPORTED);
    }
}

}  // namespace
