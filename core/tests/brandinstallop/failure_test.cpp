// Brand installs that fail: each ends with its code, kind and sentences, and
// leaves the mods folder byte for byte as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brand_op_fixture.hpp"
#include "support/foreign_lock.hpp"

namespace tarven::test {
namespace {

using ::testing::HasSubstr;

// The chunk size is 65536 bytes. The cancel test expects the .part file to hold exactly one chunk,
// and the resume request to start at byte 65536.
constexpr std::size_t kChunk = 65536;
const std::string kMerrinUrl = "https://downloads.example/merrin-1.3.jar";

// Builds the exact expected JSON by pasting the arguments in as they are, with no escaping. The
// refusal is null and past_commit is false, as for every failure before the commit.
std::string failure_json(std::string_view kind, std::string_view message, std::string_view detail) {
    return R"({"ok":false,"kind":")" + std::string(kind) + R"(","refusal":null,"message":")" +
           std::string(message) + R"(","detail":")" + std::string(detail) +
           R"(","past_commit":false})";
}

// XOR with 0x55 always changes the middle byte, so the size stays the same while the SHA-256 no
// longer matches.
std::string corrupted(std::string bytes) {
    bytes[bytes.size() / 2] ^= 0x55;
    return bytes;
}

class BrandOpFailureTest : public BrandOpTest {
protected:
    BrandOpFailureTest() {
        // An older merrin jar is laid down before the snapshot, so before_ includes it and an
        // install must leave it alone.
        install_jar("merrin-1.2.jar", "merrin-1.2.jar");
        before_ = mods();
    }
    // The mods folder is exactly as it was before the operation.
    void expect_mods_untouched() { EXPECT_EQ(mods(), before_); }

    Snapshot before_;
};

// Two corrupted answers produce two requests: the download is fetched again once after a digest
// mismatch, and only then does the install fail with a verification error.
TEST_F(BrandOpFailureTest, APackageThatFailsItsDigestTwiceIsAVerificationFailure) {
    create("merrin");
    const std::string wrong = corrupted(fixture("merrin-1.3.jar").bytes);
    driver().then(Response::ok(wrong, kChunk)).then(Response::ok(wrong, kChunk));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_VERIFICATION);
    const std::string message =
        "The Merrin download did not pass Pelmont Store's checks, so it was not installed. Your "
        "mods folder was not touched.";
    EXPECT_EQ(last.message, message);
    EXPECT_EQ(driver().requests().size(), 2u);
    EXPECT_EQ(result_json(),
              failure_json("VERIFICATION", message,
                           "SHA-256 mismatch for merrin-package.jar (expected " +
                               fixture("merrin-1.3.jar").sha256 +
                               "); the download was deleted and nothing was installed."));
    expect_mods_untouched();
}

// A 404 answer makes the child's sentence the detail, and that same sentence also ends the user's
// message.
TEST_F(BrandOpFailureTest, ANotFoundAnswerIsADownloadFailureWithTheChildsCode) {
    create("merrin");
    driver().then(Response::status_only(404));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, 3);
    const std::string child = "Download from " + kMerrinUrl + " returned HTTP 404";
    EXPECT_EQ(last.message, "Merrin could not be installed: " + child);
    EXPECT_EQ(result_json(), failure_json("DOWNLOAD", "Merrin could not be installed: " + child, child));
    expect_mods_untouched();
}

TEST_F(BrandOpFailureTest, AModsFolderLockedByAnotherProcessIsLocked) {
    // A 200 ms timeout keeps the wait on the held lock short. The snapshot is retaken once the
    // holder is in place.
    params_.timeout_ms = 200;
    const ForeignLockHolder holder(host_.path("pack/.tarven-mods.lock"));
    before_ = mods();
    create("merrin");
    driver().then(Response::ok(fixture("merrin-1.3.jar").bytes));
    const RecordedStep last = driver().run();

    const std::string sentence =
        "Another Tarven install is writing to the mods folder right now; try again in a moment.";
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_LOCKED);
    EXPECT_EQ(result_json(), failure_json("LOCKED", sentence, sentence));
    expect_mods_untouched();
    // Neither the package nor the unpack folder is left in the work folder.
    EXPECT_FALSE(host_.dir.exists("work/merrin-package.jar"));
    EXPECT_FALSE(host_.dir.exists("work/unpack-merrin"));
}

