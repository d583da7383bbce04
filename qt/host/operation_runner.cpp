/*
 * Runs a core operation as a loop that asks tarven_op_next for one step at a time and acts on it.
 * Waits are slept in slices through wait_in_slices, HTTP steps go to perform_http_step, and a done
 * or failed step ends the loop with an OperationResult. The cancel flag only calls
 * tarven_op_cancel, so the loop goes on until the core itself yields its final step. Whether any
 * HTTP step had its request held back is kept across steps and copied into whichever result ends
 * the loop.
 */
#include "qt/host/operation_runner.hpp"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "qt/host/http_exchange.hpp"

namespace tarven::host {
namespace {

bool is_set(const std::atomic<bool>* flag) noexcept { return flag != nullptr && flag->load(); }

std::string text_of(const tarven_view& view) {
    return view.data == nullptr ? std::string() : std::string(view.data, view.length);
}

}  // namespace

namespace detail {

// nanosleep writes the unslept remainder back into `rest`, so each retry after EINTR sleeps only
// what is left. For example, 1500 ms becomes 1 s and 500,000,000 ns.
void sleep_through_signals(std::uint32_t milliseconds) noexcept {
    timespec rest{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1'000'000L};
    while (::nanosleep(&rest, &rest) == -1 && errno == EINTR) {
    }
}

bool wait_in_slices(std::uint32_t wait_ms, const std::atomic<bool>* cancel_flag,
                    const std::function<void(std::uint32_t)>& sleep) {
    // With wait_ms 0 the loop body never runs and the flag is not read, so the result is false. A
    // 45 ms wait sleeps 20, 20 and 5 ms, reading the flag before each slice.
    for (std::uint32_t remaining = wait_ms; remaining > 0;) {
        if (is_set(cancel_flag)) return true;
        const std::uint32_t slice = std::min(remaining, wait_slice_ms);
        sleep(slice);
        remaining -= slice;
    }
    return false;
}

}  // namespace detail

OperationResult run_operation(const LinuxHost& host, tarven_op* operation,
                              const std::atomic<bool>* cancel_flag, const TrustedPeers& trusted) {
    bool peer_refused = false;
    // Every exit goes through `ended`, so a refusal seen in an earlier HTTP step is still reported
    // when a later step fails or the operation is done.
    const auto ended = [&peer_refused](OperationResult result) {
        result.peer_refused = peer_refused;
        return result;
    };
    for (;;) {
        // While the flag stays set, tarven_op_cancel is called again on every turn; the loop
        // leaves only on a done or failed step from the core.
        if (is_set(cancel_flag)) tarven_op_cancel(operation);
        tarven_step step{};
        step.struct_size = TARVEN_STEP_SIZE;
        tarven_error error;
        tarven_error_init(&error);
        if (tarven_op_next(operation, &step, &error) != TARVEN_OK) {
            return ended({TARVEN_STEP_FAILED, 9, std::string("internal: ") + error.message});
        }
        switch (step.kind) {
            case TARVEN_STEP_WAIT:
                // A cancelled wait asks for the next step at once.
                if (detail::wait_in_slices(step.wait_ms, cancel_flag, detail::sleep_through_signals)) {
                    tarven_op_cancel(operation);
                }
                break;
            case TARVEN_STEP_DONE: return ended({TARVEN_STEP_DONE, 0, {}});
            case TARVEN_STEP_HTTP:
                // perform_http_step returns true when it held the request back; once set,
                // peer_refused is never cleared for this run.
                if (detail::perform_http_step(host, operation, step, step.http_body.data,
                                              static_cast<std::size_t>(step.http_body.length),
                                              cancel_flag, trusted))
                    peer_refused = true;
                break;
            // Any kind other than wait, done and HTTP is taken as the operation's failure, with
            // the step's own code and message.
            default: return ended({TARVEN_STEP_FAILED, step.failure_code, text_of(step.message)});
        }
    }
}

}  // namespace tarven::host
