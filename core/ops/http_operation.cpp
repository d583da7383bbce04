/*
 * Drives an HTTP GET with redirects and waits as a sequence of steps for the host. next loops over
 * the state: idle calls start or rebuilds the request after a redirect, request emits an HTTP
 * step, wait emits a wait step, and done or failed emit the final step. During an exchange, the
 * hooks on_status, on_body and on_transport_end decide through finish, fail or wait, which set
 * decided_. After a decision the rest of the body is refused and http_end adds nothing. Redirects
 * are followed only to https targets and only up to redirect_limit.
 */
#include "ops/http_operation.hpp"

#include <stdexcept>
#include <utility>

#include "ops/user_agent.hpp"

namespace tarven {
namespace {

constexpr std::string_view get_method = "GET";

tarven_view view_of(std::string_view text) noexcept {
    return {text.data(), static_cast<std::uint64_t>(text.size())};
}

bool is_redirect(int status) noexcept {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

StateError no_exchange_open() {
    return StateError(
        "no HTTP exchange is open; call tarven_op_next and perform the HTTP step first");
}

}  // namespace

// The user agent is checked first, so an invalid one throws from construction. A URL that does not
// parse leaves origin_ empty and is_https_ false.
HttpOperation::HttpOperation(const tarven_context& context, std::string_view url,
                             std::string_view user_agent, HttpLimits limits)
    : context_(context),
      user_agent_(checked_user_agent(user_agent)),
      url_(url),
      origin_(parse_url(url)),
      limits_(limits) {
    // Zero means the default: 10000 ms to connect and 4 redirects. A limit of zero therefore
    // cannot turn redirects off.
    if (limits_.connect_ms == 0) limits_.connect_ms = 10000;
    if (limits_.redirect_limit == 0) limits_.redirect_limit = 4;
    is_https_ = origin_.has_value() && origin_->scheme == "https";
}

HttpOperation::~HttpOperation() = default;

void HttpOperation::next(tarven_step& step) {
    if (exchange_open_) {
        throw StateError("an HTTP exchange is open; finish it with tarven_op_http_end first");
    }
    // The loop repeats until a step is written. States that emit nothing, such as idle after start
    // or a zero wait, go round again.
    for (;;) {
        if (state_ == State::done || state_ == State::failed) return emit_final(step);
        // A cancel is checked on every turn before any state's work, so even a pending request or
        // wait becomes a cancelled failure. The continue then reaches emit_final.
        if (cancel_requested()) {
            abandon_file();
            if (state_ != State::done && state_ != State::failed) {
                fail(TARVEN_HTTP_FAIL_CANCELLED, cancel_text());
            }
            continue;
        }
        switch (state_) {
        case State::idle:
            // follow_redirect set reprepare_, so the request is rebuilt for the new URL without
            // calling start again.
            if (reprepare_) {
                reprepare_ = false;
                prepare_request();
            } else {
                start();
                // If start neither changed the state nor asked for a rebuild, the loop would spin
                // forever, so this throws instead.
                if (state_ == State::idle && !reprepare_) {
                    throw std::logic_error("start left the machine without a next step");
                }
            }
            break;
        case State::request:
            return emit_request(step);
        case State::wait:
            // The state returns to idle before the wait is emitted, so the call after the wait
            // runs start again. A zero wait skips the step and goes straight on to start.
            state_ = State::idle;
            if (wait_ms_ != 0) {
                step.kind = TARVEN_STEP_WAIT;
                step.wait_ms = wait_ms_;
                return;
            }
            break;
        case State::done:
        case State::failed:
            break;
        }
    }
}

int HttpOperation::http_head(int status, const tarven_http_header* headers, std::size_t count) {
    if (!exchange_open_) throw no_exchange_open();
    if (head_received_) throw StateError("the response headers were already delivered");
    head_received_ = true;
    http_status_ = static_cast<std::uint32_t>(status);
    // After a decision or a cancel the status is still recorded, but the head is not read.
    if (decided_ || cancel_requested()) return stop_body();

    const ReadHead read = read_response_head(status, headers, count);
    // The size and encoding checks run only when headers were delivered. A head counted above
    // max_response_head_bytes is refused as TARVEN_HTTP_FAIL_REFUSED.
    if (count > 0) {
        if (read.counted_bytes > max_response_head_bytes) {
            fail(TARVEN_HTTP_FAIL_REFUSED,
                 describe() + " was refused: the response headers are larger than 65536 bytes.");
            return stop_body();
        }
        const std::string& encoding = read.head.content_encoding;
        // Only an absent or identity encoding passes, matching the Accept-Encoding: identity that
        // prepare_request sends.
        if (!encoding.empty() && encoding != "identity") {
            fail(TARVEN_HTTP_FAIL_REFUSED, describe() +
                                               " was refused: the server answered with "
                                               "Content-Encoding " +
                                               encoding + ", which is not allowed.");
            return stop_body();
        }
    }
    // Redirect statuses are handled before on_status, so that hook never sees 301, 302, 303, 307
    // or 308. The body of a redirect is always stopped, whether the redirect is followed or fails.
    if (is_redirect(status)) {
        if (!follow_redirect(read.head)) {
            fail(TARVEN_HTTP_FAIL_REDIRECT,
                 describe() + " returned HTTP " + std::to_string(status));
        }
        return stop_body();
    }
    const int flow = on_status(read.head);
    // The body continues only when the hook asks for it and made no decision.
    if (flow == TARVEN_FLOW_CONTINUE && !decided_) return TARVEN_FLOW_CONTINUE;
    return stop_body();
}

int HttpOperation::http_data(std::string_view chunk) {
    if (!exchange_open_) throw no_exchange_open();
    if (!head_received_) throw StateError("the body arrived before the response headers");
    // Once stopped or decided, later chunks are refused without reaching on_body.
    if (body_stopped_ || decided_) return TARVEN_FLOW_STOP;
    if (cancel_requested()) {
        // cancel_seen_ makes http_end fail as cancelled once a cancel was seen mid-body.
        cancel_seen_ = true;
        return stop_body();
    }
    const int flow = on_body(chunk);
    if (flow == TARVEN_FLOW_CONTINUE && !decided_) return TARVEN_FLOW_CONTINUE;
    return stop_body();
}

void HttpOperation::http_end(int result, std::string_view reason) {
    if (!exchange_open_) throw no_exchange_open();
    exchange_open_ = false;
    // A decision made during the head or the body stands, and the transport result is ignored.
    if (decided_) return;
    if (cancel_requested() || cancel_seen_) {
        abandon_file();
        if (state_ != State::failed) fail(TARVEN_HTTP_FAIL_CANCELLED, cancel_text());
        return;
    }
    on_transport_end(result, reason);
    // on_transport_end must decide, or next would have no state to act on.
    if (!decided_) throw std::logic_error("handle_end left the machine without a next step");
}

int HttpOperation::manifest_result(tarven_manifest**, int*, tarven_view*, std::string& message) {
    message = "this operation has no manifest result";
    return TARVEN_E_STATE;
}

// Starts over from the parsed origin: the redirect count is reset and the extra headers are
// replaced. If the URL never parsed, current_ keeps its value.
void HttpOperation::request_from_origin(std::vector<HttpHeader> extra_headers) {
    if (origin_) current_ = *origin_;
    redirects_ = 0;
    extra_headers_ = std::move(extra_headers);
    prepare_request();
}

void HttpOperation::finish() {
    state_ = State::done;
    decided_ = true;
}

void HttpOperation::fail(int failure_code, std::string message) {
    state_ = State::failed;
    failure_code_ = failure_code;
    message_ = std::move(message);
    decided_ = true;
    // Failing also calls close_file.
    close_file();
}

void HttpOperation::wait(std::uint32_t wait_ms) {
    state_ = State::wait;
    wait_ms_ = wait_ms;
    decided_ = true;
}

// header_views_ point into headers_, so they are built only after headers_ is complete. A later
// push_back could reallocate headers_ and leave the views dangling.
void HttpOperation::prepare_request() {
    request_url_ = compose_url(current_);
    headers_.clear();
    headers_.push_back({"User-Agent", user_agent_});
    headers_.push_back({"Accept", accept_});
    headers_.push_back({"Accept-Encoding", "identity"});
    headers_.push_back({"Accept-Language", "*"});
    headers_.insert(headers_.end(), extra_headers_.begin(), extra_headers_.end());
    header_views_.clear();
    for (const HttpHeader& header : headers_) {
        header_views_.push_back({view_of(header.name), view_of(header.value)});
    }
    state_ = State::request;
    decided_ = false;
}

// The exchange flags are reset for each HTTP step.
void HttpOperation::emit_request(tarven_step& step) {
    body_stopped_ = false;
    exchange_open_ = true;
    head_received_ = false;
    cancel_seen_ = false;
    decided_ = false;
    step.kind = TARVEN_STEP_HTTP;
    step.method = view_of(get_method);
    step.url = view_of(request_url_);
    step.headers = header_views_.data();
    step.header_count = header_views_.size();
    step.connect_timeout_ms = limits_.connect_ms;
    step.stall_timeout_ms = limits_.stall_ms;
    step.total_timeout_ms = limits_.total_ms;
}

void HttpOperation::emit_final(tarven_step& step) const {
    if (state_ == State::done) {
        step.kind = TARVEN_STEP_DONE;
        return;
    }
    step.kind = TARVEN_STEP_FAILED;
    step.failure_code = failure_code_;
    step.message = view_of(message_);
}

bool HttpOperation::follow_redirect(const ResponseHead& head) {
    // Fails when there is no Location or the limit is reached. With a limit of 4, the fifth
    // redirect fails.
    if (head.location.empty() || redirects_ >= limits_.redirect_limit) return false;
    std::optional<ParsedUrl> target = resolve_url(current_, head.location);
    // Only https targets are followed, so an http Location fails even when the origin itself was
    // http.
    if (!target || target->scheme != "https") return false;
    current_ = std::move(*target);
    ++redirects_;
    decided_ = true;
    // reprepare_ makes next rebuild the request on its next idle turn instead of calling start.
    reprepare_ = true;
    state_ = State::idle;
    return true;
}

int HttpOperation::stop_body() noexcept {
    body_stopped_ = true;
    return TARVEN_FLOW_STOP;
}

std::string transport_failure_text(int result, std::string_view reason) {
    const std::string_view said = trim_header_value(reason);
    // The host's reason wins unless it is blank or the literal text "null". Otherwise each
    // transfer result maps to a fixed phrase.
    if (!said.empty() && said != "null") return std::string(said);
    switch (result) {
    case TARVEN_TRANSFER_CONNECT_FAILED:
        return "the server refused the connection";
    case TARVEN_TRANSFER_TLS_FAILED:
        return "the secure connection could not be established";
    case TARVEN_TRANSFER_STALLED:
    case TARVEN_TRANSFER_TIMED_OUT:
        return "the server did not answer in time";
    case TARVEN_TRANSFER_CANCELLED:
        return "it was interrupted";
    case TARVEN_TRANSFER_REFUSED:
        return "the server's answer could not be understood";
    case TARVEN_TRANSFER_BROKEN:
        return "the connection was closed before the whole answer arrived";
    default:
        return "the connection failed";
    }
}

}  // namespace tarven
