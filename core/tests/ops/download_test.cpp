// The download driven through the C entry points against scripted servers:
// each case ends with its failure code and sentence, the part file's fate is
// checked on disk, and the destination never holds a partial file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "download_fixture.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;

// Bodies arrive in 1024-byte chunks; the progress points 1024, 2048 and so on, and the cut and
// cancel offsets below, follow from this size.
constexpr std::size_t kChunk = 1024;

// The partial answer carrying `body` from byte `from` on, in kChunk pieces, as a server honouring
// a resume would send it.
Response partial_from(const std::string& body, std::size_t from) {
    return Response::partial(body, from, kChunk);
}

// No limits or step are set, so this run shows the defaults: the fixed header order, the user
// agent used when agent_ is empty, and timeouts of 10 s to connect, 30 s stalled and 10 minutes in
// all.
TEST_F(DownloadTest, FetchesVerifiesAndMovesIntoPlaceWithTheFixedRequest) {
    driver().then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(read(dest_), body_);
    EXPECT_FALSE(exists(part_path()));
    const RecordedStep request = driver().requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, url_);
    EXPECT_THAT(request.headers,
                ElementsAre(Header{"User-Agent", "TarvenStore/0.9.0"}, Header{"Accept", "*/*"},
                            Header{"Accept-Encoding", "identity"}, Header{"Accept-Language", "*"}));
    EXPECT_EQ(request.connect_ms, 10000u);
    EXPECT_EQ(request.stall_ms, 30000u);
    EXPECT_EQ(request.total_ms, 600000u);
    EXPECT_EQ(request.body, "");
    // Without a progress step only the head (0 of 5000) and the finished file (5000 of 5000) are
    // reported.
    EXPECT_THAT(progress_, ElementsAre(ProgressReport{0, 5000}, ProgressReport{5000, 5000}));
}

TEST_F(DownloadTest, ReportsProgressEveryStepOfBytes) {
    // With a 1000-byte step each 1024-byte chunk crosses a step, so a report follows every chunk:
    // 1024, 2048, 3072, 4096, then the last 904 bytes reach 5000.
    params_.progress_step_bytes = 1000;
    driver().then(Response::ok(body_, kChunk));
    ASSERT_EQ(driver().run().kind, TARVEN_STEP_DONE);
    EXPECT_THAT(progress_, ElementsAre(ProgressReport{0, 5000}, ProgressReport{1024, 5000},
                                       ProgressReport{2048, 5000}, ProgressReport{3072, 5000},
                                       ProgressReport{4096, 5000}, ProgressReport{5000, 5000}));
}

TEST_F(DownloadTest, ResumesACutTransferWithARangeRequest) {
    // The first answer breaks after 1000 bytes, which stay in the part file; after the 2000 ms
    // first back-off the retry asks for bytes=1000- and gets the rest.
    driver().then(Response::ok(body_, kChunk).cut_after(1000)).then(partial_from(body_, 1000));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    ASSERT_EQ(driver().requests().size(), 2u);
    EXPECT_EQ(driver().requests()[0].header("Range"), std::nullopt);
    EXPECT_EQ(driver().requests()[1].header("Range"), "bytes=1000-");
    EXPECT_EQ(driver().waits(), std::vector<std::uint32_t>{2000});
    EXPECT_EQ(read(dest_), body_);
    // The resumed head reports the bytes already on disk.
    EXPECT_THAT(progress_, ElementsAre(ProgressReport{0, 5000}, ProgressReport{1000, 5000},
                                       ProgressReport{5000, 5000}));
}

TEST_F(DownloadTest, StartsOverWhenTheServerIgnoresTheRange) {
    // This 41-byte part makes the first request ask for bytes=41-; the plain 200 answer means the
    // range was ignored, so the part is written over from byte 0 and no second request is needed.
    host_.dir.write("mods/pack.jar.part", "stale bytes that are not the file's start");
    driver().then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver().requests()[0].header("Range"), "bytes=41-");
    EXPECT_EQ(read(dest_), body_);
}

