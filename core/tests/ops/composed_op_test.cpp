// The composed operation's loop, driven through the C entry points with a toy
// subclass that downloads a planned list of files one after the other.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "download_fixture.hpp"
#include "exchange_driver/exchange_driver.hpp"
#include "ops/composed_op.hpp"
#include "ops/op_handle.hpp"
#include "support/op_outcome.hpp"
#include "support/open_handles.hpp"
#include "support/phase_reports.hpp"
#include "support/test_host.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;

// One planned child download: where to fetch it, where to write it, the byte size and SHA-256 the
// child checks, and the progress phase it reports under.
struct PlannedFile {
    std::string url;
    std::string dest;
    std::int64_t size = 0;
    std::string sha256;
    // Package download unless a test asks otherwise; the first test gives one file
    // fabric_api_download and the commit-point test gives commit.
    std::uint32_t phase = progress_phase::package_download;
};

using Phase = PhaseReport;

// Downloads `files` in order; a failed child either ends the operation or,
// when `fall_back_to_next` is set, goes on with the next file.
class ToyOp final : public ComposedOp {
public:
    // The file list is moved into files_; ctx, progress and user go to ComposedOp as given.
    ToyOp(const tarven_context& ctx, std::vector<PlannedFile> files, tarven_progress_fn progress,
          void* user)
        : ComposedOp(ctx, progress, user), files_(std::move(files)) {}

    // When set, start_stage refuses with this number before starting any child, so no request is
    // made; RefusalNumbersNameTheirCodes shows which refusal code each number yields.
    std::optional<std::uint32_t> refusal;
    // Lets on_download_failed return without recording a failure while files remain, so the
    // following file is started next; after the last file has started it has no effect.
    bool fall_back_to_next = false;
    // Appended in both the done and the failed callback, so it holds one status per finished
    // child, in order.
    std::vector<int> seen_child_statuses;
    // Runs after every child has finished and just before record_success;
    // ThePastCommitMemberFollowsTheFlag uses it to set the commit flag at that moment.
    std::function<void(ToyOp&)> before_success;

    // Public wrappers so tests can reach ComposedOp's protected setters for verify restarts,
    // download flags and the commit flag.
    void set_restarts(std::uint32_t n) { set_verify_restarts(n); }
    void set_flags(std::uint32_t f) { set_download_flags(f); }
    void commit_now() { mark_past_commit(); }

private:
    // Each call does one thing: refuse, start the next child, or record success once index_
    // reaches the end; with two files it starts file 0, then file 1, then records "files":2.
    void start_stage() override {
        if (refusal) return set_refusal(*refusal, "Refused \xe2\x80\x94 nothing to do.");
        // Starting a child that its checks refuse leaves index_ unchanged, so another
        // tarven_op_next retries the same file; ARefusedChildLeavesTheOperationWhereItWas expects
        // the same error on two calls.
        if (index_ < files_.size()) {
            const PlannedFile& file = files_[index_];
            start_child_download(file.url, file.dest, file.size, file.sha256, std::nullopt,
                                 "", file.phase);
            ++index_;  // advanced only once the child exists
            return;
        }
        if (before_success) before_success(*this);
        // The subclass writes only ok, operation and files; the tests' expected JSON also carries
        // past_commit, added on the ComposedOp side.
        record_success(R"({"ok":true,"operation":"toy","files":)" +
                       std::to_string(files_.size()) + "}");
    }
    // Only records the status; the next file is started by the following start_stage call.
    void on_download_done() override { seen_child_statuses.push_back(child_http_status()); }
    void on_download_failed(int code, const std::string& message) override {
        seen_child_statuses.push_back(child_http_status());
        // With fallback on and files left, returning here records nothing, so the 404 in
        // AFailedChildLeavesNoTraceInTheNextChildsRequest is followed by a request for b.zip.
        if (fall_back_to_next && index_ < files_.size()) return;
        // A cancelled child becomes the install-level cancelled failure with kind CANCELLED and an
        // empty detail, as the cancel test's result JSON expects.
        if (code == TARVEN_HTTP_FAIL_CANCELLED) {
            return record_failure(install_failure::cancelled, "CANCELLED", "Toy cancelled.", "");
        }
        // Any other child code passes through unchanged as the failure code; the child's message
        // is both appended to the sentence and kept as the detail, as in the non-HTTPS refusal
        // test.
        record_failure(code, "DOWNLOAD", "Toy could not be installed: " + message, message);
    }

