#include "entries/lock_wait.hpp"

#include <atomic>

namespace tarven {
namespace {

// Read by entry points on any thread while a test may set it.
std::atomic<std::uint32_t> current_wait_ms{repair_lock_wait_default_ms};

}  // namespace

RepairLockWait::operator std::uint32_t() const noexcept { return current_wait_ms.load(); }

ScopedRepairLockWait::ScopedRepairLockWait(std::uint32_t wait_ms) noexcept
    : previous_ms_(current_wait_ms.exchange(wait_ms)) {}

ScopedRepairLockWait::~ScopedRepairLockWait() { current_wait_ms.store(previous_ms_); }

}  // namespace tarven
