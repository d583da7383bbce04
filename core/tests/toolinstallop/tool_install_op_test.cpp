// The tool install driven through the C entry points against scripted
// servers, with a recipe table of the test's own: its files are small and
// their SHA-512 digests come from sha512sum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange_driver/exchange_driver.hpp"
#include "recipes/download_urls.hpp"
#include "recipes/recipe_table.hpp"
#include "support/c_view.hpp"
#include "support/op_outcome.hpp"
#include "support/phase_reports.hpp"
#include "support/test_host.hpp"
#include "support/tool_digest.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The chunk size passed to Response::ok for every scripted body, so the 3000-byte mod body reaches
// the op in several pieces and a hook such as after_chunk can act between them.
constexpr std::size_t kChunk = 1024;

// Kept in a function-local static so every test and the recipe table see the same bytes; the
// recipe's size and digest are computed from this body, so the two cannot drift apart.
const std::string& mod_body() {
    static const std::string body = patterned_bytes(3000);
    return body;
}

const std::string& shader_body() {
    // Dropping the first 7 bytes and appending "light" gives 1500 - 7 + 5 = 1498 bytes, a body
    // whose size and digest differ from the mod's.
    static const std::string body = patterned_bytes(1500).substr(7) + "light";
    return body;
}

// One mod that may be mirrored, with a file name that needs encoding in an
// address, and one shader pack that may not.
const std::vector<OptimisationRecipe>& test_recipes() {
    // Each digest is computed once by running the external tool on the body and cached, so the
    // table's sha512 matches the served bytes exactly; changing a body changes its digest with it.
    static const std::string mod_sha512 = digest_by_tool("sha512sum", mod_body());
    static const std::string shader_sha512 = digest_by_tool("sha512sum", shader_body());
    // The fastrender entry's third field 0 yields kind MOD and folder mods, and softlight's 1
    // yields SHADER and shaderpacks, as the success JSON checks below confirm; the boolean after
    // the address is true only for the entry the tests expect to be mirrored.
    static const std::vector<OptimisationRecipe> table = {
        {"fastrender", "Fast Render", 0, "1.0", "fast render+1.0 (test).jar",
         static_cast<std::int64_t>(mod_body().size()), mod_sha512,
         "https://cdn.example.org/fastrender/fast%20render%2B1.0%20%28test%29.jar", true, "MIT"},
        {"softlight", "Soft Light", 1, "2", "SoftLight_v2.zip",
         static_cast<std::int64_t>(shader_body().size()), shader_sha512,
         "https://cdn.example.org/softlight/SoftLight_v2.zip", false, "All Rights Reserved"},
    };
    return table;
}

// The mirror address is the mirror base followed by the same percent-encoded file name as the
// official address: the space as %20, the plus as %2B, the parentheses as %28 and %29.
const std::string kMirrorUrl =
    std::string(kRecipeMirrorBase) + "fast%20render%2B1.0%20%28test%29.jar";
const std::string kModOfficialUrl =
    "https://cdn.example.org/fastrender/fast%20render%2B1.0%20%28test%29.jar";
const std::string kShaderOfficialUrl = "https://cdn.example.org/softlight/SoftLight_v2.zip";

class ToolInstallTest : public ::testing::Test {
protected:
    // The override is installed before any op is created and removed in the destructor, so later
    // suites such as the refusal tests see the built-in table again; struct_size covers the whole
    // record, so progress and user are read and every phase report lands in phases_.
    ToolInstallTest() {
        set_recipe_table_override(&test_recipes());
        host_.fs.confine_to(host_.dir.path());
        params_.struct_size = sizeof params_;
        params_.game_dir = view_of(game_dir_);
        params_.progress = &record_phase;
        params_.user = &phases_;
    }

    ~ToolInstallTest() override {
        // The op is freed first and the built-in table restored afterwards; op_ stays null in a
        // test that never calls start.
        tarven_op_free(op_);
        set_recipe_table_override(nullptr);
    }

    // Creates the install of `id`; fails the test on a refusal.
    ExchangeDriver& start(const std::string& id) {
        // The id is copied into a member so the view stored in params_ points at storage that
        // outlives this call and lives as long as the op.
        id_ = id;
        params_.tool_id = view_of(id_);
        tarven_error error;
        tarven_error_init(&error);
        const int status = tarven_op_tool_install(host_.context(), &params_, &op_, &error);
        // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value; a refusal is reported and the driver is still built.
        EXPECT_EQ(status, TARVEN_OK) << error.message;
        driver_ = std::make_unique<ExchangeDriver>(op_);
        return *driver_;
    }