TEST_F(BrandOpFailureTest, AJarThatBreaksAnInstalledModIsAConflict) {
    // rival.jar is added before the snapshot, so the conflict check sees it and before_ expects it
    // to stay.
    install_jar("rival.jar", "rival.jar");
    before_ = mods();
    manifest_.manifest.brands = {merrin_block("merrin-breaks.jar")};
    create("merrin");
    driver().then(Response::ok(fixture("merrin-breaks.jar").bytes));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CONFLICT);
    EXPECT_THAT(last.message, HasSubstr("rival.jar"));
    // Message and detail are both the installer's own sentence.
    EXPECT_EQ(result_json(), failure_json("CONFLICT", last.message, last.message));
    expect_mods_untouched();
}

TEST_F(BrandOpFailureTest, AFileErrorOfTheInstallerIsAnInstallFailure) {
    // Only the make_dirs call whose path matches the unpack folder fails. The resulting message
    // names that folder and the service error's text.
    host_.fs.fail_matching(FsMember::make_dirs, "/unpack-merrin", TARVEN_SERVICE_IO_ERROR);
    create("merrin");
    driver().then(Response::ok(fixture("merrin-1.3.jar").bytes));
    const RecordedStep last = driver().run();

    const std::string cause =
        "Cannot create the folder " + host_.path("work/unpack-merrin") + ": input/output error";
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_INSTALL);
    // A full stop ends the user's sentence; the detail is the error's own text.
    EXPECT_EQ(result_json(), failure_json("INSTALL", "Merrin could not be installed: " + cause + ".", cause));
    expect_mods_untouched();
}

TEST_F(BrandOpFailureTest, ACancelDuringTheDownloadKeepsThePartForTheNextInstall) {
    create("merrin");
    const std::string& body = fixture("merrin-1.3.jar").bytes;
    Response first = Response::ok(body, kChunk);
    // Cancelling after chunk 0 stops the download with exactly kChunk bytes saved in
    // merrin-package.jar.part.
    first.after_chunk = [](tarven_op* op, std::size_t index) {
        if (index == 0) tarven_op_cancel(op);
    };
    driver().then(first);
    const RecordedStep last = driver().run();

    const std::string message = "Merrin download cancelled. Your mods folder was not touched.";
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    EXPECT_EQ(last.message, message);
    EXPECT_EQ(result_json(), failure_json("CANCELLED", message, "Download cancelled"));
    EXPECT_FALSE(past_commit());
    expect_mods_untouched();
    EXPECT_EQ(host_.dir.read("work/merrin-package.jar.part"), body.substr(0, kChunk));

    // A second install of the brand resumes where the first stopped.
    tarven_op_free(op_);
    op_ = nullptr;
    tarven_op* second = create("merrin");
    ExchangeDriver resume(second);
    resume.then(Response::partial(body, kChunk));
    ASSERT_EQ(resume.run().kind, TARVEN_STEP_DONE);
    // The new request resumes from the saved part: 65536 bytes are kept, so the range starts at
    // byte 65536.
    EXPECT_EQ(resume.requests().at(0).header("Range"), "bytes=65536-");
    EXPECT_EQ(host_.dir.read("pack/mods/merrin-1.3.jar"), body);
}

TEST_F(BrandOpFailureTest, ACancelBeforeTheInstallStageStopsAtThePackageCheck) {
    create("merrin");
    // The cancel arrives before the operation's second step, after the download, so no reported
    // phase reaches 3.
    driver()
        .then(Response::ok(fixture("merrin-1.3.jar").bytes))
        .before_next(2, [](tarven_op* op) { tarven_op_cancel(op); });
    const RecordedStep last = driver().run();

    const std::string message = "Merrin download cancelled. Your mods folder was not touched.";
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    EXPECT_EQ(result_json(), failure_json("CANCELLED", message, ""));
    expect_mods_untouched();
    EXPECT_FALSE(host_.dir.exists("work/merrin-package.jar"));
    EXPECT_FALSE(host_.dir.exists("work/unpack-merrin"));
    for (const Phase& phase : phases_) EXPECT_LT(phase.phase, 3u);
}

