// The manifest fetch through the C entry points: conditional requests, the
// not-modified answer, the size cap, a refused manifest, and the hand-over of
// the parsed manifest with its ETag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "exchange_driver/exchange_driver.hpp"
#include "manifest/reader.hpp"
#include "ops/manifest_handle.hpp"
#include "support/c_view.hpp"
#include "support/manifest_ptr.hpp"
#include "support/test_host.hpp"

namespace tarven::test {
namespace {

using ::testing::ElementsAre;

// Reads a whole file from the test data folder in binary; if it cannot be opened the test fails
// and an empty string comes back.
std::string data_file(const std::string& name) {
    const std::string path = std::string(TARVEN_TEST_DATA_DIR) + "/" + name;
    FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    std::string bytes;
    if (file == nullptr) return bytes;
    char buffer[4096];
    // Reads 4096-byte blocks until fread returns 0, at end of file or on a read error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

// A null data pointer gives an empty string whatever the length says.
std::string text_of(const tarven_view& view) {
    return view.data == nullptr ? std::string() : std::string(view.data, view.length);
}

// The -1 defaults show whether tarven_op_manifest_result wrote status and not_modified.
struct ManifestResult {
    int status = -1;
    std::string message;
    ManifestPtr manifest;
    std::int32_t not_modified = -1;
    std::string etag;
};

class ManifestFetchTest : public ::testing::Test {
protected:
    // Only struct_size is set; every other field stays zero until a test or create() fills it.
    ManifestFetchTest() { params_.struct_size = sizeof params_; }
    ~ManifestFetchTest() override { tarven_op_free(op_); }

    // Frees any earlier operation before making one, so a test may call create() or run() several
    // times; the url and etag views are refreshed each time, while other fields a test set stay as
    // they are.
    int create() {
        params_.url = view_of(url_);
        params_.etag = view_of(etag_);
        tarven_error_init(&error_);
        tarven_op_free(op_);
        op_ = nullptr;
        return tarven_op_manifest_fetch(host_.context(), &params_, &op_, &error_);
    }
    RecordedStep run(std::vector<Response> responses) {
        EXPECT_EQ(create(), TARVEN_OK) << error_.message;
        driver_ = std::make_unique<ExchangeDriver>(op_);
        for (Response& response : responses)
            driver_->then(std::move(response));
        return driver_->run();
    }
    // Asks the finished operation for its result; the manifest handle goes into out.manifest and
    // the etag view is copied to a string at once.
    ManifestResult result() {
        ManifestResult out;
        tarven_manifest* manifest = nullptr;
        tarven_view etag{};
        tarven_error_init(&error_);
        out.status = tarven_op_manifest_result(op_, &manifest, &out.not_modified, &etag, &error_);
        out.message = error_.message;
        out.manifest.reset(manifest);
        out.etag = text_of(etag);
        return out;
    }

    TestHost host_;
    std::string url_ = "https://updates.example.net/manifest.json";
    std::string etag_;
    std::string manifest_text_ = data_file("small_manifest.json");
    tarven_manifest_fetch_params params_{};
    tarven_error error_{};
    tarven_op* op_ = nullptr;
    std::unique_ptr<ExchangeDriver> driver_;
};

TEST_F(ManifestFetchTest, A200HandsOverTheParsedManifestOnceWithItsEtag) {
    // The manifest defaults differ from the download's: 20 s for both the stall and the whole
    // transfer.
    const RecordedStep last = run({Response::ok(manifest_text_, 300).header("ETag", "\"rev-7\"")});
    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    const RecordedStep request = driver_->requests().at(0);
    EXPECT_EQ(request.url, url_);
    EXPECT_THAT(request.headers,
                ElementsAre(Header{"User-Agent", "TarvenStore/0.9.0"}, Header{"Accept", "*/*"},
                            Header{"Accept-Encoding", "identity"}, Header{"Accept-Language", "*"}));
    EXPECT_EQ(request.connect_ms, 10000u);
    EXPECT_EQ(request.stall_ms, 20000u);
    EXPECT_EQ(request.total_ms, 20000u);

    const ManifestResult first = result();
    ASSERT_EQ(first.status, TARVEN_OK) << first.message;
    EXPECT_EQ(first.not_modified, 0);
    ASSERT_NE(first.manifest, nullptr);
    EXPECT_EQ(first.manifest->manifest.pack.latest, parse_manifest(manifest_text_).pack.latest);
    EXPECT_EQ(first.etag, "\"rev-7\"");

    // A second call gives no manifest, since it was already handed over, but still reports success
    // and the same ETag.
    const ManifestResult second = result();
    EXPECT_EQ(second.status, TARVEN_OK);
    EXPECT_EQ(second.manifest, nullptr);
    EXPECT_EQ(second.not_modified, 0);
    EXPECT_EQ(second.etag, "\"rev-7\"");
}

TEST_F(ManifestFetchTest, A304ToTheSentEtagMeansNotModified) {
    // A weak ETag is sent unchanged as the last header, If-None-Match.
    etag_ = "W/\"rev-7\"";
    const RecordedStep last = run({Response::status_only(304).header("ETag", "\"rev-8\"")});
    ASSERT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    EXPECT_EQ(driver_->requests().at(0).headers.back(), (Header{"If-None-Match", "W/\"rev-7\""}));
    EXPECT_EQ(driver_->requests().at(0).head_flow, TARVEN_FLOW_STOP);

    // The not-modified result carries no manifest and no ETag, not even the rev-8 the 304 carried.
    const ManifestResult outcome = result();
    EXPECT_EQ(outcome.status, TARVEN_OK);
    EXPECT_EQ(outcome.not_modified, 1);
    EXPECT_EQ(outcome.manifest, nullptr);
    EXPECT_EQ(outcome.etag, "");
}

TEST_F(ManifestFetchTest, A304WithoutAnEtagSentIsAnUnexpectedStatus) {
    // With no ETag sent, no If-None-Match goes out and a 304 is just an unaccepted status;
    // result() then refuses with a state error.
    const RecordedStep last = run({Response::status_only(304)});
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_STATUS);
    EXPECT_EQ(last.message, "Manifest fetch from " + url_ + " returned HTTP 304");
    EXPECT_EQ(driver_->requests().at(0).header("If-None-Match"), std::nullopt);
    const ManifestResult outcome = result();
    EXPECT_EQ(outcome.status, TARVEN_E_STATE);
    EXPECT_EQ(outcome.message, "the manifest fetch has not finished successfully");
}

TEST_F(ManifestFetchTest, TheBodyIsCappedAtMaxBytes) {
    // A cap equal to the manifest's size lets it through; one byte more is refused.
    params_.max_bytes = static_cast<std::uint32_t>(manifest_text_.size());
    EXPECT_EQ(run({Response::ok(manifest_text_)}).kind, TARVEN_STEP_DONE);

    const std::string refusal = "Manifest fetch from " + url_ +
                                " was refused: the manifest is larger than " +
                                std::to_string(manifest_text_.size()) + " bytes.";
    // A Content-Length one byte over the cap is refused from the head, before any body chunk is
    // offered.
    const RecordedStep announced = run({Response::ok(manifest_text_ + " ")});
    EXPECT_EQ(announced.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(announced.message, refusal);
    EXPECT_TRUE(driver_->requests().at(0).data_flows.empty());

    // Sent in 100-byte chunks, a body two bytes over the cap is stopped at the chunk that crosses
    // it, with the same sentence.
    const RecordedStep streamed =
        run({Response::status_only(200).body(manifest_text_ + "  ", 100)});
    EXPECT_EQ(streamed.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(streamed.message, refusal);
    EXPECT_EQ(driver_->requests().at(0).data_flows.back(), TARVEN_FLOW_STOP);
}

TEST_F(ManifestFetchTest, ARefusedManifestFailsWithItsOwnSentence) {
    // An empty body is a manifest failure carrying the parser's sentence, and no result is handed
    // out.
    const RecordedStep empty = run({Response::ok("")});
    EXPECT_EQ(empty.failure_code, TARVEN_HTTP_FAIL_MANIFEST);
    EXPECT_EQ(empty.message, "Manifest JSON is empty");
    EXPECT_EQ(result().status, TARVEN_E_STATE);
}

TEST_F(ManifestFetchTest, TheManifestsWarningsGoToTheLogInOrder) {
    std::string with_faults = manifest_text_;
    // Inserts two extra members before the last closing brace; the parser's own warnings for that
    // text are the expected log lines.
    with_faults.insert(with_faults.rfind('}'), ", \"agent\": [], \"plexor\": \"x\"");
    const std::vector<std::string> expected = parse_manifest(with_faults).warnings;
    ASSERT_EQ(expected.size(), 2u);
    ASSERT_EQ(run({Response::ok(with_faults)}).kind, TARVEN_STEP_DONE);
    // Both warnings reach the log, in the parser's order.
    EXPECT_THAT(host_.log.lines, ElementsAre(LogLine{3, expected[0]}, LogLine{3, expected[1]}));
}

TEST_F(ManifestFetchTest, TransportFailuresAndCancelsEndAtOnce) {
    // A manifest fetch does not retry: a refused connection ends it with no wait, worded
    // differently from a download's give-up sentence.
    const RecordedStep cut = run({Response::no_answer(TARVEN_TRANSFER_CONNECT_FAILED)});
    EXPECT_EQ(cut.failure_code, TARVEN_HTTP_FAIL_TRANSPORT);
    EXPECT_EQ(cut.message,
              "Failed to fetch manifest from " + url_ + ": the server refused the connection");
    EXPECT_TRUE(driver_->waits().empty());

    Response response = Response::ok(manifest_text_, 100);
    // A cancel after the first chunk ends the fetch with its own sentence.
    response.after_chunk = [](tarven_op* op, std::size_t) { tarven_op_cancel(op); };
    const RecordedStep cancelled = run({response});
    EXPECT_EQ(cancelled.failure_code, TARVEN_HTTP_FAIL_CANCELLED);
    EXPECT_EQ(cancelled.message, "Manifest fetch from " + url_ + " was cancelled.");
}

TEST_F(ManifestFetchTest, AFailureAfterARedirectNamesTheAddressGiven) {
    // The 404 after the redirect is reported against the address the caller gave, not the
    // redirected one.
    const RecordedStep last = run(
        {Response::status_only(302).header("Location", "/v2/m.json"), Response::status_only(404)});
    EXPECT_EQ(driver_->requests().at(1).url, "https://updates.example.net/v2/m.json");
    EXPECT_EQ(last.message, "Manifest fetch from " + url_ + " returned HTTP 404");
}

TEST_F(ManifestFetchTest, CreationChecksTheUserAgentThenTheEtag) {
    // 512 characters is the longest ETag accepted; 513, or one holding a carriage return, is
    // refused.
    etag_ = std::string(512, 'e');
    EXPECT_EQ(create(), TARVEN_OK);
    etag_ = std::string(513, 'e');
    EXPECT_EQ(create(), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "etag must be a single line of at most 512 characters");
    etag_ = "a\rb";
    EXPECT_EQ(create(), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "etag must be a single line of at most 512 characters");
    // create() does not touch user_agent, so this bad agent stays set; the ETag still holds a
    // carriage return, yet the agent's sentence is reported, so the agent is checked first.
    const std::string agent = "Bad\nAgent";
    params_.user_agent = view_of(agent);
    EXPECT_EQ(create(), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "user_agent must be printable ASCII of at most 128 characters");
}

TEST_F(ManifestFetchTest, AnAddressThatIsNotHttpsFailsAtTheFirstStep) {
    params_.struct_size = 4;  // every field takes its default: an empty address
    // Hence the sentence shows nothing between the colon and the bracket; creation succeeds and
    // the refusal comes at the first step.
    ASSERT_EQ(create(), TARVEN_OK) << error_.message;
    ExchangeDriver defaults(op_);
    EXPECT_EQ(defaults.run().message,
              "Refusing to fetch manifest over non-HTTPS URL:  (only https:// is allowed)");

    // Back to the full struct, so the url_ view is read again.
    params_.struct_size = sizeof params_;
    // A loopback http address is refused the same way, before any request.
    url_ = "http://127.0.0.1/manifest.json";
    const RecordedStep last = run({});
    EXPECT_EQ(last.failure_code, TARVEN_HTTP_FAIL_REFUSED);
    EXPECT_EQ(last.message, "Refusing to fetch manifest over non-HTTPS URL: " + url_ +
                                " (only https:// is allowed)");
    EXPECT_TRUE(driver_->requests().empty());
}

TEST_F(ManifestFetchTest, AManifestNeverHandedOverIsFreedWithTheOperation) {
    ASSERT_EQ(run({Response::ok(manifest_text_)}).kind, TARVEN_STEP_DONE);
    // The other result calls refuse a manifest fetch with a state error.
    tarven_buffer json{nullptr, 0};
    EXPECT_EQ(tarven_op_result_json(op_, &json, &error_), TARVEN_E_STATE);
    EXPECT_EQ(tarven_op_install_result(op_, &json, &error_), TARVEN_E_STATE);
    // The sanitizer build reports a leak if freeing the handle forgets it.
}

}  // namespace
}  // namespace tarven::test
