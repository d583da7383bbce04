/*
 * Fetches one release-notes document and turns it into the result JSON the host reads. Parameters
 * are first copied into a Request, then derive_address picks the https address by kind, and
 * ChangelogFetch runs the HTTP exchange, gathering the body and reading it once the transfer
 * completes. A refused address does not stop the operation from being built: the constructor
 * settles its failure result at once and start only finishes. Failures that can still give a
 * result go through settle, and result_ready_ decides whether result_json has anything to hand
 * out.
 */
#include "ops/changelog_fetch.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "changelog/addresses.hpp"
#include "changelog/brand_list.hpp"
#include "changelog/changelog_error.hpp"
#include "changelog/feed.hpp"
#include "ops/changelog_result.hpp"
#include "ops/http_operation.hpp"
#include "ops/param_text.hpp"

namespace tarven {
namespace {

// Release notes are small; anything larger is not a feed.
constexpr std::size_t max_body_bytes = 8388608;
constexpr std::uint32_t default_limit_ms = 20000;

// Zero stands for unset: or_default(0) gives 20000, while or_default(5000) stays 5000.
std::uint32_t or_default(std::uint32_t value) { return value == 0 ? default_limit_ms : value; }

// Each of the three limits falls back to the default on its own, so a fetch can set only the total
// time and keep the default connect and stall times.
HttpLimits limits_of(const tarven_changelog_fetch_params& params) {
    HttpLimits limits;
    limits.connect_ms = or_default(params.connect_timeout_ms);
    limits.stall_ms = or_default(params.stall_timeout_ms);
    limits.total_ms = or_default(params.total_timeout_ms);
    return limits;
}

// Checked in the constructor rather than in read_request, so an unknown kind is refused only after
// the HTTP base has checked the user agent.
bool is_known_kind(std::uint32_t kind) {
    return kind == TARVEN_CHANGELOG_FEED || kind == TARVEN_CHANGELOG_BRANDS || kind == TARVEN_CHANGELOG_BRAND_FEED;
}

// Owned strings, so nothing refers back to caller memory after make_changelog_fetch returns.
struct Request {
    std::uint32_t kind = 0;
    std::string manifest_url;
    std::string lang;
    changelog::ChangelogBrand brand;
    std::string user_agent;
    HttpLimits limits;
};

// Each text field goes through param_text under its own name, in this order, before any address is
// derived; the limits are read last.
Request read_request(const tarven_changelog_fetch_params& params) {
    Request request;
    request.kind = params.kind;
    request.manifest_url = param_text(params.manifest_url, "manifest_url");
    request.lang = param_text(params.lang, "lang");
    request.brand.id = param_text(params.brand_id, "brand_id");
    request.brand.name = param_text(params.brand_name, "brand_name");
    request.brand.feed = param_text(params.brand_feed, "brand_feed");
    request.user_agent = param_text(params.user_agent, "user_agent");
    request.limits = limits_of(params);
    return request;
}

// The document's address, or the sentence of the address rule that refused
// it (then the address is empty).
struct Address {
    std::string url;
    std::string error;
};

// Only ChangelogError is caught and turned into an error sentence; any other exception leaves
// make_changelog_fetch. An unknown kind yields two empty strings, meaning no error, so only the
// constructor's kind check refuses it.
Address derive_address(const Request& request) {
    try {
        switch (request.kind) {
        case TARVEN_CHANGELOG_FEED:
            return {changelog::feed_address(request.manifest_url, request.lang), {}};
        case TARVEN_CHANGELOG_BRANDS:
            return {changelog::brand_list_address(request.manifest_url), {}};
        case TARVEN_CHANGELOG_BRAND_FEED:
            return {changelog::resolve_feed_address(request.manifest_url, request.brand, request.lang), {}};
        default:
            return {};
        }
    } catch (const changelog::ChangelogError& refused) {
        return {{}, refused.what()};
    }
}

class ChangelogFetch final : public HttpOperation {
public:
    // The base is built first from address.url, and only afterwards does address_ move that string
    // out; what_ names the document in the status and size messages.
    ChangelogFetch(const tarven_context& context, const Request& request, Address address)
        : HttpOperation(context, address.url, request.user_agent, request.limits),
          kind_(request.kind),
          brand_(request.brand),
          what_(kind_ == TARVEN_CHANGELOG_BRANDS ? "The changelog brand list" : "The changelog address"),
          address_(std::move(address.url)),
          address_error_(std::move(address.error)) {
        set_accept("application/json");
        // After the user agent, which the HTTP part checked first.
        if (!is_known_kind(kind_)) throw std::invalid_argument("kind must be one of TARVEN_CHANGELOG_*");
        // With a refused address the result is ready before the first step, and start then ends
        // the fetch without a request.
        if (!address_error_.empty()) {
            settle(address_error_);
            address_failed_ = true;
        }
    }

