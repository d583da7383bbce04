// One HTTP step of a core operation, carried out with libcurl's easy
// interface. The exchange never follows a redirect and never decodes a body
// (the operation does both jobs itself), applies the address policy before
// anything is sent and again to each address a connection is opened to, sends a credential in plain http only to a trusted
// program (peer_check.hpp), hands the response head, each body chunk and
// finally the transfer result to the operation, and watches for a stalled
// transfer.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"
#include "qt/host/trusted_peers.hpp"

namespace tarven::host::detail {

// The reason sent when the address policy refuses a URL.
inline constexpr std::string_view refused_url_reason =
    "only https is allowed, and plain http only to this computer";

// What libcurl's three callbacks of one exchange share.
struct ExchangeState {
    tarven_op* operation = nullptr;
    const std::atomic<bool>* cancel_flag = nullptr;
    // Status of the latest status line; 0 before one.
    std::int32_t status = 0;
    // Header lines of the current response head, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    bool head_delivered = false;
    // The operation answered a head or a chunk with TARVEN_FLOW_STOP.
    bool stop_requested = false;
    // tarven_op_http_head or tarven_op_http_data refused the call.
    bool delivery_failed = false;
    // The longest time without a received byte; 0 means no stall watch.
    std::uint32_t stall_limit_ms = 0;
    std::int64_t last_byte_count = -1;
    std::chrono::steady_clock::time_point last_change = std::chrono::steady_clock::now();
    // The progress callback ended the transfer for lack of progress.
    bool stalled = false;
    // The request was held back from a program of an untrusted user.
    bool peer_refused = false;
    // A name led to the refused server's address, and no connection was
    // made to it (socket_guard.hpp).
    bool address_refused = false;
};

// Performs `request` (an HTTP step: method, url, headers, limits) with `body`
// as its request body, and closes the exchange with exactly one
// tarven_op_http_end. `cancel_flag` may be NULL. A request that carries a
// credential in plain http to this computer goes only to a program of a user
// that `trusted` names. Everything the operation must learn goes to it
// through the core's entry points; the answer is true when the request was
// held back from an untrusted program (the operation learns of a refused
// transfer).
bool perform_http_step(const LinuxHost& host, tarven_op* operation, const tarven_step& request,
                       const char* body, std::size_t body_length,
                       const std::atomic<bool>* cancel_flag, const TrustedPeers& trusted = {});

// libcurl's header, write and transfer-info callbacks; `user` is the
// exchange's ExchangeState.
std::size_t on_curl_header(char* line, std::size_t size, std::size_t count, void* user);
std::size_t on_curl_body(char* data, std::size_t size, std::size_t count, void* user);
int on_curl_progress(void* user, std::int64_t download_total, std::int64_t download_now,
                     std::int64_t upload_total, std::int64_t upload_now);

// How a finished libcurl transfer is reported to the operation.
struct TransferVerdict {
    std::int32_t result;  // a tarven_transfer_result
    std::string reason;
};

// What the transfer's libcurl result and the exchange's state add up to.
// `curl_text` is libcurl's own sentence for the result; `elapsed_ms` the
// time since the transfer began.
TransferVerdict decide_transfer_result(int curl_code, const ExchangeState& state, bool cancelled,
                                       double elapsed_ms, std::uint32_t total_limit_ms,
                                       std::string_view curl_text);

}  // namespace tarven::host::detail