    std::string mod_path() const { return game_dir_ + "/mods/fast render+1.0 (test).jar"; }
    std::string shader_path() const { return game_dir_ + "/shaderpacks/SoftLight_v2.zip"; }
    bool exists(const std::string& path) const { return host_.dir.exists(relative(path)); }
    std::string read(const std::string& path) const { return host_.dir.read(relative(path)); }
    // Removes the temporary directory's path and the slash after it, so "<dir>/minecraft/mods/x"
    // becomes "minecraft/mods/x"; the path must start with that directory.
    std::string relative(const std::string& path) const {
        return path.substr(host_.dir.path().size() + 1);
    }

    std::string success_json(std::string_view id, std::string_view name, std::string_view kind,
                             std::string_view folder, std::string_view file,
                             std::string_view path, std::string_view source) const {
        // Builds the whole success JSON byte for byte in its fixed key order, with a message of
        // the display name plus " is installed." and past_commit always false, so any change to
        // field order or spacing fails the comparison.
        return std::string(R"({"ok":true,"operation":"tool_install","id":")") + std::string(id) +
               R"(","name":")" + std::string(name) + R"(","kind":")" + std::string(kind) +
               R"(","folder":")" + std::string(folder) + R"(","file_name":")" +
               std::string(file) + R"(","path":")" + std::string(path) + R"(","source":")" +
               std::string(source) + R"(","message":")" + std::string(name) +
               R"( is installed.","past_commit":false})";
    }

    // host_ is declared before game_dir_ because members are initialised in declaration order and
    // game_dir_ is built from host_.path.
    TestHost host_;
    std::string game_dir_ = host_.path("minecraft");
    std::string id_;
    // Value-initialised so every field the fixture does not set starts at zero.
    tarven_tool_install_params params_{};
    std::vector<PhaseReport> phases_;
    tarven_op* op_ = nullptr;
    std::unique_ptr<ExchangeDriver> driver_;
};

TEST_F(ToolInstallTest, AMirroredRecipeComesFromTheMirrorWithTheStoreUserAgent) {
    ExchangeDriver& driver = start("fastrender");
    // A single scripted answer: run drives the op to its end and returns the last step, and a
    // second request would have no response to receive.
    driver.then(Response::ok(mod_body(), kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(last.failure_code, 0);
    EXPECT_EQ(last.message, "");
    ASSERT_EQ(driver.requests().size(), 1u);
    EXPECT_EQ(driver.requests()[0].url, kMirrorUrl);
    EXPECT_EQ(driver.requests()[0].header("User-Agent"), "Tarven-Store");
    EXPECT_EQ(read(mod_path()), mod_body());
    EXPECT_FALSE(exists(mod_path() + ".part"));
    EXPECT_EQ(install_result_of(op_),
              success_json("fastrender", "Fast Render", "MOD", "mods",
                           "fast render+1.0 (test).jar", mod_path(), "site"));
    EXPECT_EQ(past_commit_of(op_), 0);
    // Only two phase reports arrive, and the one before the last carries the byte counts 3000 of
    // 3000, the full mod body.
    EXPECT_THAT(phases_of(phases_), ElementsAre(2u, 8u));
    EXPECT_EQ(phases_.back(), (PhaseReport{8, 0, 0}));
    EXPECT_EQ(phases_.at(phases_.size() - 2), (PhaseReport{2, 3000, 3000}));
}

TEST_F(ToolInstallTest, AMirrorAnswering404IsFollowedByTheOfficialAddressWithinOneStep) {
    ExchangeDriver& driver = start("fastrender");
    driver.then(Response::status_only(404));
    // next returns the mirror's request without answering it; answer then supplies the 404 by
    // hand, so the step that follows can be examined on its own.
    EXPECT_EQ(driver.next().kind, TARVEN_STEP_HTTP);
    driver.answer(Response::status_only(404));

    // The very next call already asks for the official address, and the step
    // record carries nothing of the mirror's failure.
    const RecordedStep second = driver.next();
    ASSERT_EQ(second.kind, TARVEN_STEP_HTTP);
    EXPECT_EQ(second.url, kModOfficialUrl);
    EXPECT_EQ(second.failure_code, 0);
    EXPECT_EQ(second.message, "");
    EXPECT_EQ(second.header("User-Agent"), "Tarven-Store");
    driver.answer(Response::ok(mod_body(), kChunk));

    const RecordedStep last = driver.next();
    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    // No wait was recorded: a 404 from the mirror moves straight to the official address instead
    // of retrying with a pause.
    EXPECT_TRUE(driver.waits().empty());
    EXPECT_EQ(read(mod_path()), mod_body());
    EXPECT_EQ(install_result_of(op_),
              success_json("fastrender", "Fast Render", "MOD", "mods",
                           "fast render+1.0 (test).jar", mod_path(), "official"));
}

TEST_F(ToolInstallTest, ARecipeThatMayNotBeMirroredComesOnlyFromItsOwnAddress) {
    ExchangeDriver& driver = start("softlight");
    driver.then(Response::ok(shader_body(), kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    ASSERT_EQ(driver.requests().size(), 1u);
    EXPECT_EQ(driver.requests()[0].url, kShaderOfficialUrl);
    EXPECT_EQ(read(shader_path()), shader_body());
    EXPECT_EQ(install_result_of(op_),
              success_json("softlight", "Soft Light", "SHADER", "shaderpacks", "SoftLight_v2.zip",
                           shader_path(), "official"));
}

TEST_F(ToolInstallTest, AServerErrorFromTheMirrorIsRetriedButNeverFallenBackFrom) {
    ExchangeDriver& driver = start("fastrender");
    // Six 500 answers are one first try plus five retries; the waits double from 2000 to 32000,
    // and after the sixth failure the op gives up without ever asking the official address.
    for (int i = 0; i < 6; ++i) driver.then(Response::status_only(500));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_STATUS);
    const std::string child = "Download from " + kMirrorUrl + " returned HTTP 500";
    EXPECT_EQ(last.message, "Fast Render could not be installed: " + child);
    ASSERT_EQ(driver.requests().size(), 6u);
    for (const RecordedStep& request : driver.requests()) EXPECT_EQ(request.url, kMirrorUrl);
    EXPECT_EQ(driver.waits(), (std::vector<std::uint32_t>{2000, 4000, 8000, 16000, 32000}));
    EXPECT_EQ(install_result_of(op_),
              R"({"ok":false,"kind":"DOWNLOAD","refusal":null,"message":"Fast Render could not be installed: )" +
                  child + R"(","detail":")" + child + R"(","past_commit":false})");
    EXPECT_FALSE(exists(mod_path()));
}

TEST_F(ToolInstallTest, A404FromTheLastAddressIsADownloadFailure) {
    ExchangeDriver& driver = start("fastrender");
    // The first 404 comes from the mirror and sends the op to the official address; the second 404
    // comes from the official address, so the failure names that address.
    driver.then(Response::status_only(404)).then(Response::status_only(404));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_STATUS);
    EXPECT_EQ(last.message, "Fast Render could not be installed: Download from " +
                                kModOfficialUrl + " returned HTTP 404");
    EXPECT_EQ(driver.requests().size(), 2u);
}

