// The stepping protocol through the C entry points: argument refusals, every
// out-of-order call refused with its sentence (after which the operation still
// completes), repeated terminal steps, step records of older sizes, and no
// exception ever leaving an entry point.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "download_fixture.hpp"

namespace tarven::test {
namespace {

// Drives one operation through the C entry points by hand, playing the host's HTTP side with op_,
// body_, dest_, params_ and host_ from DownloadTest.
class SteppingTest : public DownloadTest {
protected:
    // Prepared once by tarven_error_init; each call reports into it, and each check reads the
    // latest code and message.
    tarven_error error_ = [] {
        tarven_error record;
        tarven_error_init(&record);
        return record;
    }();
    // Starts at -1, so a check for TARVEN_FLOW_CONTINUE shows the call really wrote it.
    std::int32_t flow_ = -1;

    // Requests the next step with the given record size (the current one by default) and fails the
    // test, printing the message, unless the call succeeds.
    tarven_step next_step(std::uint32_t size = TARVEN_STEP_SIZE) {
        tarven_step step{};
        step.struct_size = size;
        EXPECT_EQ(tarven_op_next(op_, &step, &error_), TARVEN_OK) << error_.message;
        return step;
    }
    // Sends one Content-Length equal to the body's size; 14 is the length of "Content-Length", and
    // `length` outlives the call that reads its view.
    int head(int status) {
        const std::string length = std::to_string(body_.size());
        const tarven_http_header header{{"Content-Length", 14}, {length.data(), length.size()}};
        return tarven_op_http_head(op_, status, &header, 1, &flow_, &error_);
    }
    int data(std::string_view bytes) {
        return tarven_op_http_data(op_, bytes.data(), bytes.size(), &flow_, &error_);
    }
    // No reason is passed, which the entry allows because its length is 0.
    int end(int result = TARVEN_TRANSFER_COMPLETED) {
        return tarven_op_http_end(op_, result, nullptr, 0, &error_);
    }
    void expect_state_error(int status, const char* sentence) {
        EXPECT_EQ(status, TARVEN_E_STATE);
        EXPECT_EQ(error_.code, TARVEN_E_STATE);
        EXPECT_STREQ(error_.message, sentence);
    }
};

constexpr const char* kNoExchange =
    "no HTTP exchange is open; call tarven_op_next and perform the HTTP step first";

TEST_F(SteppingTest, RefusesMissingArgumentsWithOneSentencePerEntry) {
    create();
    tarven_step step{};
    // A struct_size of 3 is refused and the record is not written, so its size still reads 3.
    step.struct_size = 3;
    EXPECT_EQ(tarven_op_next(op_, &step, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "op and out are required");
    EXPECT_EQ(step.struct_size, 3u);
    EXPECT_EQ(tarven_op_next(nullptr, &step, &error_), TARVEN_E_INVALID_ARGUMENT);

    // The sentence allows a null headers pointer only when count is 0; here count is 2.
    EXPECT_EQ(tarven_op_http_head(op_, 200, nullptr, 2, &flow_, &error_),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message,
                 "op and out_flow are required; headers needs a pointer unless count is 0");
    EXPECT_EQ(tarven_op_http_data(op_, nullptr, 1, &flow_, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message,
                 "op and out_flow are required; data needs a pointer unless length is 0");
    EXPECT_EQ(tarven_op_http_end(op_, 0, nullptr, 1, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "op is required; reason needs a pointer unless its length is 0");
    EXPECT_EQ(tarven_op_past_commit(op_, nullptr, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "op and out_past_commit are required");
    EXPECT_EQ(tarven_op_install_result(nullptr, nullptr, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "op and out_json are required");
    EXPECT_EQ(tarven_op_result_json(op_, nullptr, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "op and out_json are required");
    EXPECT_EQ(tarven_op_manifest_result(op_, nullptr, nullptr, nullptr, &error_),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "op, out_manifest, out_not_modified and out_etag are required");

    tarven_op_cancel(nullptr);
    tarven_op_free(nullptr);
}

TEST_F(SteppingTest, OutOfOrderCallsAreRefusedAndTheDownloadStillCompletes) {
    create();
    // Before tarven_op_next hands out an HTTP step no exchange is open, so head, data and end are
    // all refused with one sentence.
    expect_state_error(head(200), kNoExchange);
    expect_state_error(data("x"), kNoExchange);
    expect_state_error(end(), kNoExchange);

    ASSERT_EQ(next_step().kind, TARVEN_STEP_HTTP);
    tarven_step step{};
    step.struct_size = TARVEN_STEP_SIZE;
    // While an exchange is open, asking for the next step is refused too.
    expect_state_error(tarven_op_next(op_, &step, &error_),
                       "an HTTP exchange is open; finish it with tarven_op_http_end first");
    expect_state_error(data("x"), "the body arrived before the response headers");

    ASSERT_EQ(head(200), TARVEN_OK);
    EXPECT_EQ(flow_, TARVEN_FLOW_CONTINUE);
    // A second head is refused, yet body bytes are still taken afterwards.
    expect_state_error(head(200), "the response headers were already delivered");
    ASSERT_EQ(data(body_), TARVEN_OK);
    EXPECT_EQ(flow_, TARVEN_FLOW_CONTINUE);
    ASSERT_EQ(end(), TARVEN_OK);
    // Once end has closed the exchange, a second end finds none open.
    expect_state_error(end(), kNoExchange);

    // The refused calls did not disturb the operation: it finishes and the destination holds the
    // whole body.
    EXPECT_EQ(next_step().kind, TARVEN_STEP_DONE);
    EXPECT_EQ(read(dest_), body_);
}

TEST_F(SteppingTest, TheFinalStepRepeatsByteForByteAndIgnoresACancel) {
    url_ = "http://downloads.example/pack.jar";
    create();
    const tarven_step first = next_step();
    ASSERT_EQ(first.kind, TARVEN_STEP_FAILED);
    tarven_op_cancel(op_);
    const tarven_step again = next_step();
    // The whole record, including the message view's pointer, is the same after the cancel, so the
    // failed step is handed out again unchanged.
    EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
    EXPECT_EQ(std::string(again.message.data, again.message.length),
              "Refusing to download over non-HTTPS URL: http://downloads.example/pack.jar (only "
              "https:// is allowed)");
}

TEST_F(SteppingTest, OlderAndShorterStepRecordsGetOnlyTheirBytes) {
    create();
    tarven_step small{};
    // Every byte is filled with 0xAB first, so any write past the 8 bytes the caller allows would
    // show.
    std::memset(&small, 0xAB, sizeof small);
    small.struct_size = 8;
    ASSERT_EQ(tarven_op_next(op_, &small, &error_), TARVEN_OK);
    // struct_size reports the full current size although only 8 bytes were allowed; it and kind
    // fit within those 8 bytes.
    EXPECT_EQ(small.struct_size, TARVEN_STEP_SIZE);
    EXPECT_EQ(small.kind, TARVEN_STEP_HTTP);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&small);
    for (std::size_t i = 8; i < sizeof small; ++i)
        ASSERT_EQ(bytes[i], 0xAB) << "byte " << i;
    // After a 503 the next steps are a 2000 ms wait and then a new HTTP step with 4 headers, both
    // read through the older TARVEN_STEP_SIZE_0_3 record size.
    ASSERT_EQ(head(503), TARVEN_OK);
    ASSERT_EQ(end(), TARVEN_OK);

    const tarven_step wait = next_step(TARVEN_STEP_SIZE_0_3);
    EXPECT_EQ(wait.kind, TARVEN_STEP_WAIT);
    EXPECT_EQ(wait.wait_ms, 2000u);
    EXPECT_EQ(wait.struct_size, TARVEN_STEP_SIZE);
    const tarven_step http = next_step(TARVEN_STEP_SIZE_0_3);
    EXPECT_EQ(http.kind, TARVEN_STEP_HTTP);
    EXPECT_EQ(http.header_count, 4u);
}

TEST_F(SteppingTest, ResultEntriesOfADownloadAnswerThatItHasNone) {
    create();
    std::int32_t past_commit = -1;
    EXPECT_EQ(tarven_op_past_commit(op_, &past_commit, &error_), TARVEN_OK);
    EXPECT_EQ(past_commit, 0);
    tarven_buffer json{nullptr, 0};
    EXPECT_EQ(tarven_op_install_result(op_, &json, &error_), TARVEN_E_STATE);
    EXPECT_STREQ(error_.message,
                 "the operation has no install result yet (or is not an install operation)");
    EXPECT_EQ(tarven_op_result_json(op_, &json, &error_), TARVEN_E_STATE);
    EXPECT_STREQ(error_.message,
                 "the operation has no result yet (or is not an AI chat, Agent or changelog "
                 "operation)");
    // The refused calls leave the out buffer as it was.
    EXPECT_EQ(json.data, nullptr);
    tarven_manifest* manifest = nullptr;
    std::int32_t not_modified = -1;
    tarven_view etag{};
    EXPECT_EQ(tarven_op_manifest_result(op_, &manifest, &not_modified, &etag, &error_),
              TARVEN_E_STATE);
    EXPECT_STREQ(error_.message, "this operation has no manifest result");
    // On refusal not_modified is not written and keeps -1.
    EXPECT_EQ(not_modified, -1);
}

TEST_F(SteppingTest, NoExceptionLeavesAnEntryPoint) {
    // The callback throws a non-standard value during head; the entry point returns
    // TARVEN_E_INTERNAL with a fixed sentence instead of letting it escape.
    params_.progress = [](void*, std::uint64_t, std::uint64_t) { throw 42; };
    create();
    ASSERT_EQ(next_step().kind, TARVEN_STEP_HTTP);
    EXPECT_EQ(head(200), TARVEN_E_INTERNAL);
    EXPECT_STREQ(error_.message, "unknown exception");

    // The handle is cleared after freeing so nothing later uses it.
    tarven_op_free(op_);
    op_ = nullptr;
    params_.progress = [](void*, std::uint64_t, std::uint64_t) {
        // A std::exception's what() text becomes the message.
        throw std::runtime_error("the progress bar fell over");
    };
    create();
    ASSERT_EQ(next_step().kind, TARVEN_STEP_HTTP);
    EXPECT_EQ(head(200), TARVEN_E_INTERNAL);
    EXPECT_STREQ(error_.message, "the progress bar fell over");
    // The host still closes the exchange, and the operation can be freed.
    EXPECT_EQ(end(TARVEN_TRANSFER_CANCELLED), TARVEN_OK);
}

TEST_F(SteppingTest, FreeingWithAnExchangeOpenClosesThePartFile) {
    create();
    ASSERT_EQ(next_step().kind, TARVEN_STEP_HTTP);
    ASSERT_EQ(head(200), TARVEN_OK);
    ASSERT_EQ(data(body_.substr(0, 100)), TARVEN_OK);
    tarven_op_free(op_);
    op_ = nullptr;
    int opened = 0;
    int closed = 0;
    for (const FsCall& call : host_.fs.calls()) {
        // Only opens that returned 0 count, since a failed open leaves nothing to close.
        opened += call.member == FsMember::open && call.status == 0;
        closed += call.member == FsMember::close;
    }
    EXPECT_EQ(opened, closed);
    // The part file keeps exactly the 100 bytes delivered before the free.
    EXPECT_EQ(read(part_path()), body_.substr(0, 100));
}

}  // namespace
}  // namespace tarven::test
