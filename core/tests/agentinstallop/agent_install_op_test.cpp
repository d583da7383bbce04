// The agent install operation driven through the C entry points against
// scripted downloads of packages built at test time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "agent_folder_fixture.hpp"
#include "exchange_driver/exchange_driver.hpp"
#include "ops/manifest_handle.hpp"
#include "package_fixture.hpp"
#include "support/c_view.hpp"
#include "support/op_outcome.hpp"
#include "support/phase_reports.hpp"
#include "support/test_host.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;

// Scripted responses are delivered in pieces of this many bytes, so a package arrives over several
// reads.
constexpr std::size_t kChunk = 4096;

// Builds the exact failure record that install_result_of must return, with its fields in this
// fixed order. The arguments are pasted in as they are, so callers pass text that is already
// JSON-escaped, as the server.properties row does.
std::string failure_json(std::string_view kind, std::string_view message, std::string_view detail) {
    return R"({"ok":false,"kind":")" + std::string(kind) + R"(","refusal":null,"message":")" + std::string(message) +
           R"(","detail":")" + std::string(detail) + R"(","past_commit":false})";
}

class AgentInstallOpTest : public ::testing::Test {
protected:
    // The test host's file service is confined to the host's own folder. The params point at the
    // fixture's manifest, folders and phase list, so that progress reports collected by
    // record_phase land in phases_.
    AgentInstallOpTest() {
        host_.fs.confine_to(host_.dir.path());
        use_package("1.3.0");
        params_.struct_size = sizeof params_;
        params_.manifest = &manifest_;
        params_.server_dir = view_of(server_dir_);
        params_.work_dir = view_of(work_dir_);
        params_.progress = &record_phase;
        params_.user = &phases_;
    }

    // Tests that start a second operation free op_ and set it to null first, so this frees only
    // the last one.
    ~AgentInstallOpTest() override { tarven_op_free(op_); }

    // The manifest's agent block and the bytes served for the download are switched together, so
    // the digest check sees a matching pair.
    void use_package(const std::string& version) {
        manifest_.manifest.agent = agenttest::release(version);
        package_ = agenttest::read_file(agenttest::package_path(version));
    }

    // Creates the operation in `mode`; fails the test on a refusal.
    ExchangeDriver& start(std::uint32_t mode) {
        // op_ and driver_ are overwritten, so a test that calls start twice frees the first
        // operation before the second call.
        params_.mode = mode;
        tarven_error error;
        tarven_error_init(&error);
        const int status = tarven_op_agent_install(host_.context(), &params_, &op_, &error);
        EXPECT_EQ(status, TARVEN_OK) << error.message;
        driver_ = std::make_unique<ExchangeDriver>(op_);
        return *driver_;
    }

    void set_folder(const agenttest::Files& files) { agenttest::set_folder(host_, server_dir_, files); }
    agenttest::Files folder() const { return agenttest::folder_files(server_dir_); }
    // A work folder that was never created counts as empty.
    bool work_dir_is_empty() const {
        return !std::filesystem::exists(work_dir_) || std::filesystem::is_empty(work_dir_);
    }

    TestHost host_;
    // server_dir_ and work_dir_ call host_.path, so they must stay declared after host_.
    std::string server_dir_ = host_.path("srv");
    std::string work_dir_ = host_.path("work");
    tarven_manifest manifest_{};
    std::string package_;
    tarven_agent_install_params params_{};
    std::vector<PhaseReport> phases_;
    tarven_op* op_ = nullptr;
    std::unique_ptr<ExchangeDriver> driver_;
};