TEST_F(DownloadTest, DropsThePartWhenThePartialAnswerDoesNotContinueIt) {
    host_.dir.write("mods/pack.jar.part", body_.substr(0, 1000));
    // The part holds 1000 bytes but the partial answer starts at byte 0, so the part is dropped
    // and, after the usual 2000 ms wait, the second request asks for the whole file.
    driver().then(partial_from(body_, 0)).then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver().requests()[1].header("Range"), std::nullopt);
    EXPECT_EQ(driver().waits(), std::vector<std::uint32_t>{2000});
    EXPECT_EQ(read(dest_), body_);
}

TEST_F(DownloadTest, RangeNotSatisfiableRestartsAPartButFailsAFreshRequest) {
    host_.dir.write("mods/pack.jar.part", body_.substr(0, 1000));
    // The first 416 answers a resume, so the part is thrown away and a fresh request sent; the
    // second 416 answers that fresh request and ends the download as a status failure with no part
    // left.
    driver().then(Response::status_only(416)).then(Response::status_only(416));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_STATUS);
    EXPECT_EQ(last.message, "Download from " + url_ + " returned HTTP 416");
    EXPECT_EQ(driver().requests()[0].header("Range"), "bytes=1000-");
    EXPECT_EQ(driver().requests()[1].header("Range"), std::nullopt);
    EXPECT_FALSE(exists(part_path()));
}

TEST_F(DownloadTest, AFinishedPartFileIsVerifiedWithoutAnyRequest) {
    // The part already has all 5000 bytes, so it is checked against the digests and moved with no
    // request and a single finished progress report.
    host_.dir.write("mods/pack.jar.part", body_);
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_TRUE(driver().requests().empty());
    EXPECT_EQ(read(dest_), body_);
    EXPECT_THAT(progress_, ElementsAre(ProgressReport{5000, 5000}));
}

TEST_F(DownloadTest, AFinishedPartFileWithWrongBytesIsFetchedAgainWhole) {
    // Same length as the body but shifted by one byte of the pattern, so only the digest tells it
    // apart.
    host_.dir.write("mods/pack.jar.part", patterned_bytes(5001).substr(1));
    driver().then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver().requests().at(0).header("Range"), std::nullopt);
    EXPECT_EQ(read(dest_), body_);
}

// Each case reaches a point where the part must go; with removal refused, the download must fail
// naming the part, try removal once, leave the part and create no destination.
TEST_F(DownloadTest, APartFileThatCannotBeRemovedEndsTheDownloadNamingIt) {
    struct Case {
        const char* name;
        std::string on_disk;  // the part file left by an earlier run; empty: none
        std::vector<Response> responses;
    };
    const std::string wrong = patterned_bytes(5001).substr(1);
    const std::vector<Case> cases = {
        {"a finished part whose digest fails", wrong, {}},
        {"a part larger than the file", body_ + "x", {}},
        {"a fetched file whose digest fails", "", {Response::ok(wrong, kChunk)}},
        {"a range the server refuses", body_.substr(0, 1000), {Response::status_only(416)}},
        {"a partial answer that does not continue the part", body_.substr(0, 1000), {partial_from(body_, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Free the previous case's operation and null op_, since create() writes a new one into
        // op_ and the fixture destructor frees it.
        tarven_op_free(op_);
        op_ = nullptr;
        // An empty on_disk writes nothing; the unlink at the end of the previous case already left
        // no part.
        if (!c.on_disk.empty()) host_.dir.write("mods/pack.jar.part", c.on_disk);
        // Refused far more often than any sound download asks.
        host_.fs.fail_matching(FsMember::remove, ".part", TARVEN_SERVICE_ACCESS_DENIED, 1000);
        // Clear the file-call log so only this case's remove calls are counted.
        host_.fs.reset_log();
        ExchangeDriver exchange(create());
        for (const Response& response : c.responses) exchange.then(response);
        const RecordedStep last = exchange.run(10);

        EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_FILE);
        EXPECT_EQ(last.message, "The partial file " + part_path() + " could not be removed.");
        int removes = 0;
        for (const FsCall& call : host_.fs.calls()) removes += call.member == FsMember::remove ? 1 : 0;
        // A refused removal is not tried again.
        EXPECT_EQ(removes, 1);
        EXPECT_TRUE(exists(part_path()));
        EXPECT_FALSE(exists(dest_));
        host_.fs.clear_faults();
        // Lift the faults and delete the part directly so the next case starts with no part file;
        // ASSERT stops the loop if that fails.
        ASSERT_EQ(::unlink(part_path().c_str()), 0);
    }
}

// The part holds 1000 bytes and the 206 answer does start there, but its Content-Range ends at the
// largest signed 64-bit value; that counts as not continuing the part, which is dropped, and the
// whole file is fetched with no Range header.
TEST_F(DownloadTest, APartialAnswerEndingAtTheTopOfTheCountIsRefusedAsNotContinuing) {
    host_.dir.write("mods/pack.jar.part", body_.substr(0, 1000));
    driver()
        .then(Response::status_only(206)
                  .header("Content-Range", "bytes 1000-9223372036854775807/*")
                  .body(body_.substr(1000)))
        .then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver().requests()[1].header("Range"), std::nullopt);
    EXPECT_EQ(read(dest_), body_);
}

// size_found is the byte count the failure sentence is expected to name.
struct SizeCase {
    const char* name;
    Response response;
    std::int64_t size_found;
};

TEST_F(DownloadTest, SizeMismatchesFailAtOnceAndRemoveThePart) {
    // Three ways the size goes wrong: a Content-Length of 5001; 8000 bytes in 2000-byte chunks,
    // refused once the third chunk brings the count to 6000; and a transfer that completes after
    // only 4000 bytes.
    const std::vector<SizeCase> cases = {
        {"announced length differs", Response::ok(body_ + "x", kChunk), 5001},
        {"body runs past the size",
         Response::status_only(200).body(body_ + std::string(3000, 'x'), 2000), 6000},
        {"completed transfer ends early", Response::status_only(200).body(body_.substr(0, 4000)),
         4000},
    };
    for (const SizeCase& size_case : cases) {
        SCOPED_TRACE(size_case.name);
        tarven_op_free(op_);
        op_ = nullptr;
        tarven_op* op = create();
        ExchangeDriver exchange(op);
        exchange.then(size_case.response);
        const RecordedStep last = exchange.run();

        EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_SIZE);
        EXPECT_EQ(last.message, "The download from " + url_ + " is " +
                                    std::to_string(size_case.size_found) +
                                    " bytes, but 5000 bytes were expected; nothing was installed.");
        // Size failures are not retried: one request, and neither the part nor the destination
        // remains.
        EXPECT_EQ(exchange.requests().size(), 1u);
        EXPECT_FALSE(exists(part_path()));
        EXPECT_FALSE(exists(dest_));
    }
}

