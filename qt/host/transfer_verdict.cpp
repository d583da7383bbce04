/*
 * Maps a finished libcurl transfer to the core's transfer outcome and a reason text. The flags the
 * exchange recorded are checked before libcurl's code, in this order: address refusal, peer
 * refusal, stall, stop request, then cancellation. A transfer that a callback stopped reaches this
 * point with only libcurl's own error code, so the flags decide why it stopped. Only after that is
 * the code itself sorted into families.
 */
#include <curl/curl.h>

#include "qt/host/http_exchange.hpp"
#include "qt/host/peer_check.hpp"

namespace tarven::host::detail {

TransferVerdict decide_transfer_result(int curl_code, const ExchangeState& state, bool cancelled,
                                       double elapsed_ms, std::uint32_t total_limit_ms,
                                       std::string_view curl_text) {
    const std::string text(curl_text);
    // A successful transfer counts as completed whatever flags were set along the way.
    if (curl_code == CURLE_OK) return {TARVEN_TRANSFER_COMPLETED, {}};
    // Refused as the URL policy refuses the address itself, and with its words.
    if (state.address_refused) return {TARVEN_TRANSFER_REFUSED, std::string(refused_url_reason)};
    if (state.peer_refused) return {TARVEN_TRANSFER_REFUSED, std::string(untrusted_peer_reason)};
    if (state.stalled) return {TARVEN_TRANSFER_STALLED, "the server stopped sending data"};
    if (state.stop_requested) return {TARVEN_TRANSFER_CANCELLED, {}};
    // CURLE_ABORTED_BY_CALLBACK with no flag set above is taken as a cancel, and so is any failure
    // while `cancelled` holds.
    if (curl_code == CURLE_ABORTED_BY_CALLBACK || cancelled) return {TARVEN_TRANSFER_CANCELLED, {}};
    switch (curl_code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return {TARVEN_TRANSFER_CONNECT_FAILED, text};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR: return {TARVEN_TRANSFER_TLS_FAILED, text};
        // With total_limit_ms 30000, a time-out at 29,950 ms counts as the total limit running
        // out, while one at 10,000 ms counts as stalled. With a limit of 0, every time-out is
        // TIMED_OUT.
        case CURLE_OPERATION_TIMEDOUT: {
            // Only a time-out near the total limit is that limit running out;
            // an earlier one is the connect limit or a silent server.
            const bool total_ran_out =
                total_limit_ms == 0 || elapsed_ms >= static_cast<double>(total_limit_ms) - 100.0;
            return {total_ran_out ? TARVEN_TRANSFER_TIMED_OUT : TARVEN_TRANSFER_STALLED, text};
        }
        case CURLE_UNSUPPORTED_PROTOCOL:
        // A scheme libcurl does not handle, or a reply it cannot read as HTTP, is reported as
        // refused, with libcurl's text.
        case CURLE_WEIRD_SERVER_REPLY: return {TARVEN_TRANSFER_REFUSED, text};
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR: return {TARVEN_TRANSFER_BROKEN, text};
        default: return {TARVEN_TRANSFER_OTHER, text};
    }
}

}  // namespace tarven::host::detail