// Each row passes every check above it and fails only the next one, so the table fixes the order
// of the checks. For example, "mode 3" has no folders and no crypto service, yet it is refused for
// its mode. The update and stage rows are accepted without random bytes, while install is refused
// without them.
TEST_F(AgentInstallOpTest, ConstructionRefusalsInOrder) {
    tarven_manifest without_agent{};
    const struct {
        const char* label;
        bool with_manifest;
        bool with_agent;
        std::uint32_t mode;
        std::uint32_t fs_size;
        bool with_crypto;
        bool with_dirs;
        const char* message;  // empty: accepted
    } cases[] = {
        {"no manifest", false, false, 9, 112, false, false, "manifest is required"},
        {"no agent block", true, false, 9, 112, false, false, "the manifest publishes no agent"},
        {"mode 3", true, true, 3, 112, false, false, "mode must be one of the TARVEN_AGENT_ values"},
        {"file service before 0.3", true, true, 0, 112, false, false,
         "the install engine needs the host file service with the 0.3 members"},
        {"install without random bytes", true, true, 0, TARVEN_FS_SERVICE_SIZE, false, false,
         "the host provides no random_bytes (tarven_crypto_service), which an agent set-up needs for its token"},
        {"no folders", true, true, 1, TARVEN_FS_SERVICE_SIZE, false, false, "server_dir and work_dir are required"},
        {"update without random bytes", true, true, 1, TARVEN_FS_SERVICE_SIZE, false, true, ""},
        {"stage without random bytes", true, true, 2, TARVEN_FS_SERVICE_SIZE, false, true, ""},
        {"install", true, true, 0, TARVEN_FS_SERVICE_SIZE, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestHost host;
        host.fs_size = c.fs_size;
        host.with_crypto = c.with_crypto;
        tarven_agent_install_params params{};
        params.struct_size = sizeof params;
        // With no manifest the pointer is null; otherwise it points at the fixture's manifest with
        // an agent block, or at an empty one.
        params.manifest = !c.with_manifest ? nullptr : c.with_agent ? &manifest_ : &without_agent;
        params.mode = c.mode;
        if (c.with_dirs) {
            params.server_dir = view_of(server_dir_);
            params.work_dir = view_of(work_dir_);
        }
        tarven_op* op = nullptr;
        tarven_error error;
        tarven_error_init(&error);
        const int status = tarven_op_agent_install(host.context(), &params, &op, &error);
        // An empty message marks a row that must be accepted.
        if (*c.message == '\0') {
            EXPECT_EQ(status, TARVEN_OK) << error.message;
            EXPECT_NE(op, nullptr);
        } else {
            EXPECT_EQ(status, TARVEN_E_INVALID_ARGUMENT);
            EXPECT_STREQ(error.message, c.message);
            EXPECT_EQ(op, nullptr);
        }
        // In refused rows op is still null here.
        tarven_op_free(op);
    }
}

// A folder that is not a server folder must fail with code 11 before any HTTP request is made, and
// the work folder must stay untouched.
TEST_F(AgentInstallOpTest, FolderChecksComeBeforeAnyDownload) {
    set_folder({{"notes.txt", "x"}});
    RecordedStep last = start(TARVEN_AGENT_MODE_INSTALL).run();
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, 11);
    EXPECT_EQ(last.message, "not a server folder");
    EXPECT_TRUE(driver_->requests().empty());
    EXPECT_EQ(install_result_of(op_), failure_json("NOT_SERVER_FOLDER", "not a server folder", "not a server folder"));
    EXPECT_TRUE(work_dir_is_empty());

    // The first operation is freed and the server folder removed, so update mode finds the folder
    // missing and reports FOLDER_MISSING under the same failure code.
    tarven_op_free(op_);
    op_ = nullptr;
    std::filesystem::remove_all(server_dir_);
    last = start(TARVEN_AGENT_MODE_UPDATE).run();
    EXPECT_EQ(last.failure_code, 11);
    EXPECT_TRUE(driver_->requests().empty());
    EXPECT_EQ(install_result_of(op_),
              failure_json("FOLDER_MISSING", "the server folder is no longer there",
                           "the server folder is no longer there"));
}

TEST_F(AgentInstallOpTest, APackageFailingItsDigestTwiceIsCheckFailedAndLeavesNothing) {
    set_folder({{"mods/", ""}});
    const agenttest::Files before = folder();
    std::string wrong = package_;
    // Flipping one middle byte keeps the size right, so only the digest check fails. Two corrupt
    // responses are queued because exactly two requests must be made before the flow gives up.
    wrong[wrong.size() / 2] ^= 0x55;
    ExchangeDriver& driver = start(TARVEN_AGENT_MODE_INSTALL);
    driver.then(Response::ok(wrong, kChunk)).then(Response::ok(wrong, kChunk));
    const RecordedStep last = driver.run();
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, 12);
    EXPECT_EQ(last.message, "the download is not the agent the manifest describes");
    EXPECT_EQ(driver.requests().size(), 2u);
    EXPECT_THAT(install_result_of(op_), ::testing::StartsWith(R"({"ok":false,"kind":"CHECK_FAILED")"));
    // After the failed check the server folder must match its earlier snapshot exactly.
    EXPECT_EQ(folder(), before);
    EXPECT_TRUE(work_dir_is_empty());
}