TEST_F(DownloadTest, ADigestMismatchRestartsOnceFromTheFirstByte) {
    // One restart is allowed after a digest mismatch; it asks again from byte 0 with no Range and
    // no back-off wait.
    params_.verify_restarts = 1;
    const std::string wrong = patterned_bytes(5001).substr(1);
    driver().then(Response::ok(wrong, kChunk)).then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    ASSERT_EQ(driver().requests().size(), 2u);
    EXPECT_EQ(driver().requests()[1].header("Range"), std::nullopt);
    EXPECT_TRUE(driver().waits().empty());
    EXPECT_EQ(read(dest_), body_);
}

TEST_F(DownloadTest, ADigestMismatchAfterTheRestartsDeletesTheFileAndKeepsTheOldOne) {
    params_.verify_restarts = 1;
    // A file already at the destination must survive the failed download untouched.
    host_.dir.write("mods/pack.jar", "the version installed before");
    const std::string wrong = patterned_bytes(5001).substr(1);
    driver().then(Response::ok(wrong, kChunk)).then(Response::ok(wrong, kChunk));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_DIGEST);
    // With both digests given, the SHA-256 mismatch is the one reported, and the file is named by
    // its last path part.
    EXPECT_EQ(last.message, "SHA-256 mismatch for pack.jar (expected " + sha256_ +
                                "); the download was deleted and nothing was installed.");
    EXPECT_FALSE(exists(part_path()));
    EXPECT_EQ(read(dest_), "the version installed before");
}