    std::vector<PlannedFile> files_;
    // Index of the next file to start, from 0 up to files_.size().
    std::size_t index_ = 0;
};

class ComposedOpTest : public ::testing::Test {
protected:
    // Confines the host file system to the test's own directory, so children can only write under
    // it.
    ComposedOpTest() { host_.fs.confine_to(host_.dir.path()); }
    // Tests that free the operation themselves reset op_ to null first, so it is not freed twice
    // here.
    ~ComposedOpTest() override { tarven_op_free(op_); }

    // Size and SHA-256 are taken from `body`, so a child served exactly that body passes its
    // checks and any changed byte fails them.
    PlannedFile file(const std::string& name, const std::string& body,
                     std::uint32_t phase = progress_phase::package_download) {
        return {"https://files.example/" + name, host_.path("work/" + name),
                static_cast<std::int64_t>(body.size()), digest_by_tool("sha256sum", body), phase};
    }

    // The ToyOp is handed to the tarven_op that op_ owns; toy_ is a borrowed pointer, valid only
    // until op_ is freed.
    ToyOp& make(std::vector<PlannedFile> files, bool with_progress = true) {
        auto op = std::make_unique<ToyOp>(*host_.context(), std::move(files),
                                          with_progress ? &record_phase : nullptr, &phases_);
        toy_ = op.get();
        op_ = new tarven_op{op.release()};
        // The driver is bound to this op_, so every make() also replaces the driver.
        driver_ = std::make_unique<ExchangeDriver>(op_);
        return *toy_;
    }

    TestHost host_;
    std::vector<Phase> phases_;
    ToyOp* toy_ = nullptr;
    tarven_op* op_ = nullptr;
    std::unique_ptr<ExchangeDriver> driver_;
    // Bodies of 3000 and 2004 bytes; these are the totals seen in the phase reports.
    std::string first_ = patterned_bytes(3000);
    std::string second_ = patterned_bytes(2000) + "tail";
};

TEST_F(ComposedOpTest, PassesEachChildsRequestUpAndEndsWithTheSubclassResult) {
    make({file("a.jar", first_, progress_phase::fabric_api_download), file("b.zip", second_)});
    driver_->then(Response::ok(first_, 1024)).then(Response::ok(second_));
    const RecordedStep last = driver_->run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(last.failure_code, 0);
    EXPECT_EQ(last.message, "");
    ASSERT_EQ(driver_->requests().size(), 2u);
    EXPECT_EQ(driver_->requests()[0].url, "https://files.example/a.jar");
    EXPECT_EQ(driver_->requests()[1].url, "https://files.example/b.zip");
    EXPECT_EQ(driver_->requests()[0].header("User-Agent"), "TarvenStore/0.9.0");
    EXPECT_EQ(host_.dir.read("work/a.jar"), first_);
    EXPECT_EQ(host_.dir.read("work/b.zip"), second_);
    EXPECT_EQ(install_result_or_message(op_), R"({"ok":true,"operation":"toy","files":2,"past_commit":false})");
    // Each child reports 0 and then its full size under its own phase, 1 for the file given
    // fabric_api_download and 2 for the other, before the final report.
    EXPECT_THAT(phases_, ElementsAre(Phase{1, 0, 3000}, Phase{1, 3000, 3000}, Phase{2, 0, 2004},
                                     Phase{2, 2004, 2004}, Phase{8, 0, 0}));
    // The children's statuses stay with the subclass; the host sees none.
    EXPECT_THAT(toy_->seen_child_statuses, ElementsAre(200, 200));
    // The host-facing status stays 0 even though both children saw 200.
    EXPECT_EQ(toy_->http_status(), 0);
}

