// The operation that carries out one agent call: exactly one HTTP exchange,
// its answer collected within a byte cap and handed to a result callback.
// It follows no redirect, retries nothing and fails only when cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ops/operation.hpp"

namespace tarven {

// What the exchange sends.
struct ExchangeRequest {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::uint32_t connect_ms = 0;
    std::uint32_t stall_ms = 0;
    std::uint32_t total_ms = 0;
    std::uint64_t max_bytes = 0;
};

// (reached, status, body, over cap) -> the result JSON.
using ExchangeResultFn =
    std::function<std::string(bool reached, std::int32_t status, const std::string& body, bool over_cap)>;

// The failure code of the operation's one failure, a cancel.
inline constexpr std::int32_t exchange_cancelled_code = 10;

// An operation that sends `request` and ends done with `on_result`'s text.
std::unique_ptr<Operation> make_exchange_op(ExchangeRequest request, ExchangeResultFn on_result);

// An operation that is done from the start with `result_json`.
std::unique_ptr<Operation> make_finished_exchange_op(std::string result_json);

}  // namespace tarven