TEST_F(DownloadTest, OnlyTheGivenDigestIsChecked) {
    // The first run gives only an upper-case SHA-512, so an empty SHA-256 is skipped and the case
    // of the hex does not matter.
    const std::string upper_sha512 = [&] {
        std::string text = sha512_;
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }();
    const std::string right_sha512 = sha512_;
    sha256_.clear();
    sha512_ = upper_sha512;
    driver().then(Response::ok(body_, kChunk));
    EXPECT_EQ(driver().run().kind, TARVEN_STEP_DONE);

    tarven_op_free(op_);
    op_ = nullptr;
    sha512_ = right_sha512;
    // Change the first hex digit to one it cannot already be, so the digest is certain to be
    // wrong.
    sha512_[0] = sha512_[0] == '0' ? '1' : '0';
    ExchangeDriver second(create());
    second.then(Response::ok(body_, kChunk));
    const RecordedStep last = second.run();
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_DIGEST);
    EXPECT_EQ(last.message, "SHA-512 mismatch for pack.jar (expected " + sha512_ +
                                "); the download was deleted and nothing was installed.");
}

TEST_F(DownloadTest, BusyServersAreWaitedForWithBackOffAndRetryAfter) {
    // Retry-After 120 makes the first wait 120000 ms instead of 2000 ms; the 429 without a header
    // waits the next step, 4000 ms; Retry-After 1 on the 599 does not cut the 8000 ms step short,
    // and 599 counts as a busy answer.
    driver()
        .then(Response::status_only(503).header("Retry-After", "120"))
        .then(Response::status_only(429))
        .then(Response::status_only(599).header("Retry-After", "1"))
        .then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver().waits(), (std::vector<std::uint32_t>{120000, 4000, 8000}));
}

TEST_F(DownloadTest, GivesUpAtTheSixthFailureWithDoublingWaits) {
    // Six refused connections use up the default attempts; the five waits between them double from
    // 2000 ms.
    for (int i = 0; i < 6; ++i)
        driver().then(Response::no_answer(TARVEN_TRANSFER_CONNECT_FAILED));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_TRANSPORT);
    EXPECT_EQ(last.message,
              "Gave up on " + url_ + " after 6 tries: the server refused the connection");
    EXPECT_EQ(driver().waits(), (std::vector<std::uint32_t>{2000, 4000, 8000, 16000, 32000}));
}

TEST_F(DownloadTest, GivingUpOnAnOverloadedServerKeepsTheBytesOnDisk) {
    // With two attempts the 503 after the cut is the last try, and the 2048 bytes already fetched
    // stay in the part.
    params_.max_attempts = 2;
    driver().then(Response::ok(body_, kChunk).cut_after(2048)).then(Response::status_only(503));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_STATUS);
    EXPECT_EQ(last.message, "Download from " + url_ + " returned HTTP 503");
    EXPECT_EQ(read(part_path()), body_.substr(0, 2048));
    EXPECT_FALSE(exists(dest_));
}

TEST_F(DownloadTest, CancelDuringTheBodyKeepsThePartForALaterResume) {
    Response response = Response::ok(body_, kChunk);
    // Cancel after the second chunk; the recorded flows show the third chunk answered differently
    // from the first two, and the part holds 2048 bytes.
    response.after_chunk = [](tarven_op* op, std::size_t index) {
        if (index == 1) tarven_op_cancel(op);
    };
    driver().then(response);
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(last.message, "Download cancelled");
    EXPECT_THAT(driver().requests()[0].data_flows, ElementsAre(0, 0, 1));
    EXPECT_EQ(read(part_path()), body_.substr(0, 2048));
    EXPECT_FALSE(exists(dest_));

    // A second download to the same place continues from those bytes.
    tarven_op_free(op_);
    // A new operation on the same destination finds those 2048 bytes and asks for bytes=2048-.
    op_ = nullptr;
    ExchangeDriver resumed(create());
    resumed.then(partial_from(body_, 2048));
    EXPECT_EQ(resumed.run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(resumed.requests()[0].header("Range"), "bytes=2048-");
    EXPECT_EQ(read(dest_), body_);
}

TEST_F(DownloadTest, CancelWithTheRemoveFlagDeletesThePart) {
    // With this flag the part is removed on cancel; the cancel here comes after the first chunk.
    params_.flags = TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL;
    Response response = Response::ok(body_, kChunk);
    response.after_chunk = [](tarven_op* op, std::size_t) { tarven_op_cancel(op); };
    driver().then(response);
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_FALSE(exists(part_path()));
    EXPECT_FALSE(exists(dest_));
}

TEST_F(DownloadTest, CancelFromTheProgressCallbackIsHonoured) {
    struct Canceller {
        tarven_op* op = nullptr;
        int reports = 0;
    } canceller;
    // A step of one byte makes every chunk report; the second report, after the first chunk,
    // cancels, so the part holds 1024 bytes.
    params_.progress_step_bytes = 1;
    params_.progress = [](void* user, std::uint64_t, std::uint64_t) {
        auto* self = static_cast<Canceller*>(user);
        if (++self->reports == 2) tarven_op_cancel(self->op);
    };
    // Reports now go to the canceller instead of progress_.
    params_.user = &canceller;
    // The operation is made before driver() so the callback can reach it; driver() then reuses
    // op_.
    canceller.op = create();
    driver().then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(read(part_path()), body_.substr(0, 1024));
}

TEST_F(DownloadTest, CancelDuringAWaitEndsBeforeTheNextRequest) {
    // The 503 starts the 2000 ms wait and the hook cancels during it, so the run ends with that
    // one request.
    driver().then(Response::status_only(503)).before_next(3, [](tarven_op* op) {
        tarven_op_cancel(op);
    });
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(driver().requests().size(), 1u);
    EXPECT_EQ(driver().waits(), std::vector<std::uint32_t>{2000});
}

TEST_F(DownloadTest, TooLittleFreeSpaceFailsBeforeAnyRequest) {
    // 999 free bytes against the 5000 needed fail the check before any request.
    host_.fs.set_free_space(999);
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_NO_SPACE);
    EXPECT_EQ(last.message, "Not enough free disk space: 5000 bytes are needed, 999 are free");
    EXPECT_TRUE(driver().requests().empty());
}