TEST_F(ToolInstallTest, AWrongDigestIsAVerificationFailureAfterOneRequestWithNothingLeft) {
    ExchangeDriver& driver = start("fastrender");
    std::string tampered = mod_body();
    // Flipping the lowest bit of byte 100 keeps the size at 3000, so only the digest check can
    // catch it; the correct body queued second is never asked for, which shows that a mismatch is
    // not retried.
    tampered[100] = static_cast<char>(tampered[100] ^ 0x01);
    driver.then(Response::ok(tampered, kChunk)).then(Response::ok(mod_body(), kChunk));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_VERIFICATION);
    EXPECT_EQ(last.message,
              "Fast Render: the download did not match its sha512; nothing was installed.");
    EXPECT_EQ(driver.requests().size(), 1u);
    EXPECT_EQ(driver.unused_responses(), 1u);
    EXPECT_FALSE(exists(mod_path()));
    EXPECT_FALSE(exists(mod_path() + ".part"));
    const std::string json = install_result_of(op_);
    EXPECT_THAT(json, HasSubstr(R"("kind":"VERIFICATION","refusal":null,)"));
    EXPECT_THAT(json, HasSubstr(R"("detail":"SHA-512 mismatch for fast render+1.0 (test).jar)"));
}

TEST_F(ToolInstallTest, ACancelledDownloadLeavesNoPartialFile) {
    ExchangeDriver& driver = start("fastrender");
    Response response = Response::ok(mod_body(), kChunk);
    // The hook cancels after the first piece, so the cancel lands mid-download while the .part
    // file already holds data; the checks below require that neither the file nor the .part
    // remains.
    response.after_chunk = [](tarven_op* op, std::size_t index) {
        if (index == 0) tarven_op_cancel(op);
    };
    driver.then(std::move(response));
    const RecordedStep last = driver.run();

    ASSERT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    EXPECT_EQ(last.message, "Fast Render download cancelled.");
    EXPECT_FALSE(exists(mod_path()));
    EXPECT_FALSE(exists(mod_path() + ".part"));
    EXPECT_THAT(install_result_of(op_), HasSubstr(R"("kind":"CANCELLED")"));
}

