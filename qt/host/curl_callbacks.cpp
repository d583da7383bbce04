// libcurl's callbacks of one exchange: header lines become one response head
// per answer, body chunks go straight to the operation, and progress reports
// watch the cancel flag and the stall limit.
#include <string_view>

#include "qt/host/http_exchange.hpp"

namespace tarven::host::detail {
namespace {

constexpr std::string_view trailing_blanks = "\t\n\r ";
constexpr std::string_view leading_blanks = " \t";

std::string_view trimmed(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(leading_blanks);
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    const std::size_t last = text.find_last_not_of(trailing_blanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The number of the status line: up to three digits after its first space.
std::int32_t status_of(std::string_view line) noexcept {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return 0;
    std::int32_t status = 0;
    for (std::size_t i = space + 1; i < line.size() && i <= space + 3; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') break;
        status = status * 10 + (c - '0');
    }
    return status;
}

bool cancel_requested(const ExchangeState& state) noexcept {
    return state.cancel_flag != nullptr && state.cancel_flag->load(std::memory_order_relaxed);
}

// Hands the collected head to the operation; false when the transfer must end.
bool deliver_head(ExchangeState& state) {
    std::vector<tarven_http_header> views;
    views.reserve(state.headers.size());
    for (const auto& [name, value] : state.headers) {
        views.push_back({{name.data(), name.size()}, {value.data(), value.size()}});
    }
    int32_t flow = TARVEN_FLOW_CONTINUE;
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_op_http_head(state.operation, state.status, views.data(), views.size(), &flow,
                            &error) != TARVEN_OK) {
        state.delivery_failed = true;
        return false;
    }
    if (flow == TARVEN_FLOW_STOP) {
        state.stop_requested = true;
        return false;
    }
    return true;
}

}  // namespace

std::size_t on_curl_header(char* line_data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<ExchangeState*>(user);
    const std::size_t length = size * count;
    const std::string_view line(line_data, length);
    try {
        if (line.size() >= 5 && line.starts_with("HTTP/")) {
            state.headers.clear();
            state.head_delivered = false;
            state.status = status_of(line);
            return length;
        }
        const std::string_view text = trimmed(line);
        if (text.empty()) {
            // An interim answer (such as 100) is followed by the real one.
            if (state.status <= 199 || state.head_delivered) return length;
            state.head_delivered = true;
            return deliver_head(state) ? length : 0;
        }
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return length;
        state.headers.emplace_back(trimmed(text.substr(0, colon)), trimmed(text.substr(colon + 1)));
        return length;
    } catch (...) {
        state.delivery_failed = true;
        return 0;
    }
}

std::size_t on_curl_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<ExchangeState*>(user);
    const std::size_t length = size * count;
    int32_t flow = TARVEN_FLOW_CONTINUE;
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_op_http_data(state.operation, data, length, &flow, &error) != TARVEN_OK) {
        state.delivery_failed = true;
        return 0;
    }
    if (flow == TARVEN_FLOW_STOP) {
        state.stop_requested = true;
        return 0;
    }
    return length;
}

int on_curl_progress(void* user, std::int64_t, std::int64_t download_now, std::int64_t,
                     std::int64_t) {
    auto& state = *static_cast<ExchangeState*>(user);
    if (cancel_requested(state)) return 1;
    const auto now = std::chrono::steady_clock::now();
    if (download_now != state.last_byte_count) {
        state.last_byte_count = download_now;
        state.last_change = now;
        return 0;
    }
    // A limit of 0 asks for no stall watch, not for a stop at the first quiet report.
    if (state.stall_limit_ms == 0) return 0;
    if (now - state.last_change >= std::chrono::milliseconds(state.stall_limit_ms)) {
        state.stalled = true;
        return 1;
    }
    return 0;
}

}  // namespace tarven::host::detail
