// The step machine through which every network step of the core passes. It
// states one GET request at a time, reads the response head (size cap,
// identity encoding only), follows redirects to https itself, words transport
// failures and honours cancels; a subclass says what to request and what to
// do with the answer.
//
// A subclass settles the operation from its hooks with `finish`, `fail` or
// `wait`, or asks for a request with `request_from_origin`:
//
//   void start() override {
//       if (!is_https()) return fail(TARVEN_HTTP_FAIL_REFUSED, "...");
//       request_from_origin({{"If-None-Match", etag_}});
//   }
//   int on_status(const ResponseHead& head) override {
//       if (head.status != 200) { fail(TARVEN_HTTP_FAIL_STATUS, "..."); return TARVEN_FLOW_STOP; }
//       return TARVEN_FLOW_CONTINUE;
//   }
//   int on_body(std::string_view chunk) override { body_ += chunk; return TARVEN_FLOW_CONTINUE; }
//   void on_transport_end(int result, std::string_view reason) override {
//       if (result != TARVEN_TRANSFER_COMPLETED)
//           return fail(TARVEN_HTTP_FAIL_TRANSPORT, transport_failure_text(result, reason));
//       finish();
//   }
#pragma once

#include <tarven/tarven.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ops/operation.hpp"
#include "ops/response_head.hpp"
#include "url/parsed_url.hpp"

namespace tarven {

struct HttpHeader {
    std::string name;
    std::string value;
};

// Time limits stated in each request, in milliseconds, and the redirects
// followed per start. A connect limit or redirect limit of 0 takes the
// defaults 10000 and 4; the other two are taken as given.
struct HttpLimits {
    std::uint32_t connect_ms = 0;
    std::uint32_t stall_ms = 0;
    std::uint32_t total_ms = 0;
    std::uint32_t redirect_limit = 0;
};

class HttpOperation : public Operation {
public:
    ~HttpOperation() override;

    void next(tarven_step& step) final;
    int http_head(int status, const tarven_http_header* headers, std::size_t count) final;
    int http_data(std::string_view chunk) final;
    void http_end(int result, std::string_view reason) final;
    // Status 13, "this operation has no manifest result".
    int manifest_result(tarven_manifest** out_manifest, int* out_not_modified,
                        tarven_view* out_etag, std::string& message) override;
    int http_status() const override { return static_cast<int>(http_status_); }

protected:
    // Throws std::invalid_argument for a user agent that is not printable
    // ASCII of at most 128 bytes. An address that does not parse is no error
    // here: `is_https` is then false and `start` refuses it.
    HttpOperation(const tarven_context& context, std::string_view url, std::string_view user_agent,
                  HttpLimits limits);

    // Called at the first step and after every wait: request or settle.
    virtual void start() = 0;
    // Every response but a followed redirect; returns a `tarven_flow`.
    virtual int on_status(const ResponseHead& head) = 0;
    // Each body chunk; returns a `tarven_flow`.
    virtual int on_body(std::string_view chunk) = 0;
    // The exchange ended and nothing was decided during it; must settle.
    virtual void on_transport_end(int result, std::string_view reason) = 0;
    // The subject of failure sentences, naming the operation and its address.
    virtual std::string describe() const = 0;
    // The message of a cancelled operation.
    virtual std::string cancel_text() const = 0;
    // First step of honouring a cancel: release or delete partial output.
    virtual void abandon_file() {}
    // Last step of every failure and of a cancel.
    virtual void close_file() {}

    // Requests the address given at creation again, with the redirect count
    // at 0 and these headers after the fixed ones.
    void request_from_origin(std::vector<HttpHeader> extra_headers);
    // Settles the operation as done.
    void finish();
    // Settles it as failed, then calls `close_file`.
    void fail(int failure_code, std::string message);
    // Settles it as waiting `wait_ms` before `start` is called again; 0 starts
    // again at once.
    void wait(std::uint32_t wait_ms);
    // Whether a hook already settled what follows the open exchange.
    bool decided() const noexcept { return decided_; }

    const tarven_context& context() const noexcept { return context_; }
    // The address exactly as the caller passed it; messages name it.
    const std::string& url() const noexcept { return url_; }
    bool is_https() const noexcept { return is_https_; }
    void set_accept(std::string accept) { accept_ = std::move(accept); }

private:
    enum class State : std::uint32_t { idle = 0, request = 1, wait = 2, done = 3, failed = 4 };

    void prepare_request();
    void emit_request(tarven_step& step);
    void emit_final(tarven_step& step) const;
    bool follow_redirect(const ResponseHead& head);
    int stop_body() noexcept;

    const tarven_context& context_;
    std::string user_agent_;
    std::string accept_ = "*/*";
    std::string url_;
    std::optional<ParsedUrl> origin_;
    ParsedUrl current_;
    bool is_https_ = false;
    HttpLimits limits_;
    std::uint32_t redirects_ = 0;
    std::vector<HttpHeader> extra_headers_;

    std::string request_url_;
    std::vector<HttpHeader> headers_;
    std::vector<tarven_http_header> header_views_;

    State state_ = State::idle;
    bool exchange_open_ = false;
    bool head_received_ = false;
    bool body_stopped_ = false;
    bool cancel_seen_ = false;
    bool decided_ = false;
    bool reprepare_ = false;
    std::uint32_t wait_ms_ = 0;
    std::uint32_t http_status_ = 0;
    int failure_code_ = 0;
    std::string message_;
};

// The sentence for an exchange that did not complete: the host's reason when
// it says something (trimmed, and not "null"), else a fixed sentence for the
// transfer result.
std::string transport_failure_text(int result, std::string_view reason);

}  // namespace tarven
