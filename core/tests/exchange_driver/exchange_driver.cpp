/*
 * Implements the exchange driver. `run` loops over tarven_op_next through `next`, which records
 * each step, and answers HTTP steps through `answer`. `answer` pops the front of the script and
 * feeds its head, chunks and end into the op's http entry points. `check` turns any non-OK status
 * into a test failure and stores its status and message; `run` stops as soon as one is stored.
 * Hooks are keyed by the 1-based count of next calls and run just before that call.
 */
#include "exchange_driver/exchange_driver.hpp"

#include <gtest/gtest.h>

#include "support/c_view.hpp"

namespace tarven::test {
namespace {

// A null view gives an empty string whatever its length.
std::string text_of(const tarven_view& view) {
    if (view.data == nullptr) return {};
    return std::string(view.data, static_cast<std::size_t>(view.length));
}

// Only A-Z are folded, by adding 32 to reach a-z; any other byte must match exactly.
bool same_ascii_case_folded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// `size` is the struct_size handed to tarven_op_next; a smaller struct is treated as lacking
// http_body, so that member is read only when size reaches TARVEN_STEP_SIZE.
RecordedStep record(const tarven_step& step, std::uint32_t size) {
    RecordedStep recorded;
    recorded.kind = step.kind;
    recorded.method = text_of(step.method);
    recorded.url = text_of(step.url);
    // Header views are copied into owned strings, so a RecordedStep holds no pointers into the
    // step.
    for (std::uint64_t i = 0; i < step.header_count; ++i) {
        recorded.headers.push_back({text_of(step.headers[i].name), text_of(step.headers[i].value)});
    }
    recorded.connect_ms = step.connect_timeout_ms;
    recorded.stall_ms = step.stall_timeout_ms;
    recorded.total_ms = step.total_timeout_ms;
    if (size >= TARVEN_STEP_SIZE) recorded.body = text_of(step.http_body);
    recorded.wait_ms = step.wait_ms;
    recorded.failure_code = step.failure_code;
    recorded.message = text_of(step.message);
    return recorded;
}

}  // namespace

// A linear scan: the first match wins when a name repeats.
std::optional<std::string> RecordedStep::header(std::string_view name) const {
    for (const Header& candidate : headers) {
        if (same_ascii_case_folded(candidate.name, name)) return candidate.value;
    }
    return std::nullopt;
}

ExchangeDriver& ExchangeDriver::then(Response response) {
    script_.push_back(std::move(response));
    return *this;
}

// A second hook for the same call number replaces the first.
ExchangeDriver& ExchangeDriver::before_next(int call, std::function<void(tarven_op*)> hook) {
    hooks_[call] = std::move(hook);
    return *this;
}

ExchangeDriver& ExchangeDriver::step_size(std::uint32_t size) {
    step_size_ = size;
    return *this;
}

// Records the latest failure and adds a non-fatal gtest failure, so the test goes on and `run`
// decides to stop.
bool ExchangeDriver::check(int status, const tarven_error& error, std::string_view entry) {
    if (status == TARVEN_OK) return true;
    failed_status_ = status;
    failed_message_ = error.message;
    ADD_FAILURE() << entry << " answered status " << status << ": " << error.message;
    return false;
}

RecordedStep ExchangeDriver::next() {
    // Counted before the lookup, so the first call is number 1 as before_next expects.
    ++next_calls_;
    if (auto hook = hooks_.find(next_calls_); hook != hooks_.end()) hook->second(op_);
    tarven_step step{};
    step.struct_size = step_size_;
    tarven_error error;
    tarven_error_init(&error);
    // A failed next returns an empty step and adds nothing to steps_.
    if (!check(tarven_op_next(op_, &step, &error), error, "tarven_op_next")) return {};
    steps_.push_back(record(step, step_size_));
    return steps_.back();
}

void ExchangeDriver::answer(const Response& response) {
    // Null when answer is called before any step was recorded; flows are then not stored.
    RecordedStep* step = steps_.empty() ? nullptr : &steps_.back();
    tarven_error error;
    tarven_error_init(&error);
    bool stopped = false;
    if (response.has_head) {
        std::vector<tarven_http_header> headers;
        for (const Header& header : response.headers) {
            headers.push_back({view_of(header.name), view_of(header.value)});
        }
        // Starts at -1, so a head the op never answered shows as -1 in head_flow.
        std::int32_t flow = -1;
        const int status = tarven_op_http_head(op_, response.status, headers.data(), headers.size(),
                                               &flow, &error);
        // The transfer stops if the head call fails or the op's flow is anything but continue; the
        // chunks are then skipped.
        stopped = !check(status, error, "tarven_op_http_head") || flow != TARVEN_FLOW_CONTINUE;
        if (step != nullptr) step->head_flow = flow;
        // Chunks stop after the first one that fails or gets a non-continue flow; that chunk's
        // flow is still recorded.
        for (std::size_t i = 0; i < response.chunks.size() && !stopped; ++i) {
            const std::string& chunk = response.chunks[i];
            const int data_status =
                tarven_op_http_data(op_, chunk.data(), chunk.size(), &flow, &error);
            stopped =
                !check(data_status, error, "tarven_op_http_data") || flow != TARVEN_FLOW_CONTINUE;
            if (step != nullptr) step->data_flows.push_back(flow);
            // The hook runs after every chunk handed over, the stopping one included, with the
            // chunk's index.
            if (response.after_chunk) response.after_chunk(op_, i);
        }
    }
    // stopped_outcome is reported when the transfer was cut short; a response without a head only
    // ever sends `outcome`.
    const int outcome = stopped ? response.stopped_outcome : response.outcome;
    // http_end is always called, even after a failed head or chunk.
    check(tarven_op_http_end(op_, outcome, response.reason.data(), response.reason.size(), &error),
          error, "tarven_op_http_end");
}

RecordedStep ExchangeDriver::run(int max_calls) {
    for (int call = 0; call < max_calls; ++call) {
        const RecordedStep step = next();
        // A failing next ends the run and returns the empty step.
        if (failed_status_ != 0) return step;
        if (step.kind == TARVEN_STEP_DONE || step.kind == TARVEN_STEP_FAILED) return step;
        // Wait and other steps are only recorded; waits are never slept.
        if (step.kind != TARVEN_STEP_HTTP) continue;
        if (script_.empty()) {
            ADD_FAILURE() << "no scripted response left for GET " << step.url;
            return step;
        }
        // Moved out before the pop, because pop_front destroys the front element.
        const Response response = std::move(script_.front());
        script_.pop_front();
        answer(response);
        // Returns the HTTP step whose answer failed.
        if (failed_status_ != 0) return steps_.back();
    }
    // Reached only if max_calls steps pass with no done or failed step.
    ADD_FAILURE() << "the operation did not end within " << max_calls << " steps";
    return steps_.empty() ? RecordedStep{} : steps_.back();
}

std::vector<RecordedStep> ExchangeDriver::requests() const {
    std::vector<RecordedStep> found;
    for (const RecordedStep& step : steps_) {
        if (step.kind == TARVEN_STEP_HTTP) found.push_back(step);
    }
    return found;
}

// Only wait steps add a length, in order of occurrence.
std::vector<std::uint32_t> ExchangeDriver::waits() const {
    std::vector<std::uint32_t> found;
    for (const RecordedStep& step : steps_) {
        if (step.kind == TARVEN_STEP_WAIT) found.push_back(step.wait_ms);
    }
    return found;
}

}  // namespace tarven::test
