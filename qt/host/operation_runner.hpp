// Drives one core operation to its end on the calling thread: performs each
// HTTP step with the libcurl exchange, sleeps through waits in 20 ms slices,
// and passes on a cancel flag that another thread may set.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"
#include "qt/host/trusted_peers.hpp"

namespace tarven::host {

struct OperationResult {
    // TARVEN_STEP_DONE or TARVEN_STEP_FAILED.
    std::int32_t kind = 0;
    // The failed step's failure code; 9 when tarven_op_next itself failed
    // (the message then begins with "internal: "); 0 when done.
    std::int32_t code = 0;
    // The failed step's message (UTF-8); empty when done.
    std::string message;
    // A request was held back: the program at the other end of its connection
    // belongs to a user that `trusted` does not name.
    bool peer_refused = false;
};

// Blocks until `operation` is done or failed. `cancel_flag` (may be NULL) is
// read before every step, between wait slices and during transfers; once set
// the operation is asked to stop and winds down to its own failed step. A
// request that carries a credential in plain http to this computer goes only
// to a program of this process's user, of root or of the user `trusted`
// adds. The caller keeps the operation: it reads the result and frees it
// afterwards.
OperationResult run_operation(const LinuxHost& host, tarven_op* operation,
                              const std::atomic<bool>* cancel_flag, const TrustedPeers& trusted = {});

namespace detail {

// The longest single sleep of a wait, so that a cancel is noticed soon.
inline constexpr std::uint32_t wait_slice_ms = 20;

// Sleeps `wait_ms` through `sleep` in slices of at most wait_slice_ms,
// looking at `cancel_flag` (may be NULL) before each slice. Returns true when
// the flag cut the wait short.
bool wait_in_slices(std::uint32_t wait_ms, const std::atomic<bool>* cancel_flag,
                    const std::function<void(std::uint32_t milliseconds)>& sleep);

// Sleeps `milliseconds`, going on with the rest when a signal interrupts it.
void sleep_through_signals(std::uint32_t milliseconds) noexcept;

}  // namespace detail

}  // namespace tarven::host
