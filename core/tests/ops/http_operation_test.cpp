// The HTTP step machine as every operation sees it, exercised through the
// download: the response-head cap, encodings, redirects and the wording of
// transport failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "download_fixture.hpp"

namespace tarven::test {
namespace {

// Remakes the operation for every run so one test can try several answers in turn; exchange_ keeps
// the last run's driver so its requests and waits can be read afterwards.
class HttpOperationTest : public DownloadTest {
protected:
    RecordedStep run_with(std::vector<Response> responses) {
        // Free and null the last operation first, since create() writes the new one into op_.
        tarven_op_free(op_);
        op_ = nullptr;
        exchange_ = std::make_unique<ExchangeDriver>(create());
        for (Response& response : responses)
            exchange_->then(std::move(response));
        return exchange_->run();
    }
    Response redirect(std::string location, int status = 302) {
        return Response::status_only(status).header("Location", std::move(location));
    }
    std::unique_ptr<ExchangeDriver> exchange_;
};

TEST_F(HttpOperationTest, TheCallersUserAgentAndLimitsAreStated) {
    // A user agent and limits given by the caller replace the defaults and reach the request
    // unchanged.
    agent_ = "PelmontTest/1 (+probe)";
    params_.connect_timeout_ms = 1;
    params_.stall_timeout_ms = 2;
    params_.total_timeout_ms = 3;
    run_with({Response::ok(body_)});
    const RecordedStep request = exchange_->requests().at(0);
    EXPECT_EQ(request.header("User-Agent"), agent_);
    EXPECT_EQ(request.connect_ms, 1u);
    EXPECT_EQ(request.stall_ms, 2u);
    EXPECT_EQ(request.total_ms, 3u);
}

TEST_F(HttpOperationTest, AHeadOfExactlyTheCapPassesAndOneByteMoreIsRefused) {
    // Content-Length: 14 + 4 + 4 counted bytes; X-Fill: 6 + n + 4.
    const std::size_t fill = 65536 - 22 - 10;
    const RecordedStep fits =
        run_with({Response::ok(body_).header("X-Fill", std::string(fill, 'f') + " \r\n")});
    EXPECT_EQ(fits.kind, TARVEN_STEP_DONE) << fits.message;

    const RecordedStep refused =
        run_with({Response::ok(body_).header("X-Fill", std::string(fill + 1, 'f'))});
    EXPECT_EQ(refused.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(refused.message, "Download from " + url_ +
                                   " was refused: the response headers are larger than 65536 "
                                   "bytes.");
    // The oversized head stops the exchange at once and is not retried.
    EXPECT_EQ(exchange_->requests().at(0).head_flow, TARVEN_FLOW_STOP);
    EXPECT_TRUE(exchange_->waits().empty());
}

TEST_F(HttpOperationTest, OnlyTheIdentityEncodingIsAccepted) {
    // The encoding name is compared without regard to case.
    EXPECT_EQ(run_with({Response::ok(body_).header("Content-Encoding", "IDENTITY")}).kind,
              TARVEN_STEP_DONE);
    // Any other encoding, even in a list that includes identity, is refused.
    for (const char* encoding : {"gzip", "identity, gzip"}) {
        SCOPED_TRACE(encoding);
        const RecordedStep last =
            run_with({Response::ok(body_).header("Content-Encoding", encoding)});
        EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REFUSED);
        EXPECT_EQ(last.message, "Download from " + url_ +
                                    " was refused: the server answered with Content-Encoding " +
                                    encoding + ", which is not allowed.");
    }
    // The encoding is checked before a redirect is followed.
    const RecordedStep redirected =
        run_with({redirect("/elsewhere").header("Content-Encoding", "br")});
    EXPECT_EQ(redirected.failure_code, TARVEN_HTTP_FAIL_REFUSED);
}

TEST_F(HttpOperationTest, RedirectsAreFollowedToHttpsOnly) {
    // The relative Location is resolved against the current address, the 307 moves to another
    // host, and each redirected request repeats the first request's headers.
    const RecordedStep followed =
        run_with({redirect("/mirror/pack.jar", 301),
                  redirect("https://cdn.example/p.jar?sig=1", 307), Response::ok(body_)});
    ASSERT_EQ(followed.kind, TARVEN_STEP_DONE) << followed.message;
    const auto requests = exchange_->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].url, "https://downloads.example/mirror/pack.jar");
    EXPECT_EQ(requests[2].url, "https://cdn.example/p.jar?sig=1");
    EXPECT_EQ(requests[2].headers, requests[0].headers);