TEST_F(AgentInstallOpTest, ACancelledDownloadLeavesNoPackageToResume) {
    set_folder({{"mods/", ""}});
    ExchangeDriver& driver = start(TARVEN_AGENT_MODE_INSTALL);
    ASSERT_EQ(driver.next().kind, TARVEN_STEP_HTTP);
    // The cancel arrives after the first HTTP step has been handed out but before it is answered.
    // The answer is still delivered, and the flow must then stop with code 10.
    tarven_op_cancel(op_);
    driver.answer(Response::ok(package_, kChunk));
    const RecordedStep last = driver.run();
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, 10);
    EXPECT_EQ(last.message, "The agent download was cancelled. Nothing was changed.");
    EXPECT_THAT(install_result_of(op_), ::testing::StartsWith(R"({"ok":false,"kind":"CANCELLED")"));
    EXPECT_TRUE(work_dir_is_empty());
    // Only the mods/ folder is left, so no jar or partial package was written to the server
    // folder.
    EXPECT_EQ(folder().size(), 1u);
}

TEST_F(AgentInstallOpTest, InstallModeSucceeds) {
    set_folder({{"mods/", ""}});
    ExchangeDriver& driver = start(TARVEN_AGENT_MODE_INSTALL);
    driver.then(Response::ok(package_, kChunk));
    const RecordedStep last = driver.run();
    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver.requests().at(0).url, agenttest::release("1.3.0").download_url);
    EXPECT_EQ(driver.requests().at(0).header("User-Agent"), "TarvenStore/0.9.0");
    // The result is compared as one exact string, so any change in field order or wording fails
    // the test. The folder has no start script or server jar, so the command is a placeholder.
    EXPECT_EQ(install_result_of(op_),
              R"({"ok":true,"operation":"agent_install","jar":"tarven-agent.jar",)"
              R"("written":["tarven-agent.json","start-with-tarven.bat","start-with-tarven.sh"],)"
              R"("brands":["fennick"],"brands_found":false,)"
              R"("command":["java","-Xmx4G","-jar","fabric-server-launch.jar","nogui"],)"
              R"("guess_note":"WARNING: no start script or server jar was found in this folder, so the command is a )"
              R"(placeholder. Edit \"serverCommand\" before starting the agent.","placeholder":true,)"
              R"("config_kept":false,"scripts_kept":[],"scripts_to_edit":[],"scripts_migrated":[],)"
              R"("message":"The Pelmont Agent is set up.","past_commit":false})");
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 4u, 8u));
    EXPECT_EQ(folder().at("tarven-agent.jar"), agenttest::agent_jar("1.3.0"));
    EXPECT_TRUE(work_dir_is_empty());
}

TEST_F(AgentInstallOpTest, UpdateModeSucceeds) {
    // previous_version in the result comes from the 1.2.0 jar already in the folder.
    set_folder({{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("1.2.0")}});
    ExchangeDriver& driver = start(TARVEN_AGENT_MODE_UPDATE);
    driver.then(Response::ok(package_, kChunk));
    ASSERT_EQ(driver.run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(install_result_of(op_),
              R"({"ok":true,"operation":"agent_update","jar":"tarven-agent.jar","previous_version":"1.2.0",)"
              R"("version":"1.3.0","scripts_to_edit":[],"scripts_migrated":[],)"
              R"("message":"The Pelmont Agent is updated to 1.3.0.","past_commit":false})");
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 4u, 8u));
    EXPECT_EQ(folder().at("tarven-agent.jar"), agenttest::agent_jar("1.3.0"));
    EXPECT_TRUE(work_dir_is_empty());
}