TEST_F(DownloadTest, FreeSpaceForExactlyTheMissingBytesIsEnough) {
    // With 1000 bytes on disk only 4000 more are needed, and 4000 free is enough: the check counts
    // the missing bytes and accepts an exact fit.
    host_.dir.write("mods/pack.jar.part", body_.substr(0, 1000));
    host_.fs.set_free_space(4000);
    driver().then(partial_from(body_, 1000));
    EXPECT_EQ(driver().run().kind, TARVEN_STEP_DONE);
}

TEST_F(DownloadTest, AFullDiskWhileWritingKeepsThePart) {
    // Every write to the part reports a full disk; the part is kept for a later run.
    host_.fs.fail_matching(FsMember::write, ".part", TARVEN_SERVICE_NO_SPACE);
    driver().then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_NO_SPACE);
    EXPECT_EQ(last.message, "The disk is full; the download is kept for later");
    EXPECT_TRUE(exists(part_path()));
    EXPECT_FALSE(exists(dest_));
}

TEST_F(DownloadTest, AFailedMoveKeepsTheVerifiedPart) {
    // Renames on paths matching pack.jar are refused, so the move into place fails and the
    // verified part keeps the whole body.
    host_.fs.fail_matching(FsMember::rename, "pack.jar", TARVEN_SERVICE_ACCESS_DENIED);
    driver().then(Response::ok(body_, kChunk));
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_FILE);
    EXPECT_EQ(last.message, "The verified download could not be moved to " + dest_ + ".");
    EXPECT_EQ(read(part_path()), body_);
    EXPECT_FALSE(exists(dest_));
}

TEST_F(DownloadTest, RefusesAnAddressThatIsNotHttps) {
    // A plain http address is refused before any request and before any file is changed, so not
    // even a part file appears.
    url_ = "http://downloads.example/files/pack.jar";
    const RecordedStep last = driver().run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(last.message,
              "Refusing to download over non-HTTPS URL: " + url_ + " (only https:// is allowed)");
    EXPECT_TRUE(driver().requests().empty());
    EXPECT_TRUE(host_.fs.mutating_calls().empty());
}

TEST_F(DownloadTest, UnacceptedStatusesFailAtOnce) {
    // A 404 and a 204 both fail on the first answer with no back-off wait; 204 is not taken as
    // success.
    for (const int status : {404, 204}) {
        SCOPED_TRACE(status);
        tarven_op_free(op_);
        op_ = nullptr;
        ExchangeDriver exchange(create());
        exchange.then(Response::status_only(status));
        const RecordedStep last = exchange.run();
        EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_STATUS);
        EXPECT_EQ(last.message,
                  "Download from " + url_ + " returned HTTP " + std::to_string(status));
        EXPECT_TRUE(exchange.waits().empty());
    }
}

}  // namespace
}  // namespace tarven::test
