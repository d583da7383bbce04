/*
 * Runs one HTTP step of a core operation on a fresh libcurl easy handle. perform_http_step checks
 * the URL against the address policy, builds the header list, and points the header, write and
 * progress callbacks at one shared ExchangeState. It attaches the socket guard, and for a
 * credential sent in plain http to loopback, the peer watch too. After curl_easy_perform it folds
 * libcurl's code and that state into a TransferVerdict and reports it with end_exchange. A refused
 * URL ends the exchange early and returns; every other path, thrown exceptions included, reaches
 * the final end_exchange.
 */
#include "qt/host/http_exchange.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "qt/host/peer_check.hpp"
#include "qt/host/socket_guard.hpp"
#include "qt/host/url_policy.hpp"

namespace tarven::host::detail {
namespace {

// Frees the handle on every way out of perform_http_step, exceptions included.
struct EasyHandleDeleter {
    void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyHandleDeleter>;

// Frees the whole header list on every way out, exceptions included.
struct HeaderListDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// call_once runs libcurl's global initialisation a single time, even when steps begin on several
// threads at once.
void initialise_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// A view with null data gives an empty view whatever its length, so that length is never read
// through a null pointer.
std::string_view view_of(const tarven_view& view) noexcept {
    return view.data == nullptr ? std::string_view{}
                                : std::string_view(view.data, static_cast<std::size_t>(view.length));
}

// curl_slist_append returns the list's head, which for a non-empty list is the pointer `list`
// already holds. release comes first because reset to that same pointer would otherwise free the
// list. On NULL the old list stays owned by `list` and is freed with it.
void append_header_line(HeaderList& list, const std::string& line) {
    curl_slist* longer = curl_slist_append(list.get(), line.c_str());
    if (longer == nullptr) throw std::bad_alloc();
    list.release();
    list.reset(longer);
}

// The step's headers as "Name: value" lines, in the step's order; NULL when
// there are none. With a body, an empty "Expect:" keeps libcurl from adding
// "Expect: 100-continue" to a large one and waiting for an answer before it
// sends the body. Throws std::bad_alloc when a line cannot be added.
HeaderList request_headers(const tarven_step& request, bool has_body) {
    HeaderList list;
    for (std::uint64_t i = 0; i < request.header_count; ++i) {
        std::string line(view_of(request.headers[i].name));
        line += ": ";
        line += view_of(request.headers[i].value);
        append_header_line(list, line);
    }
    if (has_body) append_header_line(list, "Expect:");
    return list;
}

void end_exchange(tarven_op* operation, std::int32_t result, std::string_view reason) {
    tarven_error error;
    tarven_error_init(&error);
    // A refusal here surfaces at the operation's next step.
    tarven_op_http_end(operation, result, reason.data(), reason.size(), &error);
}

// The handle keeps `headers`, `error_buffer` and `&state` after this returns, so all three must
// outlive curl_easy_perform.
void set_request_options(CURL* curl, const tarven_step& request, const std::string& url,
                         curl_slist* headers, const char* body, std::size_t body_length,
                         char* error_buffer, ExchangeState& state, bool loopback_http,
                         const std::string& ca_bundle_path) {
    const std::string_view method = view_of(request.method);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Redirects are the operation's business.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // With no body, POST still gets a non-null empty field. libcurl then sends zero bytes instead
    // of reading the body through a read callback.
    const char* fields = body_length > 0 ? body : "";
    // GET keeps libcurl's default method. Any verb other than GET or POST is set as a custom
    // request and gets a body only when one is given; a DELETE with no body sends no fields.
    if (method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_length));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, fields);
    } else if (method != "GET") {
        const std::string custom(method);
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, custom.c_str());  // libcurl copies it
        if (body_length > 0) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_length));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, fields);
        }
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_curl_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_curl_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    // Without this the transfer-info callback is never called, and neither the cancel flag nor the
    // stall limit would be watched.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_curl_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    // A proxy's CONNECT answer must never pass for the server's head.
    curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Bodies arrive exactly as sent; only chunked framing is removed.
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTP_TRANSFER_DECODING, 1L);
    curl_easy_setopt(curl, CURLOPT_AUTOREFERER, 0L);
    curl_easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    // The connection is closed after the transfer instead of being kept for reuse.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    // Plain http is allowed only when the URL was judged plain http to this computer; any redirect
    // protocol is https only.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopback_http ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Traffic to this computer never goes through a proxy; every other
    // address keeps the proxy settings of the environment.
    if (loopback_http) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // libcurl reads 0 in either timeout as no limit.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout_ms));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.total_timeout_ms));
    // With a bundle given, the CA directory is cleared, so only the bundle's certificates are
    // trusted.
    if (!ca_bundle_path.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca_bundle_path.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

}  // namespace

