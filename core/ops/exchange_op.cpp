/*
 * Runs one HTTP exchange as an operation. next hands out a single HTTP step, and the host reports
 * the response head, the body chunks and the end. The operation then reports done with the JSON
 * the result callback built, or failed when cancelled. The body is buffered up to
 * request_.max_bytes; past that it is dropped and the callback is told the cap was hit. Calls must
 * come in the order next, http_head, http_data, http_end, and out-of-order calls throw StateError.
 */
#include "ops/exchange_op.hpp"

namespace tarven {
namespace {

constexpr const char* cancelled_sentence = "The request was cancelled.";

// The view borrows the string's storage, so it is valid only while that string is alive and
// unchanged.
tarven_view view_of(const std::string& text) noexcept {
    return tarven_view{text.data(), text.size()};
}

class ExchangeOp final : public Operation {
public:
    // The header views point into request_.headers, which this object owns and never alters
    // afterwards, so they stay valid for the step.
    ExchangeOp(ExchangeRequest request, ExchangeResultFn on_result)
        : request_(std::move(request)), on_result_(std::move(on_result)) {
        header_views_.reserve(request_.headers.size());
        for (const auto& [name, value] : request_.headers) {
            header_views_.push_back(tarven_http_header{view_of(name), view_of(value)});
        }
    }

    explicit ExchangeOp(std::string result_json)
        : result_json_(std::move(result_json)), state_(State::done) {}

    // Once done or failed, each further call returns the same final step again.
    void next(tarven_step& step) override {
        if (exchange_open_) {
            throw StateError("an HTTP exchange is open; finish it with tarven_op_http_end first");
        }
        // A cancel before the exchange opens fails at once, without handing out any HTTP step.
        if (state_ == State::ready && cancel_requested()) fail_cancelled();
        if (state_ == State::ready) return open_exchange(step);
        if (state_ == State::done) {
            step.kind = TARVEN_STEP_DONE;
        } else {
            // fail_cancelled is the only path to the failed state, so the code is always
            // exchange_cancelled_code.
            step.kind = TARVEN_STEP_FAILED;
            step.failure_code = exchange_cancelled_code;
            step.message = view_of(failure_message_);
        }
    }

    int http_head(int status, const tarven_http_header*, std::size_t) override {
        require_open_exchange();
        if (head_seen_) throw StateError("the response headers were already delivered");
        head_seen_ = true;
        status_ = status;
        // The status is stored before the cancel check, so it is kept even when the body is
        // refused.
        if (cancel_requested()) {
            stop_asked_ = true;
            return TARVEN_FLOW_STOP;
        }
        return TARVEN_FLOW_CONTINUE;
    }

    int http_data(std::string_view chunk) override {
        require_open_exchange();
        if (!head_seen_) throw StateError("the body arrived before the response headers");
        // After a stop was asked for, every later chunk is refused without being stored.
        if (stop_asked_) return TARVEN_FLOW_STOP;
        if (cancel_requested()) {
            stop_asked_ = true;
            return TARVEN_FLOW_STOP;
        }
        // Written as a subtraction so the sum cannot overflow, and body_.size() never exceeds
        // max_bytes. With max_bytes 100, a 90-byte body and a 20-byte chunk: 20 > 10, so the cap
        // is hit. A chunk that fills the body exactly is still accepted.
        if (chunk.size() > request_.max_bytes - body_.size()) {
            stop_asked_ = true;
            over_cap_ = true;
            // The partial body is released, so the callback later receives an empty body with
            // over_cap true.
            body_.clear();
            body_.shrink_to_fit();
            return TARVEN_FLOW_STOP;
        }
        body_.append(chunk);
        return TARVEN_FLOW_CONTINUE;
    }

    void http_end(int result, std::string_view) override {
        require_open_exchange();
        exchange_open_ = false;
        // A cancel seen at the end discards even a complete answer, and on_result_ is never
        // called.
        if (cancel_requested()) {
            fail_cancelled();
            return;
        }
        // Stopping because of the cap still counts as reaching the server, while a transport
        // failure does not. The end reason text is not used.
        const bool reached = head_seen_ && (result == TARVEN_TRANSFER_COMPLETED || over_cap_);
        // on_result_ runs once, on the only path to done; the buffered body is freed right after.
        result_json_ = on_result_(reached, status_, body_, over_cap_);
        body_.clear();
        body_.shrink_to_fit();
        state_ = State::done;
    }

    int manifest_result(tarven_manifest**, int*, tarven_view*, std::string& message) override {
        message = "this operation has no manifest result";
        return TARVEN_E_STATE;
    }

    // A result exists only in the done state, which includes an operation created already
    // finished.
    bool result_json(std::string& json) override {
        if (state_ != State::done) return false;
        json = result_json_;
        return true;
    }

private:
    enum class State { ready, done, failed };

    void require_open_exchange() const {
        if (!exchange_open_) {
            throw StateError(
                "no HTTP exchange is open; call tarven_op_next and perform the HTTP step first");
        }
    }

    void fail_cancelled() {
        state_ = State::failed;
        failure_message_ = cancelled_sentence;
    }

    // The per-exchange flags and body are reset before the step is written. The timeouts go out
    // exactly as the request holds them; zero is not replaced here.
    void open_exchange(tarven_step& step) {
        exchange_open_ = true;
        head_seen_ = false;
        stop_asked_ = false;
        over_cap_ = false;
        body_.clear();
        step.kind = TARVEN_STEP_HTTP;
        step.method = view_of(request_.method);
        step.url = view_of(request_.url);
        step.headers = header_views_.data();
        step.header_count = header_views_.size();
        step.connect_timeout_ms = request_.connect_ms;
        step.stall_timeout_ms = request_.stall_ms;
        step.total_timeout_ms = request_.total_ms;
        step.http_body = view_of(request_.body);
    }

    ExchangeRequest request_;
    ExchangeResultFn on_result_;
    std::vector<tarven_http_header> header_views_;
    std::string result_json_;
    std::string failure_message_;
    std::string body_;
    State state_ = State::ready;
    bool exchange_open_ = false;
    bool head_seen_ = false;
    bool stop_asked_ = false;
    bool over_cap_ = false;
    std::int32_t status_ = 0;
};

}  // namespace

std::unique_ptr<Operation> make_exchange_op(ExchangeRequest request, ExchangeResultFn on_result) {
    return std::make_unique<ExchangeOp>(std::move(request), std::move(on_result));
}

std::unique_ptr<Operation> make_finished_exchange_op(std::string result_json) {
    return std::make_unique<ExchangeOp>(std::move(result_json));
}

}  // namespace tarven