TEST_F(BrandOpFailureTest, ACancelFromTheCallbackIsHonouredUpToTheCommitOnly) {
    struct Case {
        std::uint32_t cancel_at;
        bool completes;
    };
    // Cancelling at phase 3 or 4 ends the install as cancelled with the mods folder unchanged. A
    // cancel at phase 5 is ignored and the install runs to phase 8.
    for (const Case c : {Case{3, false}, Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.cancel_at);
        tarven_op_free(op_);
        op_ = nullptr;
        phases_.clear();
        tarven_op* op = create("merrin");
        // The callback captures this round's op, not op_.
        on_phase = [op, at = c.cancel_at](std::uint32_t phase) {
            if (phase == at) tarven_op_cancel(op);
        };
        ExchangeDriver run(op);
        run.then(Response::ok(fixture("merrin-1.3.jar").bytes));
        const RecordedStep last = run.run();
        if (c.completes) {
            EXPECT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
            EXPECT_THAT(result_json(), HasSubstr(R"("ok":true)"));
            EXPECT_THAT(result_json(), HasSubstr(R"("past_commit":true})"));
            EXPECT_EQ(phases_.back(), (Phase{8, 0, 0}));
        } else {
            EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
            EXPECT_EQ(result_json(),
                      failure_json("CANCELLED",
                                   "Merrin download cancelled. Your mods folder was not touched.",
                                   ""));
            EXPECT_EQ(phases_.back(), (Phase{c.cancel_at, 0, 0}));
            expect_mods_untouched();
        }
        // Cleared so that no later progress report cancels anything.
        on_phase = nullptr;
    }
}

TEST_F(BrandOpFailureTest, AFabricApiJarThatFailsItsChecksStopsTheBrand) {
    // The notice flag is set so that vobble's Fabric API download runs. Two corrupted answers fail
    // it, and its .part file is deleted.
    params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
    create("vobble");
    const std::string wrong = corrupted(fixture("fabric-api.jar").bytes);
    driver().then(Response::ok(wrong)).then(Response::ok(wrong));
    const RecordedStep last = driver().run();

    const std::string message =
        "Vobble! was not installed: Fabric API could not be downloaded and checked. Your mods "
        "folder was not changed.";
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_FABRIC_API);
    EXPECT_EQ(last.message, message);
    EXPECT_THAT(result_json(), HasSubstr(R"({"ok":false,"kind":"FABRIC_API","refusal":null,"message":")" + message));
    EXPECT_EQ(driver().requests().size(), 2u);
    expect_mods_untouched();
    EXPECT_FALSE(host_.dir.exists("work/fabric-api.jar.part"));
}

TEST_F(BrandOpFailureTest, AFabricApiChildThatCannotStartNeverLetsTheBrandInWithoutIt) {
    // A zero size makes the Fabric API child refuse to start. Every next call returns the same
    // invalid-argument status, so the brand never goes in without it, and asking for the result is
    // then a state error.
    manifest_.manifest.fabric_api->file_size = 0;
    params_.flags = TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN;
    create("vobble");
    for (int call = 0; call < 3; ++call) {
        tarven_step step;
        EXPECT_EQ(next_status(step), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error_.message, "expected_size must be above zero");
    }
    int status = 0;
    result_json(&status);
    EXPECT_EQ(status, TARVEN_E_STATE);
    expect_mods_untouched();
}

TEST_F(BrandOpFailureTest, AWorkFolderThatCannotBeMadeIsAStatusNotAFailedStep) {
    // Failing to create the work folder comes back as an internal status from tarven_op_next, not
    // as a failed step.
    host_.fs.fail_matching(FsMember::make_dirs, "/work", TARVEN_SERVICE_ACCESS_DENIED);
    create("merrin");
    tarven_step step;
    EXPECT_EQ(next_status(step), TARVEN_E_INTERNAL);
    EXPECT_THAT(std::string(error_.message), HasSubstr("access denied"));
    int status = 0;
    result_json(&status);
    EXPECT_EQ(status, TARVEN_E_STATE);
    expect_mods_untouched();
}

TEST_F(BrandOpFailureTest, FreeingMidExchangeLeavesNoOpenFile) {
    create("merrin");
    ASSERT_EQ(driver().next().kind, TARVEN_STEP_HTTP);
    std::int32_t flow = -1;
    tarven_error error;
    tarven_error_init(&error);
    const std::string& body = fixture("merrin-1.3.jar").bytes;
    // A head and 1000 bytes of data leave the download file open, and freeing the operation must
    // close it.
    ASSERT_EQ(tarven_op_http_head(op_, 200, nullptr, 0, &flow, &error), TARVEN_OK);
    ASSERT_EQ(tarven_op_http_data(op_, body.data(), 1000, &flow, &error), TARVEN_OK);
    EXPECT_GT(open_handles(host_.fs), 0);
    tarven_op_free(op_);
    op_ = nullptr;
    EXPECT_EQ(open_handles(host_.fs), 0);
    expect_mods_untouched();
}

}  // namespace
}  // namespace tarven::test