    // False until a result is settled or read, and false again after close_file.
    bool result_json(std::string& json) override {
        if (!result_ready_) return false;
        json = result_;
        return true;
    }

private:
    // A refused address ends done with its settled result, while a non-https address fails the
    // step itself and leaves no result; request_from_origin gets no extra headers.
    void start() override {
        if (address_failed_) return finish();
        if (!is_https()) {
            return fail(TARVEN_HTTP_FAIL_REFUSED, "Refusing to fetch the changelog over non-HTTPS URL: " +
                                                      address_ + " (only https:// is allowed)");
        }
        request_from_origin({});
    }

    // Any status other than 200 settles a failure such as "The changelog address returned HTTP 404
    // (<address>)." and stops. Clearing the body keeps only the body of the response being read.
    int on_status(const ResponseHead& head) override {
        if (head.status != 200) {
            settle(what_ + " returned HTTP " + std::to_string(head.status) + " (" + address_ + ").");
            finish();
            return TARVEN_FLOW_STOP;
        }
        body_.clear();
        return TARVEN_FLOW_CONTINUE;
    }

    int on_body(std::string_view chunk) override {
        // Written as a subtraction so it cannot overflow: body_ never grows past max_body_bytes,
        // so the difference never drops below zero. With 8 bytes of room left, a 9-byte chunk is
        // refused.
        if (chunk.size() > max_body_bytes - body_.size()) {
            settle(what_ + " is larger than " + std::to_string(max_body_bytes) + " bytes (" + address_ + ").");
            finish();
            return TARVEN_FLOW_STOP;
        }
        body_.append(chunk);
        return TARVEN_FLOW_CONTINUE;
    }

    // Either way the fetch ends done: an unreached address or a ChangelogError from reading the
    // body settles a failure, while a readable body becomes the result.
    void on_transport_end(int result, std::string_view reason) override {
        if (result != TARVEN_TRANSFER_COMPLETED) {
            settle("Could not reach " + address_ + " (" + transport_failure_text(result, reason) + ").");
        } else {
            try {
                result_ = read_document();
                result_ready_ = true;
            } catch (const changelog::ChangelogError& refused) {
                settle(refused.what());
            }
        }
        finish();
    }

    // A fetch that failed or was cancelled has no result, not even one
    // settled before.
    void close_file() override { result_ready_ = false; }

    std::string describe() const override { return "Changelog fetch from " + address_; }
    std::string cancel_text() const override { return describe() + " was cancelled."; }

    // For a brand's feed, check_feed_brand runs against the requested brand and address; a
    // ChangelogError from it is handled in on_transport_end like a parse error.
    std::string read_document() const {
        if (kind_ == TARVEN_CHANGELOG_BRANDS) return changelog_brands_result(changelog::parse_brand_list(body_));
        const changelog::ChangelogFeed feed = changelog::parse_feed(body_);
        if (kind_ == TARVEN_CHANGELOG_BRAND_FEED) changelog::check_feed_brand(feed, brand_, address_);
        return changelog_feed_result(feed);
    }

    // The result of a fetch that cannot deliver its document.
    void settle(std::string_view reason) {
        // A brand list that cannot be had still yields ok:true, with the built-in list and a note.
        // A feed yields ok:false with the reason. A later settle overwrites an earlier one.
        result_ = kind_ == TARVEN_CHANGELOG_BRANDS ? changelog_fallback_brands_result(reason)
                                                   : changelog_failure_result(reason);
        result_ready_ = true;
    }

    std::uint32_t kind_;
    changelog::ChangelogBrand brand_;
    std::string what_;
    std::string address_;
    std::string address_error_;
    // Set only when the address rule refused the address; start then makes no request.
    bool address_failed_ = false;
    std::string body_;
    std::string result_;
    bool result_ready_ = false;
};

}  // namespace

// read_request throws before any address is derived, while derive_address lets no ChangelogError
// out, so a bad address still produces an operation.
std::unique_ptr<Operation> make_changelog_fetch(const tarven_context& context,
                                                const tarven_changelog_fetch_params& params) {
    const Request request = read_request(params);
    return std::make_unique<ChangelogFetch>(context, request, derive_address(request));
}

}  // namespace tarven