TEST_F(ComposedOpTest, AFailedChildLeavesNoTraceInTheNextChildsRequest) {
    ToyOp& toy = make({file("gone.jar", first_), file("b.zip", second_)});
    toy.fall_back_to_next = true;
    driver_->then(Response::status_only(404)).then(Response::ok(second_));
    const RecordedStep last = driver_->run();

    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    const RecordedStep second_request = driver_->requests().at(1);
    EXPECT_EQ(second_request.url, "https://files.example/b.zip");
    // The second request carries no failure code or message left over from the 404 before it.
    EXPECT_EQ(second_request.failure_code, 0);
    EXPECT_EQ(second_request.message, "");
    EXPECT_THAT(toy.seen_child_statuses, ElementsAre(404, 200));
}

// The non-HTTPS URL is refused as the child starts, so the very first next() already returns
// FAILED and no request reaches the driver.
TEST_F(ComposedOpTest, AChildThatFailsAtOnceIsHandledWithinTheSameCall) {
    PlannedFile plain = file("a.jar", first_);
    plain.url = "http://files.example/a.jar";
    make({plain});
    const RecordedStep first = driver_->next();

    EXPECT_EQ(first.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(first.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(first.message,
              "Toy could not be installed: Refusing to download over non-HTTPS URL: "
              "http://files.example/a.jar (only https:// is allowed)");
    EXPECT_TRUE(driver_->requests().empty());
}

TEST_F(ComposedOpTest, ACancelBetweenStepsReachesTheChildAndKeepsItsPart) {
    make({file("a.jar", first_)});
    Response cut = Response::ok(first_, 1000);
    // Cancels after the first 1000-byte chunk, so that chunk gets CONTINUE and the next one gets
    // STOP.
    cut.after_chunk = [](tarven_op* op, std::size_t index) {
        if (index == 0) tarven_op_cancel(op);
    };
    driver_->then(cut);
    const RecordedStep last = driver_->run();

    EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    EXPECT_EQ(last.message, "Toy cancelled.");
    // The flag reached the child inside the exchange: it stopped the transfer.
    EXPECT_THAT(driver_->requests().at(0).data_flows,
                ElementsAre(TARVEN_FLOW_CONTINUE, TARVEN_FLOW_STOP));
    // Without the remove-on-cancel flag, the 1000 bytes written stay in the .part file.
    EXPECT_EQ(host_.dir.read("work/a.jar.part"), first_.substr(0, 1000));
    EXPECT_EQ(install_result_or_message(op_),
              R"({"ok":false,"kind":"CANCELLED","refusal":null,"message":"Toy cancelled.","detail":"","past_commit":false})");
}

TEST_F(ComposedOpTest, TheChildTakesTheOperationsDownloadFlags) {
    make({file("a.jar", first_)}).set_flags(TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL);
    Response cut = Response::ok(first_, 1000);
    cut.after_chunk = [](tarven_op* op, std::size_t) { tarven_op_cancel(op); };
    driver_->then(cut);
    EXPECT_EQ(driver_->run().failure_code, TARVEN_INSTALL_FAIL_CANCELLED);
    // With TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL set on the operation, the child deletes its .part
    // file on cancel.
    EXPECT_FALSE(host_.dir.exists("work/a.jar.part"));
}

TEST_F(ComposedOpTest, TheChildTakesTheOperationsVerifyRestarts) {
    // Zero restarts: a digest mismatch fails after a single request.
    make({file("a.jar", first_)}).set_restarts(0);
    std::string wrong = first_;
    // Flipping one bit keeps the size at 3000 but changes the SHA-256, so only the digest check
    // fails.
    wrong[10] ^= 1;
    driver_->then(Response::ok(wrong));
    EXPECT_EQ(driver_->run().failure_code, TARVEN_HTTP_FAIL_DIGEST);
    EXPECT_EQ(driver_->requests().size(), 1u);
}

TEST_F(ComposedOpTest, ADigestMismatchStartsOverOnceByDefault) {
    make({file("a.jar", first_)});
    std::string wrong = first_;
    wrong[10] ^= 1;
    driver_->then(Response::ok(wrong)).then(Response::ok(wrong));
    const RecordedStep last = driver_->run();

    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_DIGEST);
    EXPECT_EQ(driver_->requests().size(), 2u);
    // The restart has no Range header: it downloads from the start instead of resuming.
    EXPECT_EQ(driver_->requests()[1].header("Range"), std::nullopt);
}

TEST_F(ComposedOpTest, AFinishedOperationRepeatsItsStepWithTheSameMessageView) {
    ToyOp& toy = make({});
    toy.refusal = 4;
    tarven_error error;
    tarven_error_init(&error);
    tarven_step first{};
    first.struct_size = TARVEN_STEP_SIZE;
    ASSERT_EQ(tarven_op_next(op_, &first, &error), TARVEN_OK);
    tarven_step again{};
    again.struct_size = TARVEN_STEP_SIZE;
    ASSERT_EQ(tarven_op_next(op_, &again, &error), TARVEN_OK);

    EXPECT_EQ(again.kind, TARVEN_STEP_FAILED);
    EXPECT_EQ(again.failure_code, TARVEN_INSTALL_FAIL_REFUSED);
    // Same pointer: the repeated step reuses the stored message instead of making a new one.
    EXPECT_EQ(again.message.data, first.message.data);
    EXPECT_EQ(std::string(first.message.data, first.message.length),
              "Refused \xe2\x80\x94 nothing to do.");
}

TEST_F(ComposedOpTest, RefusalNumbersNameTheirCodes) {
    // Numbers 0 to 4 each name a code; 5 and 99, outside that range, come out as CONSENT_REQUIRED.
    const std::vector<std::pair<std::uint32_t, std::string>> table = {
        {0, "CONSENT_REQUIRED"},  {1, "THIRD_PARTY_NOTICE"}, {2, "CLIENT_ONLY"},
        {3, "NO_MANIFEST_BLOCK"}, {4, "NO_PACK_FOLDER"},     {5, "CONSENT_REQUIRED"},
        {99, "CONSENT_REQUIRED"},
    };
    for (const auto& [number, code] : table) {
        SCOPED_TRACE(number);
        // Each round frees the previous operation and builds a fresh one through make(), which
        // also replaces the driver.
        tarven_op_free(op_);
        op_ = nullptr;
        phases_.clear();
        make({}).refusal = number;
        const RecordedStep last = driver_->run();
        EXPECT_EQ(last.kind, TARVEN_STEP_FAILED);
        EXPECT_EQ(last.failure_code, TARVEN_INSTALL_FAIL_REFUSED);
        EXPECT_EQ(install_result_or_message(op_),
                  R"({"ok":false,"kind":"REFUSED","refusal":")" + code +
                      R"(","message":"Refused \u2014 nothing to do.","detail":"Refused \u2014 nothing to do.","past_commit":false})");
        // A refusal reports no progress at all.
        EXPECT_TRUE(phases_.empty());
    }
}