    struct Case {
        const char* name;
        Response response;
    };
    // Each of these ends the download at the redirect itself, reporting that redirect's status,
    // with no further request.
    const std::vector<Case> unfollowable = {
        {"to plain http", redirect("http://downloads.example/pack.jar")},
        {"without Location", Response::status_only(303)},
        {"to an address that does not parse", redirect("https://exa mple/")},
    };
    for (const Case& c : unfollowable) {
        SCOPED_TRACE(c.name);
        const RecordedStep last = run_with({c.response});
        EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REDIRECT);
        EXPECT_EQ(last.message,
                  "Download from " + url_ + " returned HTTP " + std::to_string(c.response.status));
        EXPECT_EQ(exchange_->requests().size(), 1u);
    }
}

TEST_F(HttpOperationTest, TheRedirectLimitCountsPerStart) {
    // Five redirects in a row fail on the fifth; the message names the original address and the
    // 302 status.
    const RecordedStep too_many =
        run_with({redirect("/1"), redirect("/2"), redirect("/3"), redirect("/4"), redirect("/5")});
    EXPECT_EQ(too_many.failure_code, TARVEN_HTTP_FAIL_REDIRECT);
    EXPECT_EQ(too_many.message, "Download from " + url_ + " returned HTTP 302");

    // A retry starts again at the first address with the count at 0.
    const RecordedStep retried = run_with(
        {redirect("/1"), redirect("/2"), redirect("/3"), Response::status_only(503), redirect("/1"),
         redirect("/2"), redirect("/3"), redirect("/4"), Response::ok(body_)});
    // Four redirects after the restart are allowed, so the count began again at 0; request 4 is
    // the retry at url_ itself.
    ASSERT_EQ(retried.kind, TARVEN_STEP_DONE) << retried.message;
    EXPECT_EQ(exchange_->requests().at(4).url, url_);
}

TEST_F(HttpOperationTest, TransportFailuresAreWordedFromTheReasonOrTheResult) {
    // One attempt only, so each case gives up at its first failure and the sentence reads after 1
    // tries.
    params_.max_attempts = 1;
    struct Case {
        int result;
        const char* reason;
        const char* sentence;
    };
    // An empty, "null" or blank reason falls back to a sentence chosen by the result, an unknown
    // result such as 42 gets the general one, and a real reason is used with its surrounding
    // spaces and line break trimmed.
    const std::vector<Case> cases = {
        {TARVEN_TRANSFER_CONNECT_FAILED, "", "the server refused the connection"},
        {TARVEN_TRANSFER_TLS_FAILED, "null", "the secure connection could not be established"},
        {TARVEN_TRANSFER_STALLED, " \t", "the server did not answer in time"},
        {TARVEN_TRANSFER_TIMED_OUT, "", "the server did not answer in time"},
        {TARVEN_TRANSFER_CANCELLED, "", "it was interrupted"},
        {TARVEN_TRANSFER_REFUSED, "", "the server's answer could not be understood"},
        {TARVEN_TRANSFER_BROKEN, "", "the connection was closed before the whole answer arrived"},
        {TARVEN_TRANSFER_OTHER, "", "the connection failed"},
        {42, "", "the connection failed"},
        {TARVEN_TRANSFER_CONNECT_FAILED, "  Connection refused by peer\r\n",
         "Connection refused by peer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        const RecordedStep last = run_with({Response::no_answer(c.result, c.reason)});
        EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_TRANSPORT);
        EXPECT_EQ(last.message, "Gave up on " + url_ + " after 1 tries: " + c.sentence);
    }
}

TEST_F(HttpOperationTest, ACancelSeenDuringTheBodyWinsOverACompletedTransfer) {
    // The cancel comes after a chunk while the transport still reports a completed transfer; the
    // cancel decides the outcome.
    Response response = Response::ok(body_, 1000);
    response.after_chunk = [](tarven_op* op, std::size_t) { tarven_op_cancel(op); };
    response.stopped_outcome = TARVEN_TRANSFER_COMPLETED;
    const RecordedStep last = run_with({response});
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(last.message, "Download cancelled");
}

}  // namespace
}  // namespace tarven::test