TEST_F(ToolInstallTest, AnIdenticalFileAlreadyInPlaceStaysAsItIs) {
    // Places the exact mod bytes at the target path first; the test checks only that the run
    // completes and the content is unchanged, not whether a download was requested.
    host_.dir.write(relative(mod_path()), mod_body());
    ExchangeDriver& driver = start("fastrender");
    driver.then(Response::ok(mod_body(), kChunk));
    ASSERT_EQ(driver.run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(read(mod_path()), mod_body());
}

// fs_size is the size given to the host's file service record, TARVEN_FS_SERVICE_SIZE or 112 in
// the cases below.
struct RefusalCase {
    const char* name;
    std::string tool_id;
    std::string game_dir;
    std::uint32_t fs_size;
    std::string message;
};

class ToolInstallRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The cases show the order of checks: an unknown id is reported even with an empty game_dir, an
// empty game_dir is reported even with a file service of size 112, and the message repeats the id
// with its blanks as given.
TEST_P(ToolInstallRefusalTest, IsRefusedWithItsSentenceAndNoHandle) {
    const RefusalCase& refusal = GetParam();
    TestHost host;
    host.fs_size = refusal.fs_size;
    // No progress callback is set here; struct_size still covers the whole record.
    tarven_tool_install_params params{};
    params.struct_size = sizeof params;
    params.tool_id = view_of(refusal.tool_id);
    params.game_dir = view_of(refusal.game_dir);
    tarven_op* op = nullptr;
    tarven_error error;
    tarven_error_init(&error);

    EXPECT_EQ(tarven_op_tool_install(host.context(), &params, &op, &error),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, refusal.message.c_str());
    EXPECT_EQ(op, nullptr);
    // A refusal must leave the file system untouched: the file service saw no mutating call at
    // all.
    EXPECT_TRUE(host.fs.mutating_calls().empty());
}

// The real table: the cases need no file of the test's own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolInstallRefusalTest,
    ::testing::Values(
        RefusalCase{"UnknownIdKeepsItsBlanks", " nope ", "", TARVEN_FS_SERVICE_SIZE,
                    "tool_id is not in the catalogue:  nope "},
        RefusalCase{"IdsAreCaseSensitive", "Sodium", "/games/mc", TARVEN_FS_SERVICE_SIZE,
                    "tool_id is not in the catalogue: Sodium"},
        RefusalCase{"EmptyGameDir", "\tsodium ", "", 112, "game_dir is required"},
        RefusalCase{"FileServiceBefore03", " iris", "/games/mc", 112,
                    "the install engine needs the host file service with the 0.3 members"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ToolInstallParams, AnIdWithBlanksAroundItIsAcceptedFromTheBuiltInTable) {
    TestHost host;
    // Leading spaces and a trailing tab are trimmed before the lookup in the built-in table; that
    // table's sodium entry starts with a mirror request whose file name encodes its plus sign as
    // %2B.
    const std::string id = "  sodium\t";
    const std::string game_dir = host.path("mc");
    tarven_tool_install_params params{};
    params.struct_size = sizeof params;
    params.tool_id = view_of(id);
    params.game_dir = view_of(game_dir);
    tarven_op* op = nullptr;
    // A null error pointer is accepted when the call succeeds.
    ASSERT_EQ(tarven_op_tool_install(host.context(), &params, &op, nullptr), TARVEN_OK);
    ExchangeDriver driver(op);
    const RecordedStep first = driver.next();
    EXPECT_EQ(first.kind, TARVEN_STEP_HTTP);
    EXPECT_EQ(first.url, std::string(kRecipeMirrorBase) + "sodium-fabric-0.9.2%2Bmc26.3.jar");
    tarven_op_free(op);
}

TEST(ToolInstallParams, ARecordThatEndsBeforeTheProgressFieldsIsAccepted) {
    TestHost host;
    const std::string id = "iris";
    const std::string game_dir = host.path("mc");
    tarven_tool_install_params params{};
    // struct_size ends just before progress, so the op must not read progress or user; the bogus
    // pointer 0x1 set below would crash if it were ever called.
    params.struct_size = offsetof(tarven_tool_install_params, progress);
    params.tool_id = view_of(id);
    params.game_dir = view_of(game_dir);
    params.progress = reinterpret_cast<tarven_progress_fn>(0x1);  // beyond struct_size: unread
    tarven_op* op = nullptr;
    ASSERT_EQ(tarven_op_tool_install(host.context(), &params, &op, nullptr), TARVEN_OK);
    // Cancelling before the first step makes the run end as a failure with the built-in display
    // name in the message.
    tarven_op_cancel(op);
    ExchangeDriver driver(op);
    const RecordedStep last = driver.run();
    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.message, "Iris download cancelled.");
    tarven_op_free(op);
}

}  // namespace
}  // namespace tarven::test