TEST_F(ComposedOpTest, ThePastCommitMemberFollowsTheFlag) {
    ToyOp& toy = make({});
    toy.before_success = [](ToyOp& op) { op.commit_now(); };
    ASSERT_EQ(driver_->run().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(install_result_or_message(op_), R"({"ok":true,"operation":"toy","files":0,"past_commit":true})");
    // Starts at -1 so the test can tell that the call wrote the value.
    std::int32_t past = -1;
    tarven_error error;
    tarven_error_init(&error);
    ASSERT_EQ(tarven_op_past_commit(op_, &past, &error), TARVEN_OK);
    EXPECT_EQ(past, 1);
}

TEST_F(ComposedOpTest, AChildReportingUnderTheCommitPhaseMarksTheCommitPoint) {
    make({file("a.jar", first_, progress_phase::commit)});
    driver_->then(Response::ok(first_));
    ASSERT_EQ(driver_->run().kind, TARVEN_STEP_DONE);
    // Reporting under the commit phase sets past_commit without commit_now being called.
    EXPECT_TRUE(toy_->past_commit());
}

TEST_F(ComposedOpTest, WorksWithoutAProgressCallback) {
    make({file("a.jar", first_)}, false);
    driver_->then(Response::ok(first_));
    EXPECT_EQ(driver_->run().kind, TARVEN_STEP_DONE);
    // With a null callback, phases_ gets nothing, yet the download still completes.
    EXPECT_TRUE(phases_.empty());
}

TEST_F(ComposedOpTest, RefusesCallsOutOfOrder) {
    make({file("a.jar", first_)});
    tarven_error error;
    tarven_error_init(&error);
    std::int32_t flow = -1;
    // Before any step has opened an exchange, both head and end are refused with the same
    // sentence.
    EXPECT_EQ(tarven_op_http_head(op_, 200, nullptr, 0, &flow, &error), TARVEN_E_STATE);
    EXPECT_STREQ(error.message, "no HTTP exchange is expected right now");
    EXPECT_EQ(tarven_op_http_end(op_, 0, nullptr, 0, &error), TARVEN_E_STATE);
    EXPECT_STREQ(error.message, "no HTTP exchange is expected right now");

    int status = 0;
    EXPECT_EQ(install_result_or_message(op_, &status),
              "the operation has no install result yet (or is not an install operation)");
    EXPECT_EQ(status, TARVEN_E_STATE);

    tarven_manifest* manifest = nullptr;
    std::int32_t not_modified = 0;
    tarven_view etag{};
    EXPECT_EQ(tarven_op_manifest_result(op_, &manifest, &not_modified, &etag, &error),
              TARVEN_E_STATE);
    EXPECT_STREQ(error.message, "this operation does not produce a manifest");

    // Once next() has opened an exchange, another next() is refused until tarven_op_http_end
    // closes it.
    ASSERT_EQ(driver_->next().kind, TARVEN_STEP_HTTP);
    tarven_step step{};
    step.struct_size = TARVEN_STEP_SIZE;
    EXPECT_EQ(tarven_op_next(op_, &step, &error), TARVEN_E_STATE);
    EXPECT_STREQ(error.message, "an HTTP exchange is open; finish it with tarven_op_http_end first");
}

TEST_F(ComposedOpTest, ARefusedChildLeavesTheOperationWhereItWas) {
    PlannedFile empty = file("a.jar", first_);
    // Size zero makes the child's own checks refuse; the error comes back from tarven_op_next
    // itself, not as a FAILED step.
    empty.size = 0;
    make({empty, file("b.zip", second_)});
    tarven_error error;
    tarven_error_init(&error);
    for (int call = 0; call < 2; ++call) {
        tarven_step step{};
        step.struct_size = TARVEN_STEP_SIZE;
        EXPECT_EQ(tarven_op_next(op_, &step, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "expected_size must be above zero");
    }
    int status = 0;
    // Neither refused call produced a result, so asking for one is a state error.
    install_result_or_message(op_, &status);
    EXPECT_EQ(status, TARVEN_E_STATE);
}

TEST_F(ComposedOpTest, FreeingMidExchangeLeavesNoOpenFile) {
    make({file("a.jar", first_)});
    ASSERT_EQ(driver_->next().kind, TARVEN_STEP_HTTP);
    tarven_error error;
    tarven_error_init(&error);
    std::int32_t flow = -1;
    ASSERT_EQ(tarven_op_http_head(op_, 200, nullptr, 0, &flow, &error), TARVEN_OK);
    ASSERT_EQ(tarven_op_http_data(op_, first_.data(), 1000, &flow, &error), TARVEN_OK);
    // The one open handle is the child's .part file.
    EXPECT_EQ(open_handles(host_.fs), 1);
    tarven_op_free(op_);
    op_ = nullptr;
    // Freeing mid-exchange closes that file but keeps the 1000 bytes already written.
    EXPECT_EQ(open_handles(host_.fs), 0);
    EXPECT_EQ(host_.dir.read("work/a.jar.part"), first_.substr(0, 1000));
}

}  // namespace
}  // namespace tarven::test
