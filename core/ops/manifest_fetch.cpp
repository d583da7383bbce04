/*
 * Builds the manifest fetch, an HttpOperation whose hooks send one conditional GET to the creation
 * address, cap the body and parse it into a manifest. `start` refuses non-https addresses or asks
 * for the origin with If-None-Match when an ETag was given. `on_status` settles a 304 at once,
 * refuses other non-200 answers and oversized Content-Length, and `on_body` accumulates the body
 * under the same cap. `on_transport_end` parses the body, logs its warnings and finishes. Only
 * then does `manifest_result` hand the result over.
 */
#include "ops/manifest_fetch.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "capi/context.hpp"
#include "manifest/reader.hpp"
#include "ops/http_operation.hpp"
#include "ops/manifest_handle.hpp"
#include "ops/param_text.hpp"

namespace tarven {
namespace {

// Body cap used when the caller's max_bytes is 0.
constexpr std::uint32_t default_max_bytes = 8388608;

// A stall or total limit of 0 becomes 20000 here, while connect and redirect limits of 0 pass
// through for HttpOperation to replace with its own defaults.
HttpLimits limits_of(const tarven_manifest_fetch_params& params) {
    HttpLimits limits;
    limits.connect_ms = params.connect_timeout_ms;
    limits.stall_ms = params.stall_timeout_ms == 0 ? 20000 : params.stall_timeout_ms;
    limits.total_ms = params.total_timeout_ms == 0 ? 20000 : params.total_timeout_ms;
    limits.redirect_limit = params.max_redirects;
    return limits;
}

class ManifestFetch final : public HttpOperation {
public:
    ManifestFetch(const tarven_context& context, const tarven_manifest_fetch_params& params,
                  std::string_view url, std::string_view user_agent, std::string_view etag)
        : HttpOperation(context, url, user_agent, limits_of(params)),
          sent_etag_(etag),
          max_bytes_(params.max_bytes == 0 ? default_max_bytes : params.max_bytes) {}

    // The manifest is released to the caller, so a second call hands over a null manifest. The
    // ETag view points into this operation's storage and lasts only as long as the operation does.
    int manifest_result(tarven_manifest** out_manifest, int* out_not_modified,
                        tarven_view* out_etag, std::string& message) override {
        if (!has_result_) {
            message = "the manifest fetch has not finished successfully";
            return TARVEN_E_STATE;
        }
        *out_not_modified = not_modified_ ? 1 : 0;
        *out_manifest = manifest_.release();
        *out_etag = {etag_.data(), static_cast<std::uint64_t>(etag_.size())};
        return TARVEN_OK;
    }

private:
    void start() override {
        if (!is_https()) {
            return fail(TARVEN_HTTP_FAIL_REFUSED,
                        "Refusing to fetch manifest over non-HTTPS URL: " + url() +
                            " (only https:// is allowed)");
        }
        std::vector<HttpHeader> extra;
        if (!sent_etag_.empty()) extra.push_back({"If-None-Match", sent_etag_});
        request_from_origin(std::move(extra));
    }

    // A 304 counts as not modified only when an ETag was sent; without one it falls through to the
    // non-200 failure below.
    int on_status(const ResponseHead& head) override {
        if (head.status == 304 && !sent_etag_.empty()) {
            not_modified_ = true;
            has_result_ = true;
            finish();
            return TARVEN_FLOW_STOP;
        }
        if (head.status != 200) {
            fail(TARVEN_HTTP_FAIL_STATUS,
                 describe() + " returned HTTP " + std::to_string(head.status));
            return TARVEN_FLOW_STOP;
        }
        // A missing or unreadable Content-Length is -1 and passes this check, so on_body's running
        // check is then the only cap.
        if (head.content_length > static_cast<std::int64_t>(max_bytes_)) {
            refuse_size();
            return TARVEN_FLOW_STOP;
        }
        etag_ = head.etag;
        // Starts each answered response from an empty buffer and reserves the announced length,
        // which the check above keeps within max_bytes_.
        body_.clear();
        if (head.content_length > 0) body_.reserve(static_cast<std::size_t>(head.content_length));
        return TARVEN_FLOW_CONTINUE;
    }

    int on_body(std::string_view chunk) override {
        // The sum is checked before appending, so the buffer never exceeds the cap: with the
        // default 8388608, a body of 8388000 bytes followed by a 1000-byte chunk is refused.
        if (body_.size() + chunk.size() > max_bytes_) {
            refuse_size();
            return TARVEN_FLOW_STOP;
        }
        body_.append(chunk);
        return TARVEN_FLOW_CONTINUE;
    }

    void on_transport_end(int result, std::string_view reason) override {
        if (result != TARVEN_TRANSFER_COMPLETED) {
            return fail(TARVEN_HTTP_FAIL_TRANSPORT, "Failed to fetch manifest from " + url() +
                                                        ": " +
                                                        transport_failure_text(result, reason));
        }
        // A parse failure settles as a manifest failure carrying the parser's sentence, and no
        // result is kept.
        std::unique_ptr<tarven_manifest> parsed;
        try {
            parsed.reset(new tarven_manifest{parse_manifest(body_)});
        } catch (const ManifestError& refused) {
            return fail(TARVEN_HTTP_FAIL_MANIFEST, refused.what());
        }
        for (const std::string& warning : parsed->manifest.warnings) {
            host_log(&context(), 3, warning);
        }
        manifest_ = std::move(parsed);
        has_result_ = true;
        finish();
    }

    std::string describe() const override { return "Manifest fetch from " + url(); }
    std::string cancel_text() const override { return describe() + " was cancelled."; }

    void refuse_size() {
        fail(TARVEN_HTTP_FAIL_REFUSED, describe() + " was refused: the manifest is larger than " +
                                           std::to_string(max_bytes_) + " bytes.");
    }

    std::string sent_etag_;
    std::uint64_t max_bytes_;
    std::string body_;
    std::string etag_;
    std::unique_ptr<tarven_manifest> manifest_;
    bool not_modified_ = false;
    bool has_result_ = false;
};

// The size counts bytes, and a value holding either CR or LF is refused.
void check_etag(std::string_view etag) {
    if (etag.find_first_of("\r\n") != std::string_view::npos || etag.size() > 512) {
        throw std::invalid_argument("etag must be a single line of at most 512 characters");
    }
}

}  // namespace

std::unique_ptr<Operation> make_manifest_fetch(const tarven_context& context,
                                               const tarven_manifest_fetch_params& params) {
    const std::string_view url = param_text(params.url, "url");
    const std::string_view user_agent = param_text(params.user_agent, "user_agent");
    const std::string_view etag = param_text(params.etag, "etag");
    // The operation is built before the ETag is checked so that the user-agent refusal, thrown by
    // the base constructor, comes before the ETag refusal, matching the documented order.
    auto fetch = std::make_unique<ManifestFetch>(context, params, url, user_agent, etag);
    check_etag(etag);
    return fetch;
}

}  // namespace tarven
