/*
 * Turns a download parameter record into DownloadSettings, checks those settings against the
 * context, and computes the wait between attempts. read_download_settings copies each text field
 * through param_text and lower-cases both digests. It also puts a default in place of every
 * numeric field that is zero and has one. check_download_settings then reads only the settled
 * values, so a caller that leaves a field zero is checked against its default.
 */
#include "ops/download_settings.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "capi/context.hpp"
#include "ops/param_text.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// Only lower-case hex digits pass, which is why both digests are lower-cased when read. A wrong
// length fails before any character is examined.
bool is_hex_digits(std::string_view text, std::size_t count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Zero means "not given". A stall_timeout_ms of 0 becomes 30000, while any nonzero value, even 1,
// is kept as it is.
template <class T>
T or_default(T value, T fallback) {
    return value == 0 ? fallback : value;
}

}  // namespace

DownloadSettings read_download_settings(const tarven_download_params& params) {
    DownloadSettings settings;
    settings.url = param_text(params.url, "url");
    settings.dest_path = param_text(params.dest_path, "dest_path");
    settings.sha256_hex = java::ascii_lower(param_text(params.sha256_hex, "sha256_hex"));
    settings.sha512_hex = java::ascii_lower(param_text(params.sha512_hex, "sha512_hex"));
    settings.user_agent = param_text(params.user_agent, "user_agent");
    // connect_ms and redirect_limit keep zero here. HttpOperation's constructor replaces a zero
    // connect_ms with 10000 and a zero redirect_limit with 4.
    settings.limits.connect_ms = params.connect_timeout_ms;
    settings.limits.stall_ms = or_default(params.stall_timeout_ms, 30000u);
    settings.limits.total_ms = or_default(params.total_timeout_ms, 600000u);
    settings.limits.redirect_limit = params.max_redirects;
    settings.expected_size = params.expected_size;
    settings.max_tries = or_default(params.max_attempts, 6u);
    // verify_restarts has no default, so zero stays zero.
    settings.verify_retries = params.verify_restarts;
    settings.backoff_ms = or_default(params.retry_delay_ms, 1000u);
    settings.progress_bytes = or_default(params.progress_step_bytes, 65536u);
    settings.progress_interval_ms = or_default(params.progress_interval_ms, 100u);
    settings.remove_part_on_cancel = (params.flags & TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL) != 0;
    settings.progress = params.progress;
    settings.progress_user = params.user;
    return settings;
}

void check_download_settings(const tarven_context& context, const DownloadSettings& settings) {
    if (fs_service(&context) == nullptr) {
        throw std::invalid_argument("downloads need the host file system service");
    }
    if (settings.dest_path.empty()) throw std::invalid_argument("dest_path is required");
    if (settings.expected_size <= 0)
        throw std::invalid_argument("expected_size must be above zero");
    // An empty sha256 passes only when a sha512 is given, so at least one digest is always
    // required. A sha256 that is present must be exactly 64 digits.
    const bool sha256_ok = settings.sha256_hex.empty() ? !settings.sha512_hex.empty()
                                                       : is_hex_digits(settings.sha256_hex, 64);
    if (!sha256_ok) throw std::invalid_argument("sha256_hex must be 64 hexadecimal digits");
    if (!settings.sha512_hex.empty() && !is_hex_digits(settings.sha512_hex, 128)) {
        throw std::invalid_argument("sha512_hex must be 128 hexadecimal digits when present");
    }
}

std::uint32_t retry_delay_ms(std::uint32_t backoff_ms, std::uint32_t tries,
                             std::int64_t retry_after_ms) {
    // The shift stops at 6, so the base grows at most 64-fold, and the 64-bit width keeps that
    // from overflowing. With backoff 1000 and tries 3 the delay is 8000 ms. With tries 10 it is
    // 64000 ms, which the next line cuts to 60000.
    std::uint64_t delay = std::uint64_t{backoff_ms} << std::min<std::uint32_t>(tries, 6);
    delay = std::min<std::uint64_t>(delay, 60000);
    // A positive Retry-After replaces the computed delay only when it is longer, and the 60000 cap
    // does not apply to it: 120000 beats 60000. A zero or negative value is ignored.
    if (retry_after_ms > 0 && static_cast<std::uint64_t>(retry_after_ms) > delay) {
        delay = static_cast<std::uint64_t>(retry_after_ms);
    }
    // A very large Retry-After is clamped to the largest 32-bit value rather than wrapped.
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(delay, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace tarven