bool perform_http_step(const LinuxHost& host, tarven_op* operation, const tarven_step& request,
                       const char* body, std::size_t body_length,
                       const std::atomic<bool>* cancel_flag, const TrustedPeers& trusted) {
    initialise_curl_once();
    // Declared before the handle: libcurl may use them until it is cleaned up.
    char error_buffer[CURL_ERROR_SIZE + 1] = {};
    ExchangeState state;
    state.operation = operation;
    state.cancel_flag = cancel_flag;
    state.stall_limit_ms = request.stall_timeout_ms;
    // Declared before the handle as well, so they too outlive its cleanup.
    SocketGuard socket_guard;
    PeerWatch peer_watch(trusted, socket_guard);
    EasyHandle curl(curl_easy_init());

    TransferVerdict verdict;
    try {
        const std::string url(view_of(request.url));
        if (!is_url_allowed(url)) {
            end_exchange(operation, TARVEN_TRANSFER_REFUSED, refused_url_reason);
            return false;
        }
        const bool loopback_http = is_loopback_http_url(url);
        // May throw std::bad_alloc; the catch below reports that as TARVEN_TRANSFER_OTHER.
        const HeaderList headers = request_headers(request, body_length > 0);
        const auto start = std::chrono::steady_clock::now();
        bool cancelled = false;
        // A failed curl_easy_init still ends the exchange with a verdict, and a cancel already
        // raised is still passed on.
        if (!curl) {
            cancelled = cancel_flag != nullptr && cancel_flag->load();
            verdict = {TARVEN_TRANSFER_OTHER, "curl could not be initialised"};
        } else {
            set_request_options(curl.get(), request, url, headers.get(), body, body_length,
                                error_buffer, state, loopback_http, host.ca_bundle_path());
            socket_guard.attach(curl.get());
            // The peer watch is attached only for plain http to this computer that carries a
            // credential.
            if (loopback_http && carries_credential(request)) peer_watch.attach(curl.get());
            const CURLcode code = curl_easy_perform(curl.get());
            // Copied into the state before the verdict, which decide_transfer_result reads from
            // it.
            state.peer_refused = peer_watch.refused();
            state.address_refused = socket_guard.refused_address();
            const double elapsed_ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            cancelled = cancel_flag != nullptr && cancel_flag->load();
            // The error buffer holds libcurl's more specific message when it filled it; otherwise
            // libcurl's generic text for the code is used.
            const std::string_view curl_text =
                error_buffer[0] != '\0' ? std::string_view(error_buffer) : curl_easy_strerror(code);
            verdict = decide_transfer_result(code, state, cancelled, elapsed_ms,
                                             request.total_timeout_ms, curl_text);
        }
        // A refused head or chunk overrides whatever libcurl reported, since the operation did not
        // take all of the response.
        if (state.delivery_failed) verdict.result = TARVEN_TRANSFER_OTHER;
        // The cancel reaches the operation before the exchange's end does.
        if (cancelled) tarven_op_cancel(operation);
    } catch (...) {
        verdict = {TARVEN_TRANSFER_OTHER, "the exchange ran out of memory"};
    }
    end_exchange(operation, verdict.result, verdict.reason);
    // On the caught path this is whatever the flag held before the throw, false if the perform was
    // not reached.
    return state.peer_refused;
}

}  // namespace tarven::host::detail
