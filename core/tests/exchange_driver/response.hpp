// One scripted answer to an operation's HTTP step: what a server and the
// host's HTTP client would have produced.
#pragma once

#include <tarven/tarven.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::test {

struct Header {
    std::string name;
    std::string value;
    bool operator==(const Header&) const = default;
};

struct Response {
    // False: no response arrived at all (the connection failed); only
    // `outcome` and `reason` are used.
    bool has_head = true;
    int status = 200;
    std::vector<Header> headers;
    std::vector<std::string> chunks;
    // The transfer result when every chunk was delivered.
    int outcome = TARVEN_TRANSFER_COMPLETED;
    // The transfer result when the operation answered TARVEN_FLOW_STOP, as a
    // real client reports a transfer it stopped.
    int stopped_outcome = TARVEN_TRANSFER_CANCELLED;
    std::string reason;
    // Runs after chunk `index` (from 0) was handed over, e.g. to cancel.
    std::function<void(tarven_op* op, std::size_t index)> after_chunk;

    // A 200 with Content-Length and the body in chunks of `chunk_size` bytes
    // (0: one chunk).
    static Response ok(std::string_view body, std::size_t chunk_size = 0);
    // A 206 that continues `whole` from byte `from`, with Content-Length and
    // Content-Range, in chunks of `chunk_size` bytes (0: one chunk).
    static Response partial(std::string_view whole, std::size_t from, std::size_t chunk_size = 0);
    // A bare status with no body.
    static Response status_only(int status);
    // No response: the exchange failed with `outcome`.
    static Response no_answer(int outcome, std::string reason = {});

    Response& header(std::string name, std::string value);
    // Replaces the body (without touching Content-Length).
    Response& body(std::string_view bytes, std::size_t chunk_size = 0);
    // Delivers only the first `bytes` bytes of the body, then ends with
    // `cut_outcome` (as a dropped connection would).
    Response& cut_after(std::size_t bytes, int cut_outcome = TARVEN_TRANSFER_BROKEN,
                        std::string cut_reason = {});
};

}  // namespace tarven::test