TEST_F(AgentInstallOpTest, StageModeSucceeds) {
    set_folder({{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("1.2.0")}});
    // Stage mode writes the new jar beside the old one as tarven-agent.next.jar and leaves
    // tarven-agent.jar at 1.2.0.
    ExchangeDriver& driver = start(TARVEN_AGENT_MODE_STAGE);
    driver.then(Response::ok(package_, kChunk));
    ASSERT_EQ(driver.run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(install_result_of(op_),
              R"({"ok":true,"operation":"agent_stage","path":")" + server_dir_ +
                  R"(/tarven-agent.next.jar","message":"The Pelmont Agent 1.3.0 is ready and will be put in place )"
                  R"(the next time the server is stopped.","past_commit":false})");
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 4u, 8u));
    EXPECT_EQ(folder().at("tarven-agent.next.jar"), agenttest::agent_jar("1.3.0"));
    EXPECT_EQ(folder().at("tarven-agent.jar"), agenttest::agent_jar("1.2.0"));
}

// Each row gives a folder, a mode and a fault, plus the failure code and exact record expected. A
// rename failure on the jar becomes IN_USE with code 9. An already current jar is code 11 with
// kind FOLDER_MISSING. A bad server.properties escape or failed random bytes is code 16. A host
// without owner-only files is code 9 with kind DOWNLOAD.
TEST_F(AgentInstallOpTest, SetUpFailuresByClass) {
    const std::string in_use = "Close the Tarven server window once, then press Update again.";
    const std::string no_owner_only_files =
        "the host's file service cannot create owner-only files (TARVEN_OPEN_CREATE_PRIVATE), which the agent's "
        "configuration needs for its token, so nothing was changed";
    const struct {
        const char* label;
        agenttest::Files folder;
        std::uint32_t mode;
        std::function<void(TestHost&)> fault;
        int code;
        std::string json;
    } cases[] = {
        {"jar held", {{"mods/", ""}, {"tarven-agent.jar", agenttest::agent_jar("1.2.0")}}, TARVEN_AGENT_MODE_UPDATE,
         [](TestHost& host) { host.fs.fail_matching(FsMember::rename, "/tarven-agent.jar", 4); }, 9,
         failure_json("IN_USE", in_use, in_use)},
        {"already current", {{"tarven-agent.jar", agenttest::agent_jar("1.3.0")}}, TARVEN_AGENT_MODE_UPDATE,
         [](TestHost&) {}, 11,
         failure_json("FOLDER_MISSING", "the installed agent is already 1.3.0", "the installed agent is already 1.3.0")},
        {"server.properties refused", {{"mods/", ""}, {"server.properties", "motd=\\uZZZZ\n"}},
         TARVEN_AGENT_MODE_INSTALL, [](TestHost&) {}, 16,
         failure_json("FAILED", "unexpected", "Malformed \\\\uxxxx encoding.")},
        {"random bytes refused", {{"mods/", ""}}, TARVEN_AGENT_MODE_INSTALL,
         [](TestHost& host) { host.random.fail = true; }, 16,
         failure_json("FAILED", "unexpected", "the host's random_bytes failed")},
        {"no owner-only files", {{"mods/", ""}}, TARVEN_AGENT_MODE_INSTALL,
         [](TestHost& host) { host.fs.offer_open_modes_up_to(TARVEN_OPEN_CREATE_NEW); }, 9,
         failure_json("DOWNLOAD", no_owner_only_files, no_owner_only_files)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // State from the previous row is undone before this row's fault is applied: the operation,
        // file faults and the random failure.
        tarven_op_free(op_);
        op_ = nullptr;
        host_.fs.clear_faults();
        host_.random.fail = false;
        set_folder(c.folder);
        c.fault(host_);
        ExchangeDriver& driver = start(c.mode);
        // One good response is queued in every row, even where the flow fails before it downloads
        // anything.
        driver.then(Response::ok(package_, kChunk));
        const RecordedStep last = driver.run();
        EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
        EXPECT_EQ(last.failure_code, c.code);
        EXPECT_EQ(install_result_of(op_), c.json);
        EXPECT_TRUE(work_dir_is_empty());
    }
}

}  // namespace
}  // namespace tarven::test
