// The exchange's pieces that need no server: the status line, the stall
// watch and the decision on how a transfer ended.
#include <curl/curl.h>

#include <gtest/gtest.h>

#include "qt/host/http_exchange.hpp"

namespace {

using namespace tarven::host::detail;

// Hands one header line to the callback the way curl does, as one item of the line's length; curl
// treats any return other than that byte count as an error.
std::size_t feed(ExchangeState& state, std::string line) {
    return on_curl_header(line.data(), 1, line.size(), &state);
}

TEST(HeaderCallback, StatusLinesSetTheStatusAndStartAFreshHead) {
    // The status is read from the digits after the version, at most three of them: 20x gives 20,
    // 1000 gives 100, and a line with no code gives 0. Any status line also clears the previous
    // head's headers and its delivered flag.
    const struct {
        const char* line;
        std::int32_t status;
    } cases[] = {{"HTTP/2 404\r\n", 404},     {"HTTP/1.1 200 OK\r\n", 200},
                 {"HTTP/1.1\r\n", 0},         {"HTTP/1.1 20x\r\n", 20},
                 {"HTTP/1.0 1000 x\r\n", 100}};
    for (const auto& c : cases) {
        ExchangeState state;
        state.headers.emplace_back("Old", "header");
        state.head_delivered = true;
        // The whole line is reported as consumed, whatever its content.
        EXPECT_EQ(feed(state, c.line), std::string(c.line).size());
        EXPECT_EQ(state.status, c.status) << c.line;
        EXPECT_TRUE(state.headers.empty());
        EXPECT_FALSE(state.head_delivered);
    }
}

TEST(HeaderCallback, CollectsTrimmedNameValuePairsAndSkipsLinesWithoutAColon) {
    ExchangeState state;
    feed(state, "HTTP/1.1 100 Continue\r\n");
    feed(state, "\r\n");  // an interim answer's end delivers nothing
    EXPECT_FALSE(state.head_delivered);
    feed(state, "HTTP/1.1 200 OK\r\n");
    feed(state, "  ETag :  \"v1\" \t\r\n");
    feed(state, "no colon here\r\n");
    feed(state, "X-Empty:\r\n");
    feed(state, "X-Two: a: b\r\n");
    // Whitespace around name and value is trimmed and the line ending dropped. Only the first
    // colon splits, so "a: b" keeps its own colon. The colonless line is skipped, and an empty
    // value is kept.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ETag", "\"v1\""}, {"X-Empty", ""}, {"X-Two", "a: b"}};
    EXPECT_EQ(state.headers, expected);
}

TEST(ProgressCallback, StopsForACancelAndForAStall) {
    std::atomic<bool> cancel{false};
    ExchangeState state;
    state.cancel_flag = &cancel;
    state.stall_limit_ms = 50;
    EXPECT_EQ(on_curl_progress(&state, 0, 0, 0, 0), 0);
    EXPECT_EQ(on_curl_progress(&state, 0, 10, 0, 0), 0);
    EXPECT_EQ(state.last_byte_count, 10);
    // Once the count has moved to 10, an unchanged count stops the transfer only when last_change
    // is more than the 50 ms limit old: 49 ms keeps going, and 51 ms returns 1 and marks stalled.
    // An unchanged count leaves last_change alone, which is why the two shifts add up.
    state.last_change -= std::chrono::milliseconds(49);
    EXPECT_EQ(on_curl_progress(&state, 0, 10, 0, 0), 0);
    state.last_change -= std::chrono::milliseconds(2);
    EXPECT_EQ(on_curl_progress(&state, 0, 10, 0, 0), 1);
    EXPECT_TRUE(state.stalled);

    ExchangeState cancelled;
    cancelled.cancel_flag = &cancel;
    cancel = true;
    // A set cancel flag stops the transfer at once without marking a stall, so the verdict can
    // tell the two apart.
    EXPECT_EQ(on_curl_progress(&cancelled, 0, 5, 0, 0), 1);
    EXPECT_FALSE(cancelled.stalled);
}

TEST(ProgressCallback, AStallLimitOfZeroNeverStops) {
    ExchangeState state;
    state.stall_limit_ms = 0;
    EXPECT_EQ(on_curl_progress(&state, 0, 10, 0, 0), 0);
    // With a limit of zero, even an hour without new bytes does not stop the transfer.
    state.last_change -= std::chrono::hours(1);
    EXPECT_EQ(on_curl_progress(&state, 0, 10, 0, 0), 0);
    EXPECT_FALSE(state.stalled);
}

// Rows follow the order in which the cases are tried. Curl success gives 0 even when cancelled or
// stalled. A stall abort gives 3 with its own sentence. A stop request, a callback abort without a
// stall, or a cancel gives 5. The remaining curl codes map to 1 (resolve), 2 (TLS), 3 or 4
// (timeout), 6 (protocol), 7 (receive) and 8 (send).
TEST(TransferVerdict, FirstMatchWins) {
    ExchangeState plain;
    ExchangeState stalled;
    stalled.stalled = true;
    ExchangeState stopped;
    stopped.stop_requested = true;
    const struct {
        int code;
        const ExchangeState* state;
        bool cancelled;
        // elapsed_ms and total_ms matter only for timeouts. 59950 of 60000 ms, or any time against
        // a total of 0, counts as the total limit reached (4); 5000 or 59899 of 60000 ms gives 3.
        double elapsed_ms;
        std::uint32_t total_ms;
        std::int32_t result;
        const char* reason;
    } cases[] = {
        {CURLE_OK, &stalled, true, 0, 0, 0, ""},
        {CURLE_ABORTED_BY_CALLBACK, &stalled, false, 0, 0, 3, "the server stopped sending data"},
        {CURLE_WRITE_ERROR, &stopped, false, 0, 0, 5, ""},
        {CURLE_ABORTED_BY_CALLBACK, &plain, false, 0, 0, 5, ""},
        {CURLE_COULDNT_CONNECT, &plain, true, 0, 0, 5, ""},
        {CURLE_COULDNT_RESOLVE_PROXY, &plain, false, 0, 0, 1, "curl says"},
        {CURLE_COULDNT_RESOLVE_HOST, &plain, false, 0, 0, 1, "curl says"},
        {CURLE_COULDNT_CONNECT, &plain, false, 0, 0, 1, "curl says"},
        {CURLE_PEER_FAILED_VERIFICATION, &plain, false, 0, 0, 2, "curl says"},
        {CURLE_SSL_CACERT_BADFILE, &plain, false, 0, 0, 2, "curl says"},
        {CURLE_SSL_ISSUER_ERROR, &plain, false, 0, 0, 2, "curl says"},
        {CURLE_OPERATION_TIMEDOUT, &plain, false, 5000, 60000, 3, "curl says"},
        {CURLE_OPERATION_TIMEDOUT, &plain, false, 59899, 60000, 3, "curl says"},
        {CURLE_OPERATION_TIMEDOUT, &plain, false, 59950, 60000, 4, "curl says"},
        {CURLE_OPERATION_TIMEDOUT, &plain, false, 10, 0, 4, "curl says"},
        {CURLE_UNSUPPORTED_PROTOCOL, &plain, false, 0, 0, 6, "curl says"},
        {CURLE_WEIRD_SERVER_REPLY, &plain, false, 0, 0, 6, "curl says"},
        {CURLE_PARTIAL_FILE, &plain, false, 0, 0, 7, "curl says"},
        {CURLE_GOT_NOTHING, &plain, false, 0, 0, 7, "curl says"},
        {CURLE_RECV_ERROR, &plain, false, 0, 0, 7, "curl says"},
        {CURLE_SEND_ERROR, &plain, false, 0, 0, 8, "curl says"},
    };
    for (const auto& c : cases) {
        // The same curl message goes in every time, so a reason equal to it shows that curl's text
        // was passed through; success, stop and cancel carry no reason.
        const TransferVerdict verdict = decide_transfer_result(
            c.code, *c.state, c.cancelled, c.elapsed_ms, c.total_ms, "curl says");
        EXPECT_EQ(verdict.result, c.result) << "curl code " << c.code;
        EXPECT_EQ(verdict.reason, c.reason) << "curl code " << c.code;
    }
}

}  // namespace
